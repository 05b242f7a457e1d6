#pragma once

#include "ui/gui/programlist/ProgramListItemComboBoxLookAndFeel.h"

/** The microtuning drop-down of one program list row. */
class ProgramListItemComboBox : public juce::ComboBox
{
public:
    ProgramListItemComboBox();
    ~ProgramListItemComboBox() override;

    void setProgramIndex (int index) noexcept { programIndex = index; }
    int getProgramIndex() const noexcept { return programIndex; }

    /** White text on a selected row, light grey otherwise. */
    void setSelected (bool isSelected);

    /** The 35 choices: the 23 factory tunings, the user scales 1 to 6 and the
        user octaves 1 to 6, with ids 1 to 35. */
    void fillTuningItems();

    /** Nothing to do: the box keeps a look and feel of its own, which a new
        parent does not change, so its text label is not rebuilt each time a
        row, the list or the window is taken in by a parent. */
    void parentHierarchyChanged() override {}

    /** Gives the text label the box's text colour, the one colour the list
        changes (as rows are selected), instead of making the label again as
        the UI library's box does for any colour. */
    void colourChanged() override;

    /** Alt+Down and Space open the choices, as in other applications' drop-
        downs; the list's own keys (Alt+Down would move its selection) do not
        see them. */
    bool keyPressed (const juce::KeyPress& key) override;

private:
    /** One look and feel for all the boxes. */
    juce::SharedResourcePointer<ProgramListItemComboBoxLookAndFeel> lookAndFeel;
    int programIndex = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramListItemComboBox)
};
