#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Told about mouse presses, drags and releases on a program list cell
    component, with the row it shows. */
class ProgramListItemMouseListener
{
public:
    virtual ~ProgramListItemMouseListener() = default;

    virtual void itemMouseDown (int row, const juce::MouseEvent& event) = 0;
    virtual void itemMouseUp (int row, const juce::MouseEvent& event) = 0;
    virtual void itemMouseDrag (int row, const juce::MouseEvent& event) = 0;
};
