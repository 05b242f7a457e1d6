/*
 * Tracks a drag over the table and scrolls the list near its edges. Each enter or move turns the
 * mouse position into an insert gap, a target row and a scroll speed; the timer applies the latest
 * speed until endDrag resets everything. Accepting and carrying out drops is left to the listener.
 */
#include "ui/gui/programlist/DraggableTableListBox.h"

namespace ui
{
DraggableTableListBox::DraggableTableListBox (const juce::String& name, juce::TableListBoxModel* model,
                                              DraggableTableListBoxListener& listenerToUse)
    : juce::TableListBox (name, model), listener (listenerToUse)
{
}

DraggableTableListBox::~DraggableTableListBox()
{
    stopTimer();
}

bool DraggableTableListBox::isInterestedInDragSource (const SourceDetails& details)
{
    return listener.isInterestedInDragSource (details.description, details.sourceComponent.get());
}

void DraggableTableListBox::itemDragEnter (const SourceDetails& details)
{
    // The auto-scroll timer ticks only while a drag is over the list, so that
    // an idle window costs no processor time.
    dragging = true;
    startTimer (autoScrollIntervalMs);
    itemDragMove (details);
}

void DraggableTableListBox::itemDragMove (const SourceDetails& details)
{
    updatePositions (details.localPosition);
    repaint();
}

void DraggableTableListBox::itemDragExit (const SourceDetails&)
{
    endDrag();
}

void DraggableTableListBox::itemDropped (const SourceDetails& details)
{
    // The listener runs before endDrag, while insertIndex and targetRow still hold the last
    // position; endDrag sets both to -1.
    listener.itemDropped (details);
    endDrag();
}

double DraggableTableListBox::computeScrollSpeed (int y, int headerHeight, int rowHeight, int listHeight)
{
    const auto half = rowHeight / 2;

    if (y < headerHeight)
        return -(double) (half * half) / 3600.0;

    if (y < headerHeight + half)
    {
        // The speed grows with the square of the depth into the half row below the header. With
        // header and rows 20 high, y = 25 gives c = 5 and -25/3600; over the header it stays at
        // -100/3600.
        const auto c = headerHeight + half - y;
        return -(double) (c * c) / 3600.0;
    }

    if (y > listHeight - half)
    {
        // Mirrors the top edge: in a list 200 high with rows of 20, y = 199 gives x = 10 and
        // 100/3600, while y = 190 does not scroll.
        const auto x = y + half - listHeight + 1;
        return (double) (x * x) / 3600.0;
    }

    return 0.0;
}

void DraggableTableListBox::updatePositions (juce::Point<int> position)
{
    const auto headerHeight = getHeader().getHeight();
    const auto rowHeight = getRowHeight();
    const auto rows = getModel() != nullptr ? getModel()->getNumRows() : 0;

    scrollSpeed = computeScrollSpeed (position.y, headerHeight, rowHeight, getHeight());

    if (position.x < 0 || position.x >= getWidth())
    {
        insertIndex = targetRow = -1;
        return;
    }

    const auto scrolled = getViewport()->getViewPositionY();
    // Adding half a row rounds to the nearest gap. With header and rows 20 high and no scrolling,
    // y = 35 gives 25 / 20 = gap 1, though the target row is still 0.
    insertIndex = juce::jlimit (0, rows, (rowHeight / 2 + position.y + scrolled - headerHeight) / rowHeight);

    const auto offset = scrolled + position.y - headerHeight;
    const auto row = offset / rowHeight;
    // The sign of offset is tested because integer division rounds towards zero: -5 / 20 would
    // otherwise name row 0.
    targetRow = offset < 0 || row >= rows ? -1 : row;
}

void DraggableTableListBox::endDrag()
{
    dragging = false;
    stopTimer();
    insertIndex = targetRow = -1;
    scrollSpeed = 0.0;
    repaint();
}

void DraggableTableListBox::timerCallback()
{
    if (! dragging || scrollSpeed == 0.0)
        return;

    auto* viewport = getViewport();
    const auto range = viewport->getViewedComponent() != nullptr
                           ? viewport->getViewedComponent()->getHeight() - viewport->getViewHeight()
                           : 0;
    const auto fraction = range > 0 ? (double) viewport->getViewPositionY() / range : 0.0;
    // The speed is a share of the range, so longer lists move more pixels per tick: range 1000,
    // position 500 and speed -100/3600 give 472.
    const auto newY = juce::jmax (0, juce::roundToInt (range * (fraction + scrollSpeed)));

    viewport->setViewPosition (viewport->getViewPositionX(), newY);
}
} // namespace ui
