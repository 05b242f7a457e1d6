#include "ui/gui/tuning/ProgramTuningEditComponent.h"

#include "data/text/CBWXResource.h"
#include "data/records/ParameterValueNames.h"
#include "data/records/ProgramTuning.h"
#include "ui/window/ModalDialogScope.h"
#include "ui/programlist/ProgramTuningChoice.h"
#include "ui/gui/dialogs/ModalDialogWindow.h"

void ProgramTuningEditComponent::showDialog()
{
    const auto position = x48061_ui::ProgramTuningChoice::getCurrentPosition();

    if (! position.has_value())
        return;

    const ui::ModalDialogScope scope;

    if (! scope.ownsDialogState())
        return;

    ProgramTuningEditComponent content (*position);

    if (ui::ModalDialogWindow::run (CBWXResource::getInstance().getText ("ProgramTuningDialogTitle"), content) == 1)
        x48061_ui::ProgramTuningChoice::choose (content.getListPosition());
}

ProgramTuningEditComponent::ProgramTuningEditComponent (int listPosition)
    : okButton (CBWXResource::getInstance().getText ("CommonOK")),
      cancelButton (CBWXResource::getInstance().getText ("CommonCancel"))
{
    const auto& names = x48061_data::ParameterValueNames::getMicrotuningNames();

    for (int position = 0; position < x48061_data::ProgramTuning::numListPositions; ++position)
        comboBox.addItem (names[x48061_data::ProgramTuning::codeFromListPosition (position)], position + 1);

    comboBox.setSelectedId (listPosition + 1, juce::dontSendNotification);
    comboBox.setBounds (32, 24, 150, 24);
    addAndMakeVisible (comboBox);

    okButton.setBounds (16, 64, 78, 24);
    cancelButton.setBounds (112, 64, 78, 24);

    for (auto* button : { &okButton, &cancelButton })
    {
        button->addListener (this);
        addAndMakeVisible (button);
    }

    setLookAndFeel (&lookAndFeel);
    setSize (width, height);
}

ProgramTuningEditComponent::~ProgramTuningEditComponent()
{
    setLookAndFeel (nullptr);
}

void ProgramTuningEditComponent::buttonClicked (juce::Button* button)
{
    ui::ModalDialogWindow::closeDialogOf (*this, button == &okButton ? 1 : 0);
}
