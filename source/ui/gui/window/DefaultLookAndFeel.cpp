/*
 * Sets the colours once in the constructor and overrides the JUCE hooks for fonts, menu-bar layout
 * and drawing. The font hooks fetch named fonts from the shared library. Menu-bar items are
 * measured and drawn with the same font hook, so the widths fit the text that appears. Buttons,
 * toggles, combo boxes and tabs are painted by the JUCE base first and then get the focus ring on
 * top.
 */
#include "ui/gui/window/DefaultLookAndFeel.h"

#include "ui/gui/fonts/FontLibrary.h"
#include "ui/gui/window/FocusMark.h"
#include "ui/language/CurrentLanguageModel.h"

#include <cmath>

namespace x48061_ui
{
namespace
{
constexpr juce::uint32 black = 0xff000000;
constexpr juce::uint32 white = 0xffffffff;
// The colours are alpha first, then red, green and blue; an alpha of 0x99 is 153 of 255, or 60
// percent opaque.
constexpr juce::uint32 translucentGrey = 0x99999999;
constexpr juce::uint32 translucentLightGrey = 0x99aaaaaa;

/** The least room on each side of a menu-bar item's text: an item keeps its
    own width while its text fits with this room, and widens only for a text
    that would not (the Japanese Option menu's name). */
constexpr int menuBarTextPadding = 2;

// Items are told apart by position alone, so a reordered menu bar needs this table changed too.
// Index 3 and everything beyond it take the default of 50.
int getSpecifiedMenuBarItemWidth (int itemIndex)
{
    using x48061_application::CurrentLanguageModel;

    switch (itemIndex)
    {
        // The language is asked for at each call, so a change of language takes effect the next
        // time the bar is laid out.
        case 0:  return CurrentLanguageModel::getInstance().getLanguage() == CurrentLanguageModel::japanese ? 60 : 40;
        case 1:  return 40;
        case 2:  return 80;
        default: return 50;
    }
}
} // namespace

DefaultLookAndFeel::DefaultLookAndFeel()
{
    const std::pair<int, juce::uint32> colours[] = {
        { juce::PopupMenu::backgroundColourId, translucentGrey },
        { juce::PopupMenu::textColourId, black },
        { juce::PopupMenu::headerTextColourId, black },
        // The item under the pointer or the arrow keys is drawn as an open
        // menu-bar item is: a light grey highlight on the light grey menu
        // could not be told from the other items.
        { juce::PopupMenu::highlightedTextColourId, white },
        { juce::PopupMenu::highlightedBackgroundColourId, openMenuBarItemBackground },
        { juce::ToggleButton::textColourId, black },
        { juce::ToggleButton::tickColourId, black },
        { juce::ToggleButton::tickDisabledColourId, white },
        { juce::TextButton::buttonColourId, translucentGrey },
        { juce::TextButton::buttonOnColourId, 0x99dddddd },
        { juce::TextButton::textColourOffId, black },
        { juce::TextButton::textColourOnId, black },
        { juce::ProgressBar::backgroundColourId, translucentGrey },
        { juce::ProgressBar::foregroundColourId, translucentLightGrey },
        { juce::Slider::backgroundColourId, white },
        { juce::Slider::thumbColourId, translucentLightGrey },
        { juce::Slider::trackColourId, translucentLightGrey },
        { juce::Slider::textBoxTextColourId, black },
        { juce::Label::textColourId, black },
        { juce::ComboBox::backgroundColourId, white },
        { juce::ComboBox::textColourId, black },
        { juce::ComboBox::outlineColourId, black },
        { juce::ComboBox::arrowColourId, black },
        { juce::ComboBox::buttonColourId, menuBarBackground },
        { juce::TreeView::selectedItemBackgroundColourId, 0xff333333 },
        { juce::TextEditor::backgroundColourId, white },
        { juce::TextEditor::focusedOutlineColourId, white },
        { juce::TextEditor::textColourId, black },
    };

    // Each value must pass through juce::Colour, as the table holds plain ARGB integers.
    for (const auto& [id, colour] : colours)
        setColour (id, juce::Colour (colour));
}

// The font hooks reach the library through here, each with its own name as the key, so a name must
// match the library's spelling.
juce::Font DefaultLookAndFeel::getLibraryFont (const char* name)
{
    return ui::FontLibrary::getInstance().getFont (name);
}

// The button height JUCE offers is ignored, so the text does not grow with the button; the tab
// font ignores its height likewise.
juce::Font DefaultLookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    return getLibraryFont ("TextButton");
}

juce::Font DefaultLookAndFeel::getTabButtonFont (juce::TabBarButton&, float)
{
    return getLibraryFont ("TabButton");
}

juce::Font DefaultLookAndFeel::getAlertWindowFont()
{
    return getLibraryFont ("AlertWindow");
}

juce::Font DefaultLookAndFeel::getAlertWindowTitleFont()
{
    return getLibraryFont ("AlertWindowTitle");
}

juce::Font DefaultLookAndFeel::getAlertWindowMessageFont()
{
    return getLibraryFont ("AlertWindowMessage");
}

juce::Font DefaultLookAndFeel::getPopupMenuFont()
{
    return getLibraryFont ("PopupMenu");
}

juce::Font DefaultLookAndFeel::getLabelFont (juce::Label&)
{
    return getLibraryFont ("juce::Label");
}

void DefaultLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // The menu colour is translucent; over white it gives the menu's light grey
    // whatever lies behind the menu window.
    g.fillAll (juce::Colours::white);
    // Where 0x99999999 is laid over the white, each channel comes to about 194: 0.6 x 153 + 0.4 x
    // 255.
    LookAndFeel_V3::drawPopupMenuBackground (g, width, height);
}

int DefaultLookAndFeel::getDefaultMenuBarHeight()
{
    return menuBarHeight;
}

// For item 1, a text 30 pixels wide needs 34 and the item stays at 40, while one of 45 needs 49
// and widens it to 49. The change comes at 36 pixels of text, where both are 40.
int DefaultLookAndFeel::getMenuBarItemWidthFor (int itemIndex, int textWidth)
{
    return juce::jmax (getSpecifiedMenuBarItemWidth (itemIndex), textWidth + 2 * menuBarTextPadding);
}

int DefaultLookAndFeel::getMenuBarItemWidth (juce::MenuBarComponent& menuBar, int itemIndex, const juce::String& itemText)
{
    // The width is rounded up before the padding is added: 36.2 becomes 37 and gives 41, where
    // rounding to the nearest would give 40 and eat into the padding.
    const auto textWidth = juce::roundToIntAccurate (std::ceil (getMenuBarFont (menuBar, itemIndex, itemText).getStringWidthFloat (itemText)));
    return getMenuBarItemWidthFor (itemIndex, textWidth);
}

// Both the width calculation and the drawing ask here, so a font changed in this one place keeps
// them in step.
juce::Font DefaultLookAndFeel::getMenuBarFont (juce::MenuBarComponent&, int, const juce::String&)
{
    return getPopupMenuFont();
}

void DefaultLookAndFeel::drawMenuBarBackground (juce::Graphics& g, int, int, bool, juce::MenuBarComponent&)
{
    g.fillAll (juce::Colour (menuBarBackground));
}

// A closed item paints no background and lets the bar's own grey show. The mouse-over flags are
// ignored, so only an open menu changes an item's look.
void DefaultLookAndFeel::drawMenuBarItem (juce::Graphics& g, int width, int height, int itemIndex,
                                          const juce::String& itemText, bool, bool isMenuOpen, bool,
                                          juce::MenuBarComponent& menuBar)
{
    auto textColour = juce::Colour (black);

    if (isMenuOpen)
    {
        g.fillAll (juce::Colour (openMenuBarItemBackground));
        textColour = juce::Colours::white;
    }

    // This comes after the choice of black or white, so a disabled bar fades either one to half
    // its opacity.
    if (! menuBar.isEnabled())
        textColour = textColour.withMultipliedAlpha (0.5f);

    g.setColour (textColour);
    g.setFont (getMenuBarFont (menuBar, itemIndex, itemText));
    // The last argument turns the ellipsis off, so an item narrower than its text would lose
    // letters without a sign; the computed width prevents that.
    g.drawText (itemText, 0, 0, width, height, juce::Justification::centred, false);
}

void DefaultLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                               bool isMouseOverButton, bool isButtonDown)
{
    LookAndFeel_V3::drawButtonBackground (g, button, backgroundColour, isMouseOverButton, isButtonDown);
    // The ring is painted after the base has drawn, or the button's background would cover it.
    ui::FocusMark::paintIfFocused (g, button, button.getLocalBounds());
}

void DefaultLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool isMouseOverButton,
                                           bool isButtonDown)
{
    LookAndFeel_V3::drawToggleButton (g, button, isMouseOverButton, isButtonDown);
    ui::FocusMark::paintIfFocused (g, button, button.getLocalBounds());
}

void DefaultLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                                       int buttonW, int buttonH, juce::ComboBox& box)
{
    LookAndFeel_V3::drawComboBox (g, width, height, isButtonDown, buttonX, buttonY, buttonW, buttonH, box);
    ui::FocusMark::paintIfFocused (g, box, { width, height });
}

void DefaultLookAndFeel::drawTabButton (juce::TabBarButton& button, juce::Graphics& g, bool isMouseOver, bool isMouseDown)
{
    LookAndFeel_V3::drawTabButton (button, g, isMouseOver, isMouseDown);
    // The active area leaves out the spacing JUCE keeps around a tab, so the ring follows the
    // visible tab and not the button's full bounds.
    ui::FocusMark::paintIfFocused (g, button, button.getActiveArea());
}

// The V2 version is named explicitly because V3 draws a triangle here. The colour passed in by the
// tree view is not used.
void DefaultLookAndFeel::drawTreeviewPlusMinusBox (juce::Graphics& g, const juce::Rectangle<float>& area, juce::Colour,
                                                   bool isOpen, bool isMouseOver)
{
    // The classic box with a plus or minus sign, on light grey.
    LookAndFeel_V2::drawTreeviewPlusMinusBox (g, area, juce::Colour (menuBarBackground), isOpen, isMouseOver);
}
} // namespace x48061_ui
