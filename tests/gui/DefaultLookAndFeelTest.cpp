/*
 * Pins down the look of the standard controls: their colours, their fonts and the widths of the
 * menu bar items. Widths are tested twice, first as plain arithmetic on an item index and a text
 * width, then with the real menu names and fonts in two languages. Both depend on the current
 * interface language, so the fixture fixes English and single tests put Japanese on top for their
 * own scope.
 */
#include "GuiTestSupport.h"

#include "application/gui/ApplicationMenuManager.h"
#include "ui/gui/fonts/FontLibrary.h"
#include "ui/gui/window/DefaultLookAndFeel.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
using x48061_ui::DefaultLookAndFeel;

class DefaultLookAndFeelTest : public ::testing::Test
{
protected:
    test::ScopedInterfaceLanguage language { "en_US.UTF-8" };
};

TEST_F (DefaultLookAndFeelTest, ColoursOfTheControls)
{
    const DefaultLookAndFeel lookAndFeel;

    // Values are ARGB with alpha first: 0x99 is 153 of 255, so those backgrounds are 60 % opaque,
    // while 0xff is solid.
    const std::pair<int, juce::uint32> colours[] = {
        { juce::PopupMenu::backgroundColourId, 0x99999999 },
        { juce::PopupMenu::highlightedBackgroundColourId, 0xff440404 },
        { juce::PopupMenu::highlightedTextColourId, 0xffffffff },
        { juce::PopupMenu::textColourId, 0xff000000 },
        { juce::ToggleButton::tickDisabledColourId, 0xffffffff },
        { juce::TextButton::buttonColourId, 0x99999999 },
        { juce::TextButton::buttonOnColourId, 0x99dddddd },
        { juce::ProgressBar::foregroundColourId, 0x99aaaaaa },
        { juce::Slider::backgroundColourId, 0xffffffff },
        { juce::ComboBox::buttonColourId, 0xffd3d3d3 },
        { juce::TreeView::selectedItemBackgroundColourId, 0xff333333 },
        { juce::TextEditor::focusedOutlineColourId, 0xffffffff },
        { juce::Label::textColourId, 0xff000000 },
    };

    for (const auto& [id, colour] : colours)
        EXPECT_EQ (lookAndFeel.findColour (id), juce::Colour (colour)) << juce::String::toHexString (id);
}

TEST_F (DefaultLookAndFeelTest, FontsComeFromTheFontLibrary)
{
    DefaultLookAndFeel lookAndFeel;
    auto& fonts = ui::FontLibrary::getInstance();
    juce::TextButton button;
    juce::Label label;

    EXPECT_EQ (lookAndFeel.getTextButtonFont (button, 24), fonts.getFont ("TextButton"));
    EXPECT_EQ (lookAndFeel.getPopupMenuFont(), fonts.getFont ("PopupMenu"));
    EXPECT_EQ (lookAndFeel.getLabelFont (label), fonts.getFont ("juce::Label"));
    EXPECT_EQ (lookAndFeel.getAlertWindowTitleFont(), fonts.getFont ("AlertWindowTitle"));
    EXPECT_EQ (lookAndFeel.getAlertWindowMessageFont(), fonts.getFont ("AlertWindowMessage"));
    EXPECT_FLOAT_EQ (lookAndFeel.getPopupMenuFont().getHeight(), 16.0f);
}

// An item keeps its fixed width while the text plus 4 pixels fits. For item 3, text of 46 needs 46
// + 4 = 50 and stays at 50; text of 60 needs 64 and widens the item to 64.
TEST_F (DefaultLookAndFeelTest, MenuBarItemWidthsWidenOnlyForLongerTexts)
{
    EXPECT_EQ (DefaultLookAndFeel::getMenuBarItemWidthFor (0, 20), 40);
    EXPECT_EQ (DefaultLookAndFeel::getMenuBarItemWidthFor (1, 20), 40);
    EXPECT_EQ (DefaultLookAndFeel::getMenuBarItemWidthFor (2, 20), 80);
    EXPECT_EQ (DefaultLookAndFeel::getMenuBarItemWidthFor (3, 20), 50);
    EXPECT_EQ (DefaultLookAndFeel::getMenuBarItemWidthFor (3, 46), 50);
    EXPECT_EQ (DefaultLookAndFeel::getMenuBarItemWidthFor (3, 60), 64) << "a name is never cut";
}

TEST_F (DefaultLookAndFeelTest, MenuBarItemsKeepTheirWidthsWithTheRealNamesAndFonts)
{
    struct Case
    {
        const char* locale;
        // Expected width by item index; 0 stands for an item that widens, whose exact width
        // depends on the font and is just checked to exceed 50.
        std::array<int, 4> widths;
    };

    // Japanese "Option" is the one name longer than its item: it widens.
    for (const auto& c : { Case { "en_US.UTF-8", { 40, 40, 80, 50 } }, Case { "ja_JP.UTF-8", { 60, 40, 80, 0 } } })
    {
        SCOPED_TRACE (c.locale);
        const test::ScopedInterfaceLanguage chosen { c.locale };
        // Created after the language is chosen, as are the names below, so that fonts and texts
        // belong to the same locale.
        DefaultLookAndFeel lookAndFeel;
        juce::MenuBarComponent menuBar;
        const auto names = x48061_menu::ApplicationMenuManager::getInstance().getMenuBarNames();
        // Stops here on another count, because the loop indexes both the names and the four
        // widths.
        ASSERT_EQ (names.size(), 4);

        for (int index = 0; index < 4; ++index)
        {
            const auto width = lookAndFeel.getMenuBarItemWidth (menuBar, index, names[index]);
            const auto textWidth = lookAndFeel.getMenuBarFont (menuBar, index, names[index]).getStringWidthFloat (names[index]);
            EXPECT_GE ((float) width, textWidth + 4.0f) << names[index];

            if (c.widths[(size_t) index] != 0)
                EXPECT_EQ (width, c.widths[(size_t) index]) << names[index];
            else
                EXPECT_GT (width, 50) << names[index];
        }
    }
}

// The same index and text width give 40 in English, so the difference comes from the language and
// not from the text.
TEST_F (DefaultLookAndFeelTest, FileIsWiderInJapanese)
{
    const test::ScopedInterfaceLanguage japanese { "ja_JP.UTF-8" };
    EXPECT_EQ (DefaultLookAndFeel::getMenuBarItemWidthFor (0, 20), 60);
}
} // namespace
