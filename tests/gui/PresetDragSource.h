#pragma once

#include "ui/drag/PresetDataDragItem.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace test
{
/** A stand-in for the preset window: a window of its own whose drags carry
    preset programs. */
class PresetDragSource : public juce::Component, public juce::DragAndDropContainer
{
public:
    explicit PresetDragSource (std::vector<std::uint16_t> codesToDrag) : codes (std::move (codesToDrag))
    {
        setBounds (0, 0, 120, 120);
        addToDesktop (0);
        setVisible (true);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::darkgrey); }

    void mouseDrag (const juce::MouseEvent& event) override
    {
        if (! isDragAndDropActive() && event.getDistanceFromDragStart() > 4)
            startDragging (ui::PresetDataDragItem (codes).toVar(), this, juce::ScaledImage (juce::Image (juce::Image::ARGB, 16, 16, true)), true);
    }

private:
    std::vector<std::uint16_t> codes;
};
} // namespace test
