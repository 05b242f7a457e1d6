#include "GuiTestSupport.h"

#include "data/text/CBWXResource.h"
#include "ui/window/ModalDialogScope.h"
#include "ui/window/ModalDialogState.h"
#include "ui/gui/dialogs/AlertDialog.h"
#include "ui/gui/dialogs/AlertDialogComponent.h"
#include "ui/gui/window/FocusMark.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
class AlertDialogTest : public ::testing::Test
{
protected:
    // googletest builds a new fixture for each test, so the language is set before the test body
    // runs and the expected English texts do not depend on the machine's locale.
    test::ScopedInterfaceLanguage language { "en_US.UTF-8" };
};

TEST_F (AlertDialogTest, ButtonsOfEachTypeSitBelowTheMessage)
{
    struct Case
    {
        int type;
        std::vector<juce::String> texts;  // buttons 1, 2, 3; empty = hidden
        std::vector<int> x;
    };

    const Case cases[] = {
        { AlertDialogComponent::okType, { "OK", "", "" }, { 312, 0, 0 } },
        { AlertDialogComponent::okCancelType, { "OK", "", "Cancel" }, { 208, 0, 312 } },
        { AlertDialogComponent::yesNoCancelType, { "Yes", "No", "Cancel" }, { 16, 120, 312 } },
        { AlertDialogComponent::yesNoType, { "Yes", "No", "" }, { 208, 312, 0 } },
    };

    for (const auto& c : cases)
    {
        AlertDialogComponent dialog (c.type, "The file could not be read.");
        const auto textHeight = dialog.getMessageBox().getTextHeight();
        const auto buttonTop = 16 + textHeight + 25;

        EXPECT_EQ (dialog.getWidth(), 420) << c.type;
        EXPECT_EQ (dialog.getHeight(), buttonTop + 24 + 16) << c.type;
        EXPECT_EQ (dialog.getMessageBox().getBounds(), juce::Rectangle<int> (16, 16, 384, 56)) << c.type;

        for (int number = 1; number <= 3; ++number)
        {
            auto& button = dialog.getButton (number);
            const auto& text = c.texts[(size_t) number - 1];
            EXPECT_EQ (button.isVisible(), text.isNotEmpty()) << c.type << " button " << number;

            if (text.isNotEmpty())
            {
                EXPECT_EQ (button.getButtonText(), text) << c.type;
                EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (c.x[(size_t) number - 1], buttonTop, 88, 24))
                    << c.type << " button " << number;
            }
        }
    }
}

TEST_F (AlertDialogTest, LongerMessagesMakeTheDialogTallerAndAreNeverCut)
{
    const AlertDialogComponent oneLine (AlertDialogComponent::okType, "One line.");
    AlertDialogComponent threeLines (AlertDialogComponent::okType, "First line.\nSecond line.\nThird line.");
    AlertDialogComponent sixLines (AlertDialogComponent::okType, "1\n2\n3\n4\n5\n6");

    EXPECT_GT (threeLines.getHeight(), oneLine.getHeight());
    // Three lines need at least 48 pixels, which the 56-pixel box can still take, so it keeps its
    // height while the buttons move down.
    EXPECT_GE (threeLines.getMessageBox().getTextHeight(), 3 * 16);
    EXPECT_GT (threeLines.getButton (1).getY(), 16 + threeLines.getMessageBox().getTextHeight())
        << "OK sits below the text";
    EXPECT_EQ (threeLines.getMessageBox().getHeight(), 56);

    // Taller than the 56-pixel box: the box grows with the text.
    EXPECT_GE (sixLines.getMessageBox().getHeight(), sixLines.getMessageBox().getTextHeight());
    EXPECT_GT (sixLines.getButton (1).getY(), sixLines.getMessageBox().getBottom());
}

TEST_F (AlertDialogTest, CustomTextsReplaceTheDefaults)
{
    // An empty custom text keeps the default of the type, so button 2 still reads No.
    AlertDialogComponent dialog (AlertDialogComponent::yesNoCancelType, "Save?", { "Save", "", "Stay" });

    EXPECT_EQ (dialog.getButton (1).getButtonText(), "Save");
    EXPECT_EQ (dialog.getButton (2).getButtonText(), "No");
    EXPECT_EQ (dialog.getButton (3).getButtonText(), "Stay");
}

const juce::KeyPress tab { juce::KeyPress::tabKey };
const juce::KeyPress backTab { juce::KeyPress::tabKey, juce::ModifierKeys::shiftModifier, 0 };
const juce::KeyPress space { juce::KeyPress::spaceKey };
const juce::KeyPress enter { juce::KeyPress::returnKey };

/** Keys pressed one after the other, each reaching the component that has
    the focus by then. */
void pressKeys (juce::Component& dialog, std::initializer_list<juce::KeyPress> keys)
{
    for (const auto& key : keys)
    {
        test::pressKey (dialog, key);
        test::deliverPendingMessages();
    }
}

TEST_F (AlertDialogTest, KeysAndButtonsGiveTheirResults)
{
    struct Case
    {
        const char* what;
        int type;
        std::function<void (AlertDialogComponent&)> answer;
        int expected;
    };

    const Case cases[] = {
        { "Return", AlertDialogComponent::okType, [] (auto& d) { test::pressKey (d, juce::KeyPress (juce::KeyPress::returnKey)); }, 1 },
        { "Return", AlertDialogComponent::yesNoCancelType, [] (auto& d) { test::pressKey (d, juce::KeyPress (juce::KeyPress::returnKey)); }, 1 },
        { "Escape", AlertDialogComponent::okCancelType, [] (auto& d) { test::pressKey (d, juce::KeyPress (juce::KeyPress::escapeKey)); }, 0 },
        { "Escape", AlertDialogComponent::yesNoCancelType, [] (auto& d) { test::pressKey (d, juce::KeyPress (juce::KeyPress::escapeKey)); }, 0 },
        { "click No", AlertDialogComponent::yesNoCancelType, [] (auto& d) { test::click (d.getButton (2), { 10, 10 }); }, 2 },
        { "click Cancel", AlertDialogComponent::yesNoCancelType, [] (auto& d) { test::click (d.getButton (3), { 10, 10 }); }, 0 },
        { "click OK", AlertDialogComponent::okCancelType, [] (auto& d) { test::click (d.getButton (1), { 10, 10 }); }, 1 },
        { "Tab Tab Space", AlertDialogComponent::yesNoCancelType, [] (auto& d) { pressKeys (d, { tab, tab, space }); }, 2 },
        { "Tab Tab Tab Return", AlertDialogComponent::yesNoCancelType, [] (auto& d) { pressKeys (d, { tab, tab, tab, enter }); }, 0 },
        { "Shift+Tab Space", AlertDialogComponent::okCancelType, [] (auto& d) { pressKeys (d, { backTab, space }); }, 0 },
        { "Return", AlertDialogComponent::yesNoType, [] (auto& d) { test::pressKey (d, juce::KeyPress (juce::KeyPress::returnKey)); }, 1 },
        { "Escape answers No", AlertDialogComponent::yesNoType, [] (auto& d) { test::pressKey (d, juce::KeyPress (juce::KeyPress::escapeKey)); }, 2 },
        { "click No", AlertDialogComponent::yesNoType, [] (auto& d) { test::click (d.getButton (2), { 10, 10 }); }, 2 },
    };

    for (const auto& c : cases)
    {
        bool wasModal = false;
        const test::ModalDialogDriver driver ([&] (juce::ResizableWindow& window)
        {
            wasModal = ui::ModalDialogState::getInstance().isOpen();
            EXPECT_EQ (window.getName(), "Question");
            c.answer (test::contentOf<AlertDialogComponent> (window));
        });

        EXPECT_EQ (ui::AlertDialog::show (c.type, "Question", "Go on?"), c.expected) << c.what << " on type " << c.type;
        EXPECT_TRUE (driver.hasActed()) << c.what;
        EXPECT_TRUE (wasModal) << "the dialog marks a modal dialog open";
        EXPECT_FALSE (ui::ModalDialogState::getInstance().isOpen());
    }
}

TEST_F (AlertDialogTest, TheFocusedButtonIsMarked)
{
    const auto markedPixels = [] (juce::Component& content, juce::Component& button)
    {
        const auto picture = content.createComponentSnapshot (button.getBounds(), true, 1.0f);
        int count = 0;

        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                count += picture.getPixelAt (x, y).getARGB() == ui::FocusMark::colour ? 1 : 0;

        return count;
    };

    const test::ModalDialogDriver driver ([&] (juce::ResizableWindow& window)
    {
        auto& dialog = test::contentOf<AlertDialogComponent> (window);
        pressKeys (dialog, { tab, tab });
        ASSERT_TRUE (dialog.getButton (2).hasKeyboardFocus (false));

        EXPECT_GT (markedPixels (dialog, dialog.getButton (2)), 100);
        EXPECT_EQ (markedPixels (dialog, dialog.getButton (1)), 0);
        EXPECT_EQ (markedPixels (dialog, dialog.getButton (3)), 0);
        test::writeSnapshot (window, "message-dialog-focus");
        pressKeys (dialog, { space });
    });

    EXPECT_EQ (ui::AlertDialog::show (AlertDialogComponent::yesNoCancelType, "Question", "Go on?"), 2);
}

TEST_F (AlertDialogTest, TheDialogGetsItsSizeBackWhenTheWindowSystemChangesIt)
{
    const test::ModalDialogDriver driver ([] (juce::ResizableWindow& window)
    {
        auto& content = test::contentOf<AlertDialogComponent> (window);
        // The bottom-right corner serves as the size because it holds width and height in one
        // point for content that starts at 0, 0.
        const auto size = content.getBounds().getBottomRight();

        // What a window manager does now and then as a dialog appears: it
        // gives the window its size with the frame's added.
        auto* peer = window.getPeer();
        peer->setBounds (peer->getBounds().withSize (size.x + 2, size.y + 28), false);
        ASSERT_EQ (content.getHeight(), size.y + 28) << "the window has taken in the new size";

        // The size comes back through a later message, not within setBounds(), so the loop has to
        // run here, nested in the dialog's own.
        EXPECT_TRUE (test::runMessageLoopUntil ([&] { return content.getBounds().getBottomRight() == size; }));
        EXPECT_EQ (window.getHeight(), size.y) << "no empty band under the buttons";
        test::pressKey (content, juce::KeyPress (juce::KeyPress::escapeKey));
    });

    EXPECT_EQ (ui::AlertDialog::show (AlertDialogComponent::yesNoCancelType, "Confirm", "Save?"), 0);
    EXPECT_TRUE (driver.hasActed());
}

TEST_F (AlertDialogTest, ASecondDialogReturnsZeroWithoutAWindow)
{
    const ui::ModalDialogScope otherDialog;
    const auto windowsBefore = juce::Desktop::getInstance().getNumComponents();

    // Should a window open after all, the driver closes it with 1, so the test fails on the result
    // instead of waiting for an answer.
    const test::ModalDialogDriver driver ([] (juce::ResizableWindow& window) { window.exitModalState (1); });
    EXPECT_EQ (ui::AlertDialog::show (AlertDialogComponent::okType, "Error", "Failed."), 0);

    EXPECT_FALSE (driver.hasActed());
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), windowsBefore);
    EXPECT_TRUE (ui::ModalDialogState::getInstance().isOpen()) << "the first dialog's state is left alone";
}

class AlertDialogPictureTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P (AlertDialogPictureTest, EachTypeRendersItsTexts)
{
    const test::ScopedInterfaceLanguage language { GetParam() };
    const auto suffix = juce::String (GetParam()).substring (0, 2);

    const std::pair<int, const char*> dialogs[] = {
        { AlertDialogComponent::okType, "FileDiscardCheckMessage" },
        { AlertDialogComponent::okCancelType, "MidiCommunicationErrorVelmUsbMidiDriver" },
        { AlertDialogComponent::yesNoCancelType, "FileDiscardCheckMessage" },
    };

    for (const auto& [type, key] : dialogs)
    {
        // type is copied into the capture by name because a lambda cannot capture a structured
        // binding before C++20.
        const test::ModalDialogDriver driver ([&, type = type] (juce::ResizableWindow& window)
        {
            test::writeSnapshot (window, "message-dialog-type" + juce::String (type) + "-" + suffix);
            test::pressKey (test::contentOf<AlertDialogComponent> (window), juce::KeyPress (juce::KeyPress::escapeKey));
        });

        ui::AlertDialog::show (type, "Title", CBWXResource::getInstance().getText (key));
        EXPECT_TRUE (driver.hasActed());
    }
}

INSTANTIATE_TEST_SUITE_P (Languages, AlertDialogPictureTest, ::testing::Values ("en_US.UTF-8", "ja_JP.UTF-8"));
} // namespace
