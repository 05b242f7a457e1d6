/*
 * Drives the modal preset information dialog with key presses and clicks and checks the
 * information it hands back. Most tests give askAndDo an action; a driver set up beforehand runs
 * it from inside the dialog's modal loop, and the action has to end the dialog itself, since
 * nothing after ask() runs until then. What can be seen only while the dialog is open is kept in
 * fixture members and checked afterwards. The layout test builds the form alone, without a window,
 * and the last test occupies the shared dialog state so that ask() gives up at once.
 */
#include "GuiTestSupport.h"

#include "ui/window/ModalDialogScope.h"
#include "ui/window/ModalDialogState.h"
#include "ui/gui/window/FocusMark.h"
#include "ui/gui/presets/PresetInformationDialog.h"
#include "ui/gui/presets/PresetInformationEditComponent.h"

#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace
{
using ui::PresetInformationEditComponent;
using Information = x48061_data::PresetInformation;

/** The preset information dialog shown modally, driven with key presses and
    mouse clicks delivered through its window. */
class PresetInformationDialogTest : public ::testing::Test
{
protected:
    using Action = std::function<void (juce::ResizableWindow&, PresetInformationEditComponent&)>;

    /** Shows the dialog, runs the action from inside its modal loop, and
        returns what the dialog returned. */
    std::optional<Information> askAndDo (const Action& action)
    {
        // The driver has to exist before ask() is called, because ask() blocks until the dialog
        // has ended.
        test::ModalDialogDriver driver ([&] (juce::ResizableWindow& window)
        {
            // Read before the action runs, because the action ends the dialog and takes this state
            // and the title with it.
            dialogStateWhileOpen = ui::ModalDialogState::getInstance().isOpen();
            titleWhileOpen = window.getName();
            action (window, test::contentOf<PresetInformationEditComponent> (window));
        });

        auto result = ui::PresetInformationDialog::ask();
        // An ask() that showed no dialog returns an empty result, just as a cancelled one does;
        // this check tells the two apart.
        EXPECT_TRUE (driver.hasActed());
        EXPECT_FALSE (ui::ModalDialogState::getInstance().isOpen());
        return result;
    }

    // The presses go to the window, so the text lands in whichever component has the keyboard
    // focus. The caller puts the focus in place first.
    static void type (juce::Component& window, const juce::String& text)
    {
        for (const auto character : text)
            test::pressKey (window, juce::KeyPress ((int) character, juce::ModifierKeys(), character));
    }

    // For keys that carry no text character, such as Tab, Return and Escape; text goes through
    // type().
    static void pressKey (juce::Component& window, int keyCode)
    {
        test::pressKey (window, juce::KeyPress (keyCode));
    }

    static void clickButton (juce::Button& button)
    {
        test::click (button, button.getLocalBounds().getCentre());
    }

    /** Clicks the slider's "+" or "-" button. */
    static void clickStep (juce::Slider& slider, const juce::String& text)
    {
        // The step buttons are children the slider makes for itself, so they are found by their
        // text. A missing one is recorded as a failure and the test goes on with the value
        // unmoved.
        for (auto* child : slider.getChildren())
            if (auto* button = dynamic_cast<juce::Button*> (child); button != nullptr && button->getButtonText() == text)
                return clickButton (*button);

        ADD_FAILURE() << "the slider has no button " << text;
    }

    /** Clicks into the slider's number box and types; Return confirms the
        number when asked to. */
    static void typeNumber (juce::Component& window, juce::Slider& slider, const juce::String& text, bool confirm)
    {
        for (auto* child : slider.getChildren())
        {
            if (auto* box = dynamic_cast<juce::Label*> (child))
            {
                // The click opens the label's editor, which takes the focus, so typing through the
                // window reaches it. The typed digits replace the number shown: 42 typed over the
                // initial 1 gives 42, not 142.
                test::click (*box, box->getLocalBounds().getCentre());
                EXPECT_TRUE (box->isBeingEdited());
                type (window, text);

                // Without Return the editor stays open and the number is still pending when the
                // form's button is clicked. Return is taken by the number box here and does not
                // end the dialog, so a second number can be typed after it.
                if (confirm)
                    pressKey (window, juce::KeyPress::returnKey);

                return;
            }
        }

        ADD_FAILURE() << "the slider has no number box";
    }

    /** Fills every text field, moving from field to field with Tab. */
    static void fillTextFields (juce::Component& window, const juce::StringArray& texts)
    {
        // No Tab comes before the first text, so the first field must already have the focus. A
        // shorter list leaves the remaining fields as they are, and the focus stays in the last
        // one filled.
        for (int i = 0; i < texts.size(); ++i)
        {
            if (i > 0)
                pressKey (window, juce::KeyPress::tabKey);

            type (window, texts[i]);
        }
    }

    // The expected labels and titles are English, so the language is set for the whole life of
    // each test.
    test::ScopedInterfaceLanguage language { "en_US.UTF-8" };
    bool dialogStateWhileOpen = false;
    juce::String titleWhileOpen;
};

TEST_F (PresetInformationDialogTest, ControlsSitWhereTheFormPutsThem)
{
    PresetInformationEditComponent form;
    EXPECT_EQ (form.getBounds(), juce::Rectangle<int> (0, 0, 480, 380));

    // The rows are 40 pixels apart from y = 24, so the five text fields sit at 24, 64, 104, 144
    // and 184.
    for (int field = 0; field < PresetInformationEditComponent::numTextFields; ++field)
    {
        const auto& editor = form.getTextEditor ((PresetInformationEditComponent::TextField) field);
        EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (152, 24 + 40 * field, 288, 24)) << field;
        EXPECT_TRUE (editor.isEmpty()) << field;
    }

    struct SliderCase
    {
        juce::Slider& slider;
        int y;
        double maximum;
    };

    // The sliders carry on the same spacing below the last field at 184, at 224 and 264. Apart
    // from the position, only the maximum differs: 1000 for the version, 100 for the program
    // count.
    for (const auto& c : { SliderCase { form.getVersionSlider(), 224, 1000.0 }, SliderCase { form.getProgramCountSlider(), 264, 100.0 } })
    {
        EXPECT_EQ (c.slider.getBounds(), juce::Rectangle<int> (152, c.y, 150, 24));
        EXPECT_EQ (c.slider.getSliderStyle(), juce::Slider::IncDecButtons);
        EXPECT_EQ (c.slider.getTextBoxPosition(), juce::Slider::TextBoxLeft);
        EXPECT_EQ (c.slider.getTextBoxWidth(), 80);
        EXPECT_EQ (c.slider.getTextBoxHeight(), 20);
        EXPECT_TRUE (c.slider.isTextBoxEditable());
        EXPECT_EQ (c.slider.getMinimum(), 1.0);
        EXPECT_EQ (c.slider.getMaximum(), c.maximum);
        EXPECT_EQ (c.slider.getInterval(), 1.0);
        EXPECT_EQ (c.slider.getValue(), 1.0);
    }

    EXPECT_EQ (form.getOkButton().getBounds(), juce::Rectangle<int> (272, 320, 78, 24));
    EXPECT_EQ (form.getCancelButton().getBounds(), juce::Rectangle<int> (360, 320, 78, 24));
    EXPECT_EQ (form.getOkButton().getButtonText(), "OK");
    EXPECT_EQ (form.getCancelButton().getButtonText(), "Cancel");

    juce::StringArray labels;

    // Only direct children are looked at, so the number boxes inside the sliders stay out. Text
    // and bounds are joined into one string, which lets a single comparison cover wording, order
    // and place.
    for (auto* child : form.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            labels.add (label->getText() + " " + label->getBounds().toString());

    EXPECT_EQ (labels, juce::StringArray ({ "data ID 24 24 120 24", "preset name 24 64 120 24", "author 24 104 120 24",
                                            "date 24 144 120 24", "copyright 24 184 120 24", "version 24 224 120 24",
                                            "Program  1 ~ 24 264 96 24" }));
}

TEST_F (PresetInformationDialogTest, OkCollectsWhatWasTypedAndClicked)
{
    const auto result = askAndDo ([] (juce::ResizableWindow& window, PresetInformationEditComponent& form)
    {
        EXPECT_EQ (window.getContentComponent()->getBounds().getWidth(), 480);
        EXPECT_EQ (window.getContentComponent()->getBounds().getHeight(), 380);
        EXPECT_EQ (window.getBackgroundColour(), juce::Colours::white);
        // The focus arrives once the display has given the new window the
        // keyboard, which takes a moment while other tests' windows come and go.
        auto& firstField = form.getTextEditor (PresetInformationEditComponent::dataIdField);
        EXPECT_TRUE (test::runMessageLoopUntil ([&] { return firstField.hasKeyboardFocus (false); }))
            << "typing starts in the first field";

        // The field being typed in shows its outline, not white on the white form.
        const auto picture = form.createComponentSnapshot (firstField.getBounds(), true, 1.0f);
        // The middle of the top pixel row lies on the outline. The picture is taken after the wait
        // for the focus, because the outline belongs to the focused field.
        EXPECT_EQ (picture.getPixelAt (picture.getWidth() / 2, 0), juce::Colour (ui::FocusMark::colour));

        fillTextFields (window, { "velm.pads", "Pads & Strings", "Ann", "2026/12/14", "(c) Ann" });

        clickStep (form.getVersionSlider(), "+");
        clickStep (form.getVersionSlider(), "+");

        // A number typed into the box and not yet confirmed counts.
        typeNumber (window, form.getProgramCountSlider(), "42", false);

        clickButton (form.getOkButton());
    });

    EXPECT_TRUE (dialogStateWhileOpen);
    EXPECT_EQ (titleWhileOpen, "Preset Information");
    ASSERT_TRUE (result.has_value());
    EXPECT_EQ (*result, (Information { "velm.pads", "Pads & Strings", "Ann", "(c) Ann", "2026/12/14", "", 3, 42 }));
}

TEST_F (PresetInformationDialogTest, NumbersStayWithinTheirLimits)
{
    // One way of entering numbers, run before OK is clicked, with the two numbers the dialog must
    // then return.
    struct Case
    {
        const char* name;
        std::function<void (juce::ResizableWindow&, PresetInformationEditComponent&)> enter;
        int version;
        int numOfProg;
    };

    const Case cases[] = {
        { "nothing moved", [] (juce::ResizableWindow&, PresetInformationEditComponent&) {}, 1, 1 },
        { "below the minimum with the buttons",
          [] (juce::ResizableWindow&, PresetInformationEditComponent& form)
          {
              // Both sliders start at their minimum of 1, so a step down has nowhere to go.
              clickStep (form.getVersionSlider(), "-");
              clickStep (form.getProgramCountSlider(), "-");
          },
          1, 1 },
        { "typed above the maximum",
          [] (juce::ResizableWindow& window, PresetInformationEditComponent& form)
          {
              typeNumber (window, form.getVersionSlider(), "5000", true);
              typeNumber (window, form.getProgramCountSlider(), "150", true);
          },
          1000, 100 },
        { "typed within the range",
          [] (juce::ResizableWindow& window, PresetInformationEditComponent& form)
          {
              // One number is confirmed and the other left pending, so both ways of committing a
              // value are covered within the range.
              typeNumber (window, form.getVersionSlider(), "999", true);
              typeNumber (window, form.getProgramCountSlider(), "80", false);
          },
          999, 80 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Each case opens a new dialog, so both numbers start again from 1.
        const auto result = askAndDo ([&] (juce::ResizableWindow& window, PresetInformationEditComponent& form)
        {
            c.enter (window, form);
            clickButton (form.getOkButton());
        });

        ASSERT_TRUE (result.has_value());
        EXPECT_EQ (*result, (Information { "", "", "", "", "", "", c.version, c.numOfProg }));
    }
}

TEST_F (PresetInformationDialogTest, OnlyOkAndReturnGiveTheInformation)
{
    struct Case
    {
        const char* name;
        std::function<void (juce::ResizableWindow&, PresetInformationEditComponent&)> end;
        bool collected;
    };

    const Case cases[] = {
        { "OK button", [] (juce::ResizableWindow&, PresetInformationEditComponent& form) { clickButton (form.getOkButton()); }, true },
        { "Return in a text field", [] (juce::ResizableWindow& window, PresetInformationEditComponent&) { pressKey (window, juce::KeyPress::returnKey); }, true },
        { "Cancel button", [] (juce::ResizableWindow&, PresetInformationEditComponent& form) { clickButton (form.getCancelButton()); }, false },
        { "Escape in a text field", [] (juce::ResizableWindow& window, PresetInformationEditComponent&) { pressKey (window, juce::KeyPress::escapeKey); }, false },
        { "the window's close button",
          [] (juce::ResizableWindow& window, PresetInformationEditComponent&) { window.getPeer()->handleUserClosingWindow(); }, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Something is entered in every case before the dialog ends, so a cancelled dialog has
        // values to discard and a confirmed one has values to return: the text "id" and version 2.
        const auto result = askAndDo ([&] (juce::ResizableWindow& window, PresetInformationEditComponent& form)
        {
            fillTextFields (window, { "id" });
            clickStep (form.getVersionSlider(), "+");
            // Back in the text field, where Return and Escape are pressed.
            form.getTextEditor (PresetInformationEditComponent::dataIdField).grabKeyboardFocus();
            c.end (window, form);
        });

        // Stops the test on a mismatch, so the result is not dereferenced when it is empty.
        ASSERT_EQ (result.has_value(), c.collected);

        if (c.collected)
        {
            EXPECT_EQ (*result, (Information { "id", "", "", "", "", "", 2, 1 }));
        }
    }
}

TEST_F (PresetInformationDialogTest, TitleIsInTheInterfaceLanguage)
{
    // Takes over from the fixture's English until the test ends. Cancelling is enough, since the
    // title is recorded before the action runs.
    const test::ScopedInterfaceLanguage japanese ("ja_JP.UTF-8");
    askAndDo ([] (juce::ResizableWindow&, PresetInformationEditComponent& form) { clickButton (form.getCancelButton()); });
    EXPECT_EQ (titleWhileOpen, juce::String::fromUTF8 ("プリセット情報"));
}

TEST_F (PresetInformationDialogTest, NothingIsAskedWhileAnotherDialogIsOpen)
{
    // Holds the shared dialog state for the whole test, as an open dialog would.
    const ui::ModalDialogScope otherDialog;
    ASSERT_TRUE (otherDialog.ownsDialogState());

    // Called without a driver, because no dialog may appear. The state must still be open
    // afterwards: a refused ask() does not release what it never owned.
    EXPECT_FALSE (ui::PresetInformationDialog::ask().has_value());
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_TRUE (ui::ModalDialogState::getInstance().isOpen());
}
} // namespace
