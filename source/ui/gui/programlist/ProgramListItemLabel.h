#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The program name in the program list. Edited in place after a double
    click: Return commits, Escape or a click elsewhere discards the edit. */
class ProgramListItemLabel : public juce::Label
{
public:
    ProgramListItemLabel();

    void setProgramIndex (int index) noexcept { programIndex = index; }
    int getProgramIndex() const noexcept { return programIndex; }

    /** White text on a selected row, light grey otherwise. */
    void setSelected (bool isSelected);

private:
    int programIndex = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramListItemLabel)
};
