#include "ui/gui/programlist/ProgramListDragMarks.h"

ProgramListDragMarks::ProgramListDragMarks (ui::DraggableTableListBox& listToMark, std::function<bool()> copyMode)
    : list (listToMark), isCopyMode (std::move (copyMode))
{
    setInterceptsMouseClicks (false, false);
    // The drag picture is always on top as well; raising the marks after it
    // puts them above it.
    setAlwaysOnTop (true);
}

void ProgramListDragMarks::setColours (juce::Colour copyTarget, juce::Colour insertMarker)
{
    copyTargetColour = copyTarget;
    insertMarkerColour = insertMarker;
    repaint();
}

juce::Rectangle<int> ProgramListDragMarks::getMarkArea() const
{
    if (! list.isDragging() || list.getModel() == nullptr)
        return {};

    if (isCopyMode())
        return list.getTargetRow() >= 0 ? list.getRowPosition (list.getTargetRow(), true) : juce::Rectangle<int>();

    const auto gap = list.getInsertIndex();
    const auto rows = list.getModel()->getNumRows();

    if (gap < 0 || rows == 0)
        return {};

    // After the last row the line lies along that row's bottom edge.
    const auto y = gap < rows ? list.getRowPosition (gap, true).getY() : list.getRowPosition (rows - 1, true).getBottom() - thickness;
    return { 0, y, list.getVisibleContentWidth(), thickness };
}

void ProgramListDragMarks::paint (juce::Graphics& g)
{
    const auto area = getMarkArea();

    if (area.isEmpty())
        return;

    // Rows scrolled under the header keep their marks hidden there.
    const auto* viewport = list.getViewport();
    g.reduceClipRegion (getLocalArea (&list, viewport->getBounds().withWidth (viewport->getMaximumVisibleWidth())));

    const auto local = getLocalArea (&list, area);

    if (isCopyMode())
    {
        g.setColour (copyTargetColour);
        g.drawRect (local, thickness);
    }
    else
    {
        g.setColour (insertMarkerColour);
        g.fillRect (local);
    }
}
