#include "ui/gui/TuningPaneComponent.h"

#include "ui/gui/ApplicationImages.h"

namespace
{
const juce::Colour paneColour { 0x80262626 };
} // namespace

TuningPaneComponent::TuningPaneComponent (juce::ApplicationCommandManager& commandManager)
    : background (ui::ApplicationImages::getTuningPaneBackground()),
      editor (commandManager)
{
    addAndMakeVisible (editor);
    setSize (width, height);
}

void TuningPaneComponent::paint (juce::Graphics& g)
{
    g.fillAll (paneColour);
    g.drawImageAt (background, 0, 0);
}

void TuningPaneComponent::resized()
{
    // The editor places its parts at fixed positions; it takes the page's
    // full height, unlike the program page.
    editor.setBounds (0, editorY, TuningEditComponent::width, getHeight());
}
