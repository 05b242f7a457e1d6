#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** Decides which drags a DraggableTableListBox accepts and carries out drops. */
class DraggableTableListBoxListener
{
public:
    virtual ~DraggableTableListBoxListener() = default;

    virtual bool isInterestedInDragSource (const juce::var& description, juce::Component* sourceComponent) = 0;
    virtual void itemDropped (const juce::DragAndDropTarget::SourceDetails& details) = 0;
};
} // namespace ui
