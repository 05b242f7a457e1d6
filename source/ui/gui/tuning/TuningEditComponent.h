#pragma once

#include "midi/live/KbdGuidDisplayComponentListener.h"
#include "midi/live/NoteOnOffReceiver.h"
#include "ui/window/ModalDialogStateObserver.h"
#include "ui/tuning/TuningEditModel.h"
#include "ui/gui/tuning/KbdDisplayComponent.h"
#include "ui/gui/tuning/KbdGuidDisplayComponent.h"
#include "ui/gui/tuning/KbdDisplayComponentListener.h"
#include "ui/gui/tuning/OctGuidDisplayComponent.h"
#include "ui/gui/tuning/TuningEditorSlider.h"
#include "ui/gui/tuning/TuningEditorSliderLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** The tuning editor of the MICROTUNING page (790 x 450): the slot buttons of
    the six user scales and octaves, twelve note and cent control pairs over
    the large keyboard, the keyboard guide with its octave selectors and page
    labels, the key and pitch-class indicators lit by the notes the
    synthesizer plays, and RECEIVE, WRITE, INITIALIZE and TEMPLATE. Layout
    and wiring only: what is shown and written comes from TuningEditModel. */
class TuningEditComponent : public juce::Component,
                            public KbdDisplayComponentListener,
                            private juce::AsyncUpdater,
                            public x48061_midi::KbdGuidDisplayComponentListener,
                            public TuningEditor::Slider::Listener,
                            public juce::ChangeListener,
                            public juce::KeyListener,
                            public juce::Button::Listener,
                            private ui::ModalDialogStateObserver,
                            private x48061_midi::NoteOnOffReceiver::Owner
{
public:
    static constexpr int width = 790;
    static constexpr int height = 450;
    static constexpr int numPairs = x48061_ui::TuningEditModel::numPairs;
    static constexpr int numSlotButtons = 6;
    static constexpr int numOctaves = x48061_ui::TuningEditModel::numScalePages;
    static constexpr int numKeys = 128;

    explicit TuningEditComponent (juce::ApplicationCommandManager& commandManager);
    ~TuningEditComponent() override;

    /** Follows the main window's page tabs: the page becoming current sends
        the tuning being edited and clears the key highlights. */
    void watchTabs (juce::TabbedButtonBar& tabBar);

    x48061_ui::TuningEditModel& getModel() noexcept { return model; }

    TuningEditor::Slider& getNoteControl (int pair) { return *noteControls[pair]; }
    TuningEditor::Slider& getCentControl (int pair) { return *centControls[pair]; }
    juce::TextButton& getScaleButton (int scale) { return *scaleButtons[scale]; }
    juce::TextButton& getOctaveButton (int octave) { return *octaveButtons[octave]; }
    juce::Label& getPageLabel (int page) { return *pageLabels[page]; }
    juce::TextButton& getReceiveButton() noexcept { return receiveButton; }
    juce::TextButton& getWriteButton() noexcept { return writeButton; }
    juce::TextButton& getInitializeButton() noexcept { return initializeButton; }
    juce::TextButton& getTemplateButton() noexcept { return templateButton; }
    KbdDisplayComponent& getOctaveSelector (int octave) { return *octaveSelectors[octave]; }
    KbdGuidDisplayComponent& getKeyIndicator (int note) { return *keyIndicators[note]; }
    OctGuidDisplayComponent& getPitchClassIndicator (int pitchClass) { return *pitchClassIndicators[pitchClass]; }

    /** The controls in Tab order: the scale slots, the octave slots, each
        pitch class's note then cents, then RECEIVE, WRITE, INITIALIZE and
        TEMPLATE. The arrow keys page through a scale from any of them that
        leaves the arrows unused. */
    std::vector<juce::Component*> getFocusOrder();

    /** Whether the pair shows an entry (not the last four of scale page 10). */
    bool isPairInUse (int pair) const { return pairInUse[(size_t) pair]; }

    void paint (juce::Graphics& g) override;

    void octaveSelected (int octave) override;
    void noteChanged (int noteNumber) override;
    void sliderValueChanged (TuningEditor::Slider* slider) override;
    void sliderDragStarted (TuningEditor::Slider* slider) override;
    void sliderDragEnded (TuningEditor::Slider* slider) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    bool keyPressed (const juce::KeyPress& key, juce::Component* originatingComponent) override;
    using juce::Component::keyPressed;
    void buttonClicked (juce::Button* button) override;

private:
    void handleAsyncUpdate() override;
    /** INITIALIZE is no command, so it follows the modal state itself, as the
        command buttons beside it do. */
    void modalDialogStateChanged() override;
    int getSelectedTuning() const override;
    int getDisplayedOctave() const override;

    void makeControls();
    void makeButtons (juce::ApplicationCommandManager& commandManager);
    void makeKeyboardGuide();

    void applySlotKind();
    void showPairs (const std::array<x48061_ui::TuningEditModel::PairView, numPairs>& pairs);
    void showPairInUse (int pair, bool inUse);
    void updatePageLabels();
    void updateSlotButtons();
    void clearKeyHighlights();
    void clearPitchClassHighlights();
    void writePair (TuningEditor::Slider& control, bool commit);
    int findPair (const TuningEditor::Slider& control) const;

    x48061_ui::TuningEditModel model;
    juce::Image background;
    // One for the controls over white keys, one for those over black keys:
    // each carries its text colours, so that a control takes them with its
    // look and feel instead of rebuilding its text box for each colour.
    TuningEditor::SliderLookAndFeel whiteKeySliderLookAndFeel;
    TuningEditor::SliderLookAndFeel blackKeySliderLookAndFeel;

    juce::OwnedArray<OctGuidDisplayComponent> pitchClassIndicators;
    juce::OwnedArray<TuningEditor::Slider> noteControls;
    juce::OwnedArray<TuningEditor::Slider> centControls;
    std::array<bool, numPairs> pairInUse;
    juce::OwnedArray<juce::TextButton> scaleButtons;
    juce::OwnedArray<juce::TextButton> octaveButtons;
    juce::TextButton receiveButton { "RECEIVE" };
    juce::TextButton writeButton { "WRITE" };
    juce::TextButton initializeButton { "INITIALIZE" };
    juce::TextButton templateButton { "TEMPLATE" };
    juce::OwnedArray<juce::Label> pageLabels;
    juce::OwnedArray<KbdDisplayComponent> octaveSelectors;
    juce::OwnedArray<KbdGuidDisplayComponent> keyIndicators;

    TuningEditor::Slider* draggedControl = nullptr;
    int valueAtDragStart = 0;
    juce::Component::SafePointer<juce::TabbedButtonBar> watchedTabs;

    // Last, so that it stops before the indicators it lights go.
    x48061_midi::NoteOnOffReceiver noteReceiver { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TuningEditComponent)
};
