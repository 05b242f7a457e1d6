/*
 * Builds the dialog's controls and turns their clicks into commands or direct calls on the
 * importer. The map's name and the note are not kept here: after each click other than OK they are
 * read again from ScalaDataImporter, which is asked through static calls. Both imports go out
 * through the caller's function, while clearing the map goes straight to the importer.
 */
#include "ui/gui/tuning/TuningImportComponent.h"

#include "data/text/CBWXResource.h"
#include "file/scala/ScalaDataImporter.h"
#include "ui/gui/dialogs/ModalDialogWindow.h"
#include "ui/window/ApplicationCommandIds.h"
#include "ui/window/ModalDialogScope.h"

void TuningImportComponent::showDialog (CommandRunner runCommand)
{
    // The scope is taken before any content is built, so a refused call leaves without side
    // effects, and it is held until the function returns.
    const ui::ModalDialogScope scope;

    if (! scope.ownsDialogState())
        return;

    // The content lives on this stack frame and is handed to run by reference, so it must stay in
    // place for as long as the dialog uses it.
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
    // The clear button lines up with the OK button's right edge, so that the
    // name field has room for map names of two dozen characters.
    mapFileLabel.setBounds (192, 24, 200, 24);
    // 400 + 62 and 368 + 94 both give 462, which leaves 8 pixels to the right edge; move one
    // button and the other must follow.
    clearMapButton.setBounds (400, 24, 62, 24);
    scalaTitle.setBounds (24, 65, 64, 24);
    importScalaButton.setBounds (96, 65, 88, 24);
    mapNoteLabel.setBounds (24, 94, 336, 48);
    okButton.setBounds (368, 112, 94, 24);

    mapFileLabel.setColour (juce::Label::backgroundColourId, juce::Colours::white);
    mapFileLabel.setColour (juce::Label::outlineColourId, juce::Colours::black);
    mapFileLabel.setColour (juce::Label::textColourId, juce::Colours::black);
    mapFileLabel.setJustificationType (juce::Justification::centredLeft);
    // A scale of 1 forbids squeezing the letters, so a name too long for the field is shortened
    // instead.
    mapFileLabel.setMinimumHorizontalScale (1.0f);

    mapNoteLabel.setColour (juce::Label::textColourId, juce::Colours::black);
    mapNoteLabel.setJustificationType (juce::Justification::topLeft);
    mapNoteLabel.setBorderSize ({});

    for (auto* label : { &mapTitle, &mapFileLabel, &scalaTitle, &mapNoteLabel })
        addAndMakeVisible (label);

    for (auto* button : { &importMapButton, &clearMapButton, &importScalaButton, &okButton })
    {
        button->addListener (this);
        addAndMakeVisible (button);
    }

    // A map may be in effect before the dialog opens, so its name is filled in now, with an empty
    // note.
    updateMapLabels (false);
    setLookAndFeel (&lookAndFeel);
    setSize (width, height);
}

TuningImportComponent::~TuningImportComponent()
{
    // The look is a member and dies before the component base that still refers to it, so it is
    // detached first.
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

    // The labels are read as soon as the command returns, so an import shows up here only if the
    // runner has finished it by then.
    updateMapLabels (button == &importScalaButton);
}

void TuningImportComponent::updateMapLabels (bool afterScalaImport)
{
    mapFileLabel.setText (x48061_file::ScalaDataImporter::getMapFileName(), juce::dontSendNotification);

    // The note belongs to the import just made; a new map or a clear makes
    // it old news.
    mapNoteLabel.setText (afterScalaImport ? x48061_file::ScalaDataImporter::getUnusedMapNote() : juce::String(),
                          juce::dontSendNotification);
}
