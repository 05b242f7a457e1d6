#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the pack and program items of the preset list share: the row height
    of the program list's preference and one line of text in the font
    "PresetListItemProgram". */
class PresetListItem : public juce::TreeViewItem
{
public:
    static constexpr int textIndent = 5;

    /** The preference "ProgramListHeight" (0 when missing). */
    int getItemHeight() const override;
    bool canBeSelected() const override { return true; }

protected:
    /** The text from 5 pixels on, vertically centred, shortened with an
        ellipsis when it does not fit. */
    static void paintText (juce::Graphics& g, int width, int height, const juce::String& text);
};
