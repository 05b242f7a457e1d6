#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace x48061_ui
{
/** The application's look and feel: light grey controls with black text,
    fonts from the font library and the main window's menu bar. Every instance
    is identical; windows and dialogs each hold their own. */
class DefaultLookAndFeel : public juce::LookAndFeel_V3
{
public:
    static constexpr int menuBarHeight = 20;
    static constexpr juce::uint32 menuBarBackground = 0xffd3d3d3;
    static constexpr juce::uint32 openMenuBarItemBackground = 0xff440404;

    DefaultLookAndFeel();

    /** The width of a menu-bar item: File 40 (60 in Japanese), Edit 40, the
        tessarine menu 80, Option 50, widened where the item's text needs more
        room so that no name is cut. */
    static int getMenuBarItemWidthFor (int itemIndex, int textWidth);

    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    juce::Font getTabButtonFont (juce::TabBarButton&, float height) override;
    juce::Font getAlertWindowFont() override;
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getPopupMenuFont() override;
    juce::Font getLabelFont (juce::Label&) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;

    // Buttons, check boxes, tabs and drop-downs show the keyboard focus.
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool isMouseOverButton, bool isButtonDown) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isMouseOverButton, bool isButtonDown) override;
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW,
                       int buttonH, juce::ComboBox&) override;
    void drawTabButton (juce::TabBarButton&, juce::Graphics&, bool isMouseOver, bool isMouseDown) override;

    int getDefaultMenuBarHeight() override;
    int getMenuBarItemWidth (juce::MenuBarComponent&, int itemIndex, const juce::String& itemText) override;
    juce::Font getMenuBarFont (juce::MenuBarComponent&, int itemIndex, const juce::String& itemText) override;
    void drawMenuBarBackground (juce::Graphics&, int width, int height, bool isMouseOverBar, juce::MenuBarComponent&) override;
    void drawMenuBarItem (juce::Graphics&, int width, int height, int itemIndex, const juce::String& itemText,
                          bool isMouseOverItem, bool isMenuOpen, bool isMouseOverBar, juce::MenuBarComponent&) override;

    void drawTreeviewPlusMinusBox (juce::Graphics&, const juce::Rectangle<float>& area, juce::Colour backgroundColour,
                                   bool isOpen, bool isMouseOver) override;

private:
    static juce::Font getLibraryFont (const char* name);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DefaultLookAndFeel)
};
} // namespace x48061_ui
