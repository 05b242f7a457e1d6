/*
 * Fills a drop-down with the built-in tuning names and passes each choice on to the edit model it
 * was given by reference. OK only closes the dialog, since the choices have already reached the
 * model.
 */
#include "ui/gui/tuning/TuningTemplateComponent.h"

#include "data/text/CBWXResource.h"
#include "data/records/TuningTemplates.h"
#include "ui/window/ModalDialogScope.h"
#include "ui/gui/dialogs/ModalDialogWindow.h"

void TuningTemplateComponent::showDialog (x48061_ui::TuningEditModel& model)
{
    const ui::ModalDialogScope scope;

    if (! scope.ownsDialogState())
        return;

    TuningTemplateComponent content (model);
    ui::ModalDialogWindow::run (CBWXResource::getInstance().getText ("TuningTemplateDialogTitle"), content);
}

TuningTemplateComponent::TuningTemplateComponent (x48061_ui::TuningEditModel& editModel)
    : model (editModel),
      okButton (CBWXResource::getInstance().getText ("CommonOK"))
{
    // Ids start at 1 because a JUCE combo box keeps 0 for "nothing selected".
    comboBox.addItemList (x48061_data::TuningTemplates::getNames(), 1);
    comboBox.setBounds (32, 24, 184, 24);
    comboBox.addListener (this);
    addAndMakeVisible (comboBox);

    okButton.setBounds (136, 64, 78, 24);
    okButton.addListener (this);
    addAndMakeVisible (okButton);

    setLookAndFeel (&lookAndFeel);
    setSize (width, height);
}

TuningTemplateComponent::~TuningTemplateComponent()
{
    // Detached before the member look is destroyed, which happens ahead of the component base.
    setLookAndFeel (nullptr);
}

void TuningTemplateComponent::comboBoxChanged (juce::ComboBox*)
{
    // The model gets the 1-based id, not an index: the first name arrives as 1.
    model.chooseTemplate (comboBox.getSelectedId());
}

void TuningTemplateComponent::buttonClicked (juce::Button*)
{
    ui::ModalDialogWindow::closeDialogOf (*this, 1);
}
