#pragma once

#include "ui/gui/programlist/DraggableTableListBox.h"

#include <functional>

/** Shows where a drag over the program list would land: the line in the gap
    where a move would insert, or a frame around the row a copy would start
    at. It lies over the list and is raised above the picture that follows the
    mouse, so that the picture never hides the mark. */
class ProgramListDragMarks : public juce::Component
{
public:
    static constexpr int thickness = 2;

    /** copyMode tells, at paint time, whether the drag would copy. */
    ProgramListDragMarks (ui::DraggableTableListBox& list, std::function<bool()> copyMode);

    void setColours (juce::Colour copyTarget, juce::Colour insertMarker);

    /** The area of the mark, in the list's coordinates; empty when there is
        none. */
    juce::Rectangle<int> getMarkArea() const;

    void paint (juce::Graphics& g) override;

private:
    ui::DraggableTableListBox& list;
    std::function<bool()> isCopyMode;
    juce::Colour copyTargetColour;
    juce::Colour insertMarkerColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramListDragMarks)
};
