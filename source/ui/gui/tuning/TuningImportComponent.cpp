#include "ui/gui/tuning/TuningImportComponent.h"

#include "data/text/CBWXResource.h"
#include "file/scala/ScalaDataImporter.h"
#include "ui/gui/dialogs/ModalDialogWindow.h"
#include "ui/window/ApplicationCommandIds.h"
#include "ui/window/ModalDialogScope.h"

void TuningImportComponent::showDialog (CommandRunner runCommand)
{
    const ui::ModalDialogScope scope;

    if (! scope.ownsDialogState())
        return;

    TuningImportComponent content (std::move (runCommand));
    ui::ModalDialogWindow::run (CBWXResource::getInstance().getText ("ImportTuningDialogTitle"), content);
}

TuningImportComponent::TuningImportComponent (CommandRunner runner)
    : runCommand (std::move (runner)),
      importMapButton (CBWXResource::getInstance().getText ("CommonImport")),
      clearMapButton (CBWXResource::getInstance().getText ("CommonClr")),
      importScalaButton (CBWXResource::getInstance().getText ("CommonImport")),
      okButton (CBWXResource::getInstance().getText ("CommonOK"))
{
    mapTitle.setBounds (24, 24, 64, 24);
    importMapButton.setBounds (96, 24, 88, 24);
    mapFileLabel.setBounds (200, 24, 160, 24);
    clearMapButton.setBounds (376, 24, 62, 24);
    scalaTitle.setBounds (24, 65, 64, 24);
    importScalaButton.setBounds (96, 65, 88, 24);
    okButton.setBounds (368, 112, 94, 24);

    mapFileLabel.setColour (juce::Label::backgroundColourId, juce::Colours::white);
    mapFileLabel.setColour (juce::Label::outlineColourId, juce::Colours::black);
    mapFileLabel.setColour (juce::Label::textColourId, juce::Colours::black);
    mapFileLabel.setJustificationType (juce::Justification::centredLeft);
    mapFileLabel.setMinimumHorizontalScale (1.0f);

    for (auto* label : { &mapTitle, &mapFileLabel, &scalaTitle })
        addAndMakeVisible (label);

    for (auto* button : { &importMapButton, &clearMapButton, &importScalaButton, &okButton })
    {
        button->addListener (this);
        addAndMakeVisible (button);
    }

    updateMapFileLabel();
    setLookAndFeel (&lookAndFeel);
    setSize (width, height);
}

TuningImportComponent::~TuningImportComponent()
{
    setLookAndFeel (nullptr);
}

void TuningImportComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
}

void TuningImportComponent::buttonClicked (juce::Button* button)
{
    if (button == &okButton)
    {
        ui::ModalDialogWindow::closeDialogOf (*this, 1);
        return;
    }

    if (button == &importMapButton && runCommand != nullptr)
        runCommand (x48061_menu::CommandIds::importMap);
    else if (button == &importScalaButton && runCommand != nullptr)
        runCommand (x48061_menu::CommandIds::importScala);
    else if (button == &clearMapButton)
        x48061_file::ScalaDataImporter::resetMap();

    updateMapFileLabel();
}

void TuningImportComponent::updateMapFileLabel()
{
    mapFileLabel.setText (x48061_file::ScalaDataImporter::getMapFileName(), juce::dontSendNotification);
}
