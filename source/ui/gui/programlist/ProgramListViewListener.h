#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** Mouse events on the program list's cell components, handed back to the
    list so that a press on a name or a drop-down still selects and drags rows. */
class ProgramListViewListener
{
public:
    virtual ~ProgramListViewListener() = default;

    virtual void cellMouseDown (int row, const juce::MouseEvent& event) = 0;
    virtual void cellMouseUp (int row, const juce::MouseEvent& event) = 0;
    virtual void cellMouseDrag (int row, const juce::MouseEvent& event) = 0;
};
} // namespace ui
