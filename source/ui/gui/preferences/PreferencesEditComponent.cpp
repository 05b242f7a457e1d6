/*
 * The dialog's controls are filled from the current preferences when the component is made, and
 * nothing the user changes is stored until confirm runs. Item ids in the port boxes are the link
 * to inputNames and outputNames, so a box and its name list have to change together. Button and
 * slider callbacks only refresh dependent controls or lead to confirm and cancel. Both of these
 * write to the preferences first and close the dialog last, so the caller finds the values in
 * place when the dialog's result arrives.
 */
#include "ui/gui/preferences/PreferencesEditComponent.h"

#include "data/text/CBWXResource.h"
#include "ui/gui/dialogs/ModalDialogWindow.h"
#include "ui/preferences/PreferencesDataChangeBroadcaster.h"
#include "ui/preferences/PreferencesKeys.h"
#include "ui/preferences/ViewPreferences.h"

namespace
{
namespace Keys = x48061_preferences::PreferencesKeys;

// Looked up at each use instead of kept, so confirm and cancel write to the preferences that are
// current at that moment.
x48061_preferences::ViewPreferences& preferences()
{
    return x48061_preferences::ViewPreferences::getCurrent();
}

juce::String text (const char* key)
{
    return CBWXResource::getInstance().getText (key);
}

// Positions of the controls, in the order of the dialog's layout table.
const juce::Rectangle<int> portGroupBounds { 8, 8, 520, 136 };
const juce::Rectangle<int> manualPortsBounds { 32, 32, 344, 24 };
const juce::Rectangle<int> inputLabelBounds { 32, 64, 80, 24 };
const juce::Rectangle<int> inputBoxBounds { 120, 64, 376, 24 };
const juce::Rectangle<int> outputLabelBounds { 32, 96, 80, 24 };
const juce::Rectangle<int> outputBoxBounds { 120, 96, 376, 24 };
const juce::Rectangle<int> otherGroupBounds { 8, 144, 520, 120 };
const juce::Rectangle<int> autoReceiveBounds { 32, 168, 416, 24 };
const juce::Rectangle<int> writeWarningBounds { 32, 192, 416, 24 };
const juce::Rectangle<int> listSizeLabelBounds { 48, 224, 160, 24 };
const juce::Rectangle<int> listSizeSliderBounds { 216, 224, 184, 24 };
const juce::Rectangle<int> listSizeValueBounds { 416, 224, 32, 24 };
// The buttons sit below both groups, which end at y 264, and end themselves at y 302, within the
// component's height of 315.
const juce::Rectangle<int> okBounds { 328, 278, 94, 24 };
const juce::Rectangle<int> cancelBounds { 432, 278, 94, 24 };
} // namespace

// rowHeightAtOpening is read once here, since cancel needs the height from before the dialog.
// setUpControls has to come before showPreferences, because the slider needs its range before it
// can take a position.
PreferencesEditComponent::PreferencesEditComponent (const juce::StringArray& inputPortNames, const juce::StringArray& outputPortNames)
    : inputNames (inputPortNames),
      outputNames (outputPortNames),
      rowHeightAtOpening (preferences().getInt (Keys::programListHeight, x48061_preferences::ViewPreferences::defaultProgramListHeight))
{
    setLookAndFeel (&lookAndFeel);
    setWantsKeyboardFocus (true);
    setSize (width, height);
    setUpControls();
    showPreferences();
}

PreferencesEditComponent::~PreferencesEditComponent()
{
    // The look is a member and is destroyed before the Component base, which must not be left
    // pointing to it.
    setLookAndFeel (nullptr);
}

// Relies on rowHeights being in ascending order. A height of 27 skips 20 and 25 and gives position
// 2 (30); 10 gives position 0, and 50 passes them all and gives position 4.
int PreferencesEditComponent::getSliderPositionFor (int rowHeight)
{
    for (size_t position = 0; position < rowHeights.size(); ++position)
        if (rowHeights[position] >= rowHeight)
            return (int) position;

    return (int) rowHeights.size() - 1;
}

void PreferencesEditComponent::setUpControls()
{
    const std::pair<juce::GroupComponent*, const char*> groups[] = {
        { &portGroup, "PreferencesDialogGroupMidiPort" },
        { &otherGroup, "PreferencesDialogGroupOther" },
    };

    for (const auto& [group, key] : groups)
    {
        group->setText (text (key));
        group->setColour (juce::GroupComponent::textColourId, juce::Colours::black);
        group->setColour (juce::GroupComponent::outlineColourId, juce::Colour (0xffa0a0a0));
        addAndMakeVisible (*group);
    }

    const std::pair<juce::ToggleButton*, const char*> toggles[] = {
        { &manualPorts, "PreferencesDialogMidiPortManualSetting" },
        { &autoReceive, "PreferencesDialogAutoReceive" },
        { &writeWarning, "PreferencesDialogWarningBeforeWriting" },
    };

    for (const auto& [toggle, key] : toggles)
    {
        toggle->setButtonText (text (key));
        toggle->addListener (this);
        addAndMakeVisible (*toggle);
    }

    const std::pair<juce::Label*, const char*> labels[] = {
        { &inputLabel, "PreferencesDialogMidiInPort" },
        { &outputLabel, "PreferencesDialogMidiOutPort" },
        { &listSizeLabel, "PreferencesDialogFontSize" },
        { &listSizeValue, nullptr },
    };

    // listSizeValue has no text key: its number comes from updateListSizeValue.
    for (const auto& [label, key] : labels)
    {
        if (key != nullptr)
            label->setText (text (key), juce::dontSendNotification);

        label->setColour (juce::Label::textColourId, juce::Colours::black);
        label->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
        addAndMakeVisible (*label);
    }

    for (auto* box : { &inputPortBox, &outputPortBox })
        addAndMakeVisible (*box);

    listSizeSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    listSizeSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    // The slider moves over table positions, not heights: five entries give 0 to 4 in steps of 1.
    listSizeSlider.setRange (0.0, (double) rowHeights.size() - 1.0, 1.0);
    listSizeSlider.addListener (this);
    addAndMakeVisible (listSizeSlider);

    okButton.setButtonText (text ("CommonOK"));
    cancelButton.setButtonText (text ("CommonCancel"));

    for (auto* button : { &okButton, &cancelButton })
    {
        button->addListener (this);
        addAndMakeVisible (*button);
    }

    portGroup.setBounds (portGroupBounds);
    manualPorts.setBounds (manualPortsBounds);
    inputLabel.setBounds (inputLabelBounds);
    inputPortBox.setBounds (inputBoxBounds);
    outputLabel.setBounds (outputLabelBounds);
    outputPortBox.setBounds (outputBoxBounds);
    otherGroup.setBounds (otherGroupBounds);
    autoReceive.setBounds (autoReceiveBounds);
    writeWarning.setBounds (writeWarningBounds);
    listSizeLabel.setBounds (listSizeLabelBounds);
    listSizeSlider.setBounds (listSizeSliderBounds);
    listSizeValue.setBounds (listSizeValueBounds);
    okButton.setBounds (okBounds);
    cancelButton.setBounds (cancelBounds);
}

// The controls are set without notifications, so no listener runs and the two update calls at the
// end have to bring the box enablement and the size number into line.
void PreferencesEditComponent::showPreferences()
{
    const auto& values = preferences();

    // The toggle means the opposite of the stored value: automatic scan on shows it unticked.
    // confirm inverts it again.
    manualPorts.setToggleState (! values.getBool (Keys::midiPortAutoScan, true), juce::dontSendNotification);
    autoReceive.setToggleState (values.getBool (Keys::autoReceive, true), juce::dontSendNotification);
    writeWarning.setToggleState (values.getBool (Keys::warnBeforeWriting, true), juce::dontSendNotification);
    listSizeSlider.setValue (getSliderPositionFor (rowHeightAtOpening), juce::dontSendNotification);

    fillPortBox (inputPortBox, inputNames, values.getString (Keys::midiInPort, {}));
    fillPortBox (outputPortBox, outputNames, values.getString (Keys::midiOutPort, {}));

    updatePortBoxesEnablement();
    updateListSizeValue();
}

// The chosen names must be read before the lists are replaced, because an item id only has meaning
// with the list it was made from. With "B" chosen in { A, B } the id is 2; if the new list is { B
// }, the name is found again at index 0 and gets id 1. A chosen port that has gone leaves its box
// without a selection.
void PreferencesEditComponent::setPortNames (const juce::StringArray& inputPortNames, const juce::StringArray& outputPortNames)
{
    const auto chosenInput = getSelectedName (inputPortBox, inputNames);
    const auto chosenOutput = getSelectedName (outputPortBox, outputNames);
    inputNames = inputPortNames;
    outputNames = outputPortNames;

    inputPortBox.clear (juce::dontSendNotification);
    outputPortBox.clear (juce::dontSendNotification);
    fillPortBox (inputPortBox, inputNames, chosenInput);
    fillPortBox (outputPortBox, outputNames, chosenOutput);
}

void PreferencesEditComponent::fillPortBox (juce::ComboBox& box, const juce::StringArray& names, const juce::String& selectedName)
{
    // Item ids are port index + 1, so that a port keeps its index even when a
    // port before it has no name.
    for (int index = 0; index < names.size(); ++index)
        if (names[index].isNotEmpty())
            box.addItem (names[index], index + 1);

    // indexOf gives the first match, so of two ports with the same name the first is selected. An
    // empty name is ruled out below, as it would match an unnamed port that has no item in the
    // box.
    const auto selectedIndex = names.indexOf (selectedName);

    if (selectedName.isNotEmpty() && selectedIndex >= 0)
        box.setSelectedId (selectedIndex + 1, juce::dontSendNotification);
}

juce::String PreferencesEditComponent::getSelectedName (const juce::ComboBox& box, const juce::StringArray& names)
{
    // The id is 0 when nothing is selected, which is why ids start at 1; the result is then an
    // empty name.
    const auto id = box.getSelectedId();
    return id > 0 ? names[id - 1] : juce::String();
}

void PreferencesEditComponent::updatePortBoxesEnablement()
{
    const auto manual = manualPorts.getToggleState();
    inputPortBox.setEnabled (manual);
    outputPortBox.setEnabled (manual);
}

void PreferencesEditComponent::updateListSizeValue()
{
    // Shown counting from 1: position 0 reads "1" and position 4 reads "5".
    listSizeValue.setText (juce::String ((int) listSizeSlider.getValue() + 1), juce::dontSendNotification);
}

void PreferencesEditComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
}

bool PreferencesEditComponent::keyPressed (const juce::KeyPress& key)
{
    // Return with a modifier is not consumed and goes on to the parent components.
    if (key.isKeyCode (juce::KeyPress::returnKey) && ! key.getModifiers().isAnyModifierKeyDown())
    {
        confirm();
        return true;
    }

    return false;
}

void PreferencesEditComponent::buttonClicked (juce::Button* button)
{
    // The other two toggles also report here, but need no action: confirm reads their state.
    if (button == &manualPorts)
        updatePortBoxesEnablement();
    else if (button == &okButton)
        confirm();
    else if (button == &cancelButton)
        cancel();
}

void PreferencesEditComponent::sliderValueChanged (juce::Slider*)
{
    updateListSizeValue();
}

// Writes to the preferences in memory only; saving and applying them is left to the code that ran
// the dialog, which acts on okResult.
void PreferencesEditComponent::confirm()
{
    auto& values = preferences();
    values.setBool (Keys::warnBeforeWriting, writeWarning.getToggleState());
    values.setBool (Keys::autoReceive, autoReceive.getToggleState());
    values.setBool (Keys::midiPortAutoScan, ! manualPorts.getToggleState());
    // The names are stored even when the boxes are disabled, so a manual choice survives a period
    // of automatic scan. A box without a selection stores an empty name.
    values.setString (Keys::midiInPort, getSelectedName (inputPortBox, inputNames));
    values.setString (Keys::midiOutPort, getSelectedName (outputPortBox, outputNames));
    // Stores a table height even if the slider was not moved: an opening height of 27 was shown as
    // position 2 and becomes 30.
    values.setInt (Keys::programListHeight, rowHeights[(size_t) juce::jlimit (0, (int) rowHeights.size() - 1, (int) listSizeSlider.getValue())]);

    ui::ModalDialogWindow::closeDialogOf (*this, okResult);
}

void PreferencesEditComponent::cancel()
{
    // Puts back the exact height read at opening, not the table entry nearest to it, so 27 stays
    // 27. The broadcast follows the write, so that listeners read the restored height.
    preferences().setInt (Keys::programListHeight, rowHeightAtOpening);
    application::PreferencesDataChangeBroadcaster::getInstance().trigger();

    ui::ModalDialogWindow::closeDialogOf (*this, cancelResult);
}
