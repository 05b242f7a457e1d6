#pragma once

#include "ui/gui/programlist/ProgramNameNote.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The program name in the program list. Edited in place after a double
    click: Return commits, Escape or a click elsewhere discards the edit. A
    committed name that loses characters (ones the synthesizer cannot show,
    or beyond the twelfth) is followed by a note under the cell that says so. */
class ProgramListItemLabel : public juce::Label
{
public:
    ProgramListItemLabel();

    void setProgramIndex (int index) noexcept { programIndex = index; }
    int getProgramIndex() const noexcept { return programIndex; }

    /** White text on a selected row, light grey otherwise. */
    void setSelected (bool isSelected);

    const ProgramNameNote& getNameNote() const noexcept { return nameNote; }
    ProgramNameNote& getNameNote() noexcept { return nameNote; }

private:
    /** What the note says about a typed name; empty when it is kept whole. */
    static juce::String noteFor (const juce::String& typed);

    void textWasEdited() override;
    void editorShown (juce::TextEditor*) override { nameNote.hide(); }

    int programIndex = 0;
    ProgramNameNote nameNote;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramListItemLabel)
};
