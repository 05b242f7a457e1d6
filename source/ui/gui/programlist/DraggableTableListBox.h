#pragma once

#include "ui/gui/programlist/DraggableTableListBoxListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** A table list box that takes drops between and onto its rows. While a drag
    is over it, it knows the gap where a move would insert (insert index) and
    the row under the mouse (target row), and it scrolls by itself while the
    mouse is near its top or bottom edge. */
class DraggableTableListBox : public juce::TableListBox,
                              public juce::DragAndDropTarget,
                              private juce::Timer
{
public:
    static constexpr int autoScrollIntervalMs = 100;

    DraggableTableListBox (const juce::String& name, juce::TableListBoxModel* model, DraggableTableListBoxListener& listener);
    ~DraggableTableListBox() override;

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragMove (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;

    bool isDragging() const noexcept { return dragging; }
    int getInsertIndex() const noexcept { return insertIndex; }
    int getTargetRow() const noexcept { return targetRow; }
    double getScrollSpeed() const noexcept { return scrollSpeed; }

    /** The share of the scrollable range a timer tick moves for a mouse at y
        (list coordinates): negative near the top, positive near the bottom. */
    static double computeScrollSpeed (int y, int headerHeight, int rowHeight, int listHeight);

private:
    void timerCallback() override;
    void updatePositions (juce::Point<int> position);
    void endDrag();

    DraggableTableListBoxListener& listener;
    bool dragging = false;
    int insertIndex = -1;
    int targetRow = -1;
    double scrollSpeed = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DraggableTableListBox)
};
} // namespace ui
