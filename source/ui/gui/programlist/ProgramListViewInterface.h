#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** What the program list table asks of its view: the columns, the painting
    of rows and cells, and the cell components. */
class ProgramListViewInterface
{
public:
    virtual ~ProgramListViewInterface() = default;

    virtual int getNumRows() = 0;
    virtual int getNumColumns() = 0;
    /** The localised header of a column id 1 to 6; empty for other ids. */
    virtual juce::String getColumnName (int columnId) = 0;
    virtual int getColumnWidth (int columnId) = 0;
    virtual int getColumnMinimumWidth (int columnId) = 0;
    virtual int getColumnPropertyFlags (int columnId) = 0;
    virtual void paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected) = 0;
    virtual void paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool selected) = 0;
    virtual juce::Component* refreshComponentForCell (int row, int columnId, bool selected, juce::Component* existing) = 0;
};
} // namespace ui
