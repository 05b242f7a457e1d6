#include "ui/gui/tuning/TuningEditComponent.h"

#include "data/status/SelectedTuningSlot.h"
#include "midi/live/MidiNoteReceiveTask.h"
#include "ui/gui/images/ApplicationImages.h"
#include "ui/tuning/TuningEntryDisplay.h"
#include "ui/window/ApplicationCommandIds.h"
#include "ui/window/ModalDialogState.h"

namespace
{
using x48061_ui::TuningEntryDisplay;

// Positions in the editor, one pair per pitch class of the shown octave.
constexpr std::array<int, 12> noteControlX { 127, 152, 191, 230, 255, 319, 344, 383, 415, 447, 486, 511 };
constexpr int noteControlWidth = 38;
constexpr int centControlWidth = 32;
constexpr int controlHeight = 18;
constexpr int centControlOffsetX = 3;
constexpr int whiteKeyNoteY = 320;
constexpr int blackKeyNoteY = 240;
constexpr int whiteKeyCentY = 288;
constexpr int blackKeyCentY = 208;
constexpr int textBoxWidth = 80;
constexpr int textBoxHeight = 20;

constexpr std::array<int, 6> slotButtonX { 113, 206, 299, 393, 486, 579 };
constexpr int scaleButtonY = 40;
constexpr int octaveButtonY = 104;
constexpr int buttonWidth = 80;
constexpr int buttonHeight = 24;
constexpr int commandButtonX = 579;
constexpr int receiveButtonY = 163;
constexpr int writeButtonY = 198;
constexpr int initializeButtonY = 286;
constexpr int templateButtonY = 325;

constexpr int guideX = 113;
constexpr int guideStep = 42;
constexpr int octaveSelectorY = 364;
constexpr int pageLabelY = 385;
constexpr int pageLabelWidth = 27;
constexpr int pageLabelHeight = 15;

const juce::Rectangle<int> pictureArea { 113, 0, 545, 349 };
const juce::Point<int> pitchClassIndicatorPosition { 113, 163 };

const juce::Colour whiteKeyText { 0xff000000 };
const juce::Colour blackKeyText { 0xffffffff };
const juce::Colour textHighlight { 0xff808080 };
const juce::Colour currentPageColour { 0xffffffff };
const juce::Colour otherPageColour { 0x80ffffff };
const juce::Colour selectedSlotColour { 0xffe0e0e0 };

bool isBlackKey (int pitchClass)
{
    return pitchClass == 1 || pitchClass == 3 || pitchClass == 6 || pitchClass == 8 || pitchClass == 10;
}

juce::String pageName (int page)
{
    return page == 0 ? juce::String ("C-1") : "C " + juce::String (page - 1);
}
} // namespace

TuningEditComponent::TuningEditComponent (juce::ApplicationCommandManager& commandManager)
{
    pairInUse.fill (true);
    setSize (width, height);
    setOpaque (true);
    setWantsKeyboardFocus (true);

    makeKeyboardGuide();
    makeControls();
    makeButtons (commandManager);

    model.onRefreshRequested = [this] { triggerAsyncUpdate(); };
    model.onScaleSlotPicked = [this] { clearKeyHighlights(); };

    noteReceiver.addListener (this);
    addKeyListener (this);
    ui::ModalDialogState::getInstance().addListener (this);
    modalDialogStateChanged();

    applySlotKind();
    showPairs (model.getPairs());
    updatePageLabels();
    updateSlotButtons();
}

TuningEditComponent::~TuningEditComponent()
{
    cancelPendingUpdate();

    if (auto* modalState = ui::ModalDialogState::getInstanceWithoutCreating())
        modalState->removeListener (this);

    removeKeyListener (this);
    noteReceiver.removeListener (this);

    if (watchedTabs != nullptr)
        watchedTabs->removeChangeListener (this);

    for (auto* control : noteControls)
        control->setLookAndFeel (nullptr);

    for (auto* control : centControls)
        control->setLookAndFeel (nullptr);
}

void TuningEditComponent::makeKeyboardGuide()
{
    // Below the controls, so that they take the clicks.
    for (int pitchClass = 0; pitchClass < numPairs; ++pitchClass)
    {
        auto* indicator = pitchClassIndicators.add (new OctGuidDisplayComponent (pitchClass));
        indicator->setTopLeftPosition (pitchClassIndicatorPosition);
        addAndMakeVisible (indicator);
    }

    for (int octave = 0; octave < numOctaves; ++octave)
    {
        auto* selector = octaveSelectors.add (new KbdDisplayComponent (octave, model));
        selector->setTopLeftPosition (guideX + guideStep * octave, octaveSelectorY);
        selector->addListener (this);
        addAndMakeVisible (selector);

        auto* label = pageLabels.add (new juce::Label ({}, pageName (octave)));
        label->setBounds (guideX + guideStep * octave, pageLabelY, pageLabelWidth, pageLabelHeight);
        label->setFont (juce::Font (12.0f));
        label->setBorderSize ({});
        label->setJustificationType (juce::Justification::centredLeft);
        label->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (label);
    }

    // Each key lies over the selector of its octave and lets clicks through to it.
    for (int note = 0; note < numKeys; ++note)
    {
        auto* indicator = keyIndicators.add (new KbdGuidDisplayComponent (note));
        indicator->setTopLeftPosition (guideX + guideStep * (note / 12), octaveSelectorY);
        addAndMakeVisible (indicator);
    }
}

void TuningEditComponent::makeControls()
{
    for (auto [lookAndFeel, textColour] : { std::pair { &whiteKeySliderLookAndFeel, whiteKeyText },
                                            std::pair { &blackKeySliderLookAndFeel, blackKeyText } })
    {
        lookAndFeel->setColour (juce::Slider::textBoxTextColourId, textColour);
        lookAndFeel->setColour (juce::Slider::textBoxOutlineColourId, textColour);
        lookAndFeel->setColour (juce::Slider::textBoxHighlightColourId, textHighlight);
        lookAndFeel->setColour (juce::Slider::textBoxBackgroundColourId, juce::Colours::transparentBlack);
    }

    for (int pair = 0; pair < numPairs; ++pair)
    {
        const auto black = isBlackKey (pair);
        const auto x = noteControlX[(size_t) pair];

        auto* note = noteControls.add (new TuningEditor::Slider());
        auto* cents = centControls.add (new TuningEditor::Slider());

        for (auto* control : { note, cents })
        {
            control->setLookAndFeel (black ? &blackKeySliderLookAndFeel : &whiteKeySliderLookAndFeel);
            control->setSliderStyle (control == note ? juce::Slider::LinearBarVertical : juce::Slider::LinearVertical);
            control->setTextBoxStyle (juce::Slider::TextBoxBelow, false, textBoxWidth, textBoxHeight);
            control->setSliderSnapsToMousePosition (false);
            control->setMouseDragSensitivity (250);
            control->setPopupDisplayEnabled (true, false, this);
            control->addListener (this);
            addAndMakeVisible (control);
        }

        cents->setRange (TuningEntryDisplay::lowestCents, TuningEntryDisplay::highestCents, 1.0);
        note->setBounds (x, black ? blackKeyNoteY : whiteKeyNoteY, noteControlWidth, controlHeight);
        cents->setBounds (x + centControlOffsetX, black ? blackKeyCentY : whiteKeyCentY, centControlWidth, controlHeight);
    }
}

void TuningEditComponent::makeButtons (juce::ApplicationCommandManager& commandManager)
{
    for (int i = 0; i < numSlotButtons; ++i)
    {
        for (auto* row : { &scaleButtons, &octaveButtons })
        {
            auto* button = row->add (new juce::TextButton (juce::String (i + 1)));
            button->setBounds (slotButtonX[(size_t) i], row == &scaleButtons ? scaleButtonY : octaveButtonY, buttonWidth, buttonHeight);
            // The shared look's translucent "on" face hardly differs from the
            // others over the page's black: the selected slot is lit instead.
            button->setColour (juce::TextButton::buttonOnColourId, selectedSlotColour);
            button->addListener (this);
            addAndMakeVisible (button);
        }
    }

    // These three go through the command manager, so that the commands'
    // enabling rules hold for them as for the menu.
    const std::pair<juce::TextButton*, int> commandButtons[] = {
        { &receiveButton, x48061_menu::CommandIds::receiveTuning },
        { &writeButton, x48061_menu::CommandIds::writeTuning },
        { &templateButton, x48061_menu::CommandIds::loadTuningTemplate },
    };

    for (const auto& [button, commandId] : commandButtons)
        button->setCommandToTrigger (&commandManager, commandId, true);

    initializeButton.addListener (this);

    receiveButton.setBounds (commandButtonX, receiveButtonY, buttonWidth, buttonHeight);
    writeButton.setBounds (commandButtonX, writeButtonY, buttonWidth, buttonHeight);
    initializeButton.setBounds (commandButtonX, initializeButtonY, buttonWidth, buttonHeight);
    templateButton.setBounds (commandButtonX, templateButtonY, buttonWidth, buttonHeight);

    for (auto* button : { &receiveButton, &writeButton, &initializeButton, &templateButton })
        addAndMakeVisible (button);
}

std::vector<juce::Component*> TuningEditComponent::getFocusOrder()
{
    std::vector<juce::Component*> order;

    for (auto* row : { &scaleButtons, &octaveButtons })
        order.insert (order.end(), row->begin(), row->end());

    for (int pair = 0; pair < numPairs; ++pair)
    {
        order.push_back (noteControls[pair]);
        order.push_back (centControls[pair]);
    }

    order.insert (order.end(), { &receiveButton, &writeButton, &initializeButton, &templateButton });
    return order;
}

void TuningEditComponent::watchTabs (juce::TabbedButtonBar& tabBar)
{
    if (watchedTabs != nullptr)
        watchedTabs->removeChangeListener (this);

    watchedTabs = &tabBar;
    tabBar.addChangeListener (this);
}

void TuningEditComponent::paint (juce::Graphics& g)
{
    // Decoded when the page is first drawn, as the page's own background.
    if (background.isNull())
        background = ui::ApplicationImages::getTuningEditorBackground();

    g.fillAll (juce::Colours::black);
    g.drawImageWithin (background, pictureArea.getX(), pictureArea.getY(), pictureArea.getWidth(), pictureArea.getHeight(),
                       juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize);
}

//==============================================================================
void TuningEditComponent::handleAsyncUpdate()
{
    applySlotKind();
    showPairs (model.refresh());
    updatePageLabels();
    updateSlotButtons();

    for (auto* selector : octaveSelectors)
        selector->repaint();
}

void TuningEditComponent::modalDialogStateChanged()
{
    initializeButton.setEnabled (! ui::ModalDialogState::getInstance().isOpen());
}

void TuningEditComponent::applySlotKind()
{
    const auto octave = model.isOctaveSelected();
    const auto kind = model.getKind();

    for (auto* control : noteControls)
    {
        control->setRelativeNotes (octave);
        control->setRange (TuningEntryDisplay::getLowestNote (kind), TuningEntryDisplay::getHighestNote (kind), 1.0);
    }
}

void TuningEditComponent::showPairs (const std::array<x48061_ui::TuningEditModel::PairView, numPairs>& pairs)
{
    for (int pair = 0; pair < numPairs; ++pair)
    {
        const auto& view = pairs[(size_t) pair];
        showPairInUse (pair, view.inUse);
        noteControls[pair]->setValue (view.inUse ? view.value.note : 0, juce::dontSendNotification);
        centControls[pair]->setValue (view.inUse ? view.value.cents : 0, juce::dontSendNotification);
    }
}

void TuningEditComponent::showPairInUse (int pair, bool inUse)
{
    // The four pairs beyond note 127 show nothing and take no input.
    pairInUse[(size_t) pair] = inUse;

    for (auto* control : { noteControls[pair], centControls[pair] })
    {
        // A pair in use shows its look and feel's colours.
        for (const auto colourId : { juce::Slider::textBoxTextColourId, juce::Slider::textBoxOutlineColourId })
        {
            if (inUse)
                control->removeColour (colourId);
            else
                control->setColour (colourId, juce::Colours::transparentBlack);
        }

        control->setInteractive (inUse);
        control->setTextBoxIsEditable (inUse);
    }
}

void TuningEditComponent::updatePageLabels()
{
    const auto octave = model.isOctaveSelected();

    for (int page = 0; page < pageLabels.size(); ++page)
        pageLabels[page]->setColour (juce::Label::textColourId,
                                     ! octave && page == model.getScalePage() ? currentPageColour : otherPageColour);
}

void TuningEditComponent::updateSlotButtons()
{
    const auto slot = model.getSelectedTuningSlot();

    for (int i = 0; i < numSlotButtons; ++i)
    {
        octaveButtons[i]->setToggleState (slot == i, juce::dontSendNotification);
        scaleButtons[i]->setToggleState (slot == x48061_data::SelectedTuningSlot::firstScaleSlot + i, juce::dontSendNotification);
    }
}

void TuningEditComponent::clearKeyHighlights()
{
    x48061_midi::MidiNoteReceiveTask::clearKeyStates();

    for (auto* indicator : keyIndicators)
        indicator->repaint();

    clearPitchClassHighlights();
}

void TuningEditComponent::clearPitchClassHighlights()
{
    x48061_midi::MidiNoteReceiveTask::clearPitchClassStates();

    for (auto* indicator : pitchClassIndicators)
        indicator->repaint();
}

//==============================================================================
void TuningEditComponent::octaveSelected (int)
{
    for (auto* selector : octaveSelectors)
        selector->repaint();

    applySlotKind();
    showPairs (model.getPairs());
    updatePageLabels();

    if (! model.isOctaveSelected())
        clearPitchClassHighlights();
}

void TuningEditComponent::noteChanged (int noteNumber)
{
    if (noteNumber < 0 || noteNumber >= numKeys)
        return;

    pitchClassIndicators[noteNumber % numPairs]->repaint();
    keyIndicators[noteNumber]->repaint();
}

int TuningEditComponent::getSelectedTuning() const
{
    return model.getSelectedTuningSlot();
}

int TuningEditComponent::getDisplayedOctave() const
{
    return model.getScalePage();
}

//==============================================================================
int TuningEditComponent::findPair (const TuningEditor::Slider& control) const
{
    for (int pair = 0; pair < numPairs; ++pair)
        if (noteControls[pair] == &control || centControls[pair] == &control)
            return pair;

    return -1;
}

void TuningEditComponent::writePair (TuningEditor::Slider& control, bool commit)
{
    const auto pair = findPair (control);

    if (pair < 0)
        return;

    const auto note = (int) noteControls[pair]->getValue();
    const auto cents = (int) centControls[pair]->getValue();

    if (&control == centControls[pair])
        model.centsChanged (pair, cents, note, commit);
    else
        model.noteChanged (pair, note, cents, commit);
}

void TuningEditComponent::sliderDragStarted (TuningEditor::Slider* slider)
{
    draggedControl = slider;
    valueAtDragStart = (int) slider->getValue();
}

void TuningEditComponent::sliderValueChanged (TuningEditor::Slider* slider)
{
    // Values reach the tuning only from the user's drags and typing.
    if (slider == draggedControl)
        writePair (*slider, false);
}

void TuningEditComponent::sliderDragEnded (TuningEditor::Slider* slider)
{
    if (slider != draggedControl)
        return;

    draggedControl = nullptr;

    if ((int) slider->getValue() != valueAtDragStart)
        writePair (*slider, true);

    model.dragEnded();
}

//==============================================================================
void TuningEditComponent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto* tabBar = dynamic_cast<juce::TabbedButtonBar*> (source);
    auto* tabs = tabBar != nullptr ? dynamic_cast<juce::TabbedComponent*> (tabBar->getParentComponent()) : nullptr;

    if (tabs == nullptr || tabs->getCurrentContentComponent() != getParentComponent())
        return;

    model.microtuningPageActivated();
    clearKeyHighlights();
}

bool TuningEditComponent::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    const auto modifiers = key.getModifiers();

    if (model.isOctaveSelected() || ! isShowing() || modifiers.isShiftDown() || modifiers.isCtrlDown() || modifiers.isAltDown())
        return false;

    if (key.getKeyCode() == juce::KeyPress::leftKey)
        model.showPreviousPage();
    else if (key.getKeyCode() == juce::KeyPress::rightKey)
        model.showNextPage();
    else
        return false;

    // Another octave is shown: its pitch classes light from now on.
    clearPitchClassHighlights();
    return true;
}

void TuningEditComponent::buttonClicked (juce::Button* button)
{
    if (button == &initializeButton)
    {
        model.initialiseTuning();
        return;
    }

    for (int i = 0; i < numSlotButtons; ++i)
    {
        if (button == octaveButtons[i])
            model.pickSlot (i);
        else if (button == scaleButtons[i])
            model.pickSlot (x48061_data::SelectedTuningSlot::firstScaleSlot + i);
    }
}
