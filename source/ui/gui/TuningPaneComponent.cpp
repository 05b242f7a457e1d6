#include "ui/gui/TuningPaneComponent.h"

#include "ui/gui/ApplicationImages.h"

namespace
{
const juce::Colour paneColour { 0x80262626 };
} // namespace

TuningPaneComponent::TuningPaneComponent()
    : background (ui::ApplicationImages::getTuningPaneBackground())
{
    setSize (940, 450);
}

void TuningPaneComponent::paint (juce::Graphics& g)
{
    g.fillAll (paneColour);
    g.drawImageAt (background, 0, 0);
}
