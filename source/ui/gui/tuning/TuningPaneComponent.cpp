#include "ui/gui/tuning/TuningPaneComponent.h"

#include "ui/gui/images/ApplicationImages.h"

namespace
{
const juce::Colour paneColour { 0x80262626 };
} // namespace

TuningPaneComponent::TuningPaneComponent (juce::ApplicationCommandManager& commandManager)
    : editor (commandManager)
{
    addAndMakeVisible (editor);
    setSize (width, height);
}

void TuningPaneComponent::paint (juce::Graphics& g)
{
    // The picture is decoded when the page is first drawn, not at start-up,
    // where the program page is the one shown.
    if (background.isNull())
        background = ui::ApplicationImages::getTuningPaneBackground();

    g.fillAll (paneColour);
    g.drawImageAt (background, 0, 0);
}

void TuningPaneComponent::resized()
{
    // The editor places its parts at fixed positions; it takes the page's
    // full height, unlike the program page.
    editor.setBounds (0, editorY, TuningEditComponent::width, getHeight());
}
