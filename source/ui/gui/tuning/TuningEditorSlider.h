#pragma once

#include "data/library/ListenerHolder.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace TuningEditor
{
/** The note and cent controls of the tuning editor: a framework slider whose
    linear-bar-vertical style shows and takes note names ("C 4", "C#4", or
    " C ", "+C#" for the semitone offsets of a user octave), and whose linear
    styles let a plain click on the text box open it for typing. A typed text
    that fails the editor's input filter is discarded; an accepted one is set
    between a drag start and a drag end, like a short drag. While it is not
    interactive, the mouse does nothing to it. */
class Slider : public juce::Slider
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void sliderValueChanged (Slider* slider) = 0;
        virtual void sliderDragStarted (Slider*) {}
        virtual void sliderDragEnded (Slider*) {}
    };

    Slider();

    void addListener (Listener* listener) { listeners.addListener (listener); }
    void removeListener (Listener* listener) { listeners.removeListener (listener); }

    /** Note values are offsets of an octave tuning (-12 to 23) rather than
        MIDI note numbers. */
    void setRelativeNotes (bool relative);
    bool isRelativeNotes() const noexcept { return relativeNotes; }

    void setInteractive (bool shouldBeInteractive) noexcept { interactive = shouldBeInteractive; }
    bool isInteractive() const noexcept { return interactive; }

    /** Note names are bound to the linear-bar-vertical style. */
    bool showsNotes() const noexcept { return getSliderStyle() == LinearBarVertical; }

    double getValueFromText (const juce::String& text) override;
    double getNoteValueFromText (const juce::String& text) const;
    juce::String getTextFromValue (double value) override;
    juce::String getNoteTextFromValue (double value) const;
    double snapValue (double attemptedValue, DragMode) override { return attemptedValue; }

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void lookAndFeelChanged() override;

private:
    void valueChanged() override;
    void startedDragging() override;
    void stoppedDragging() override;
    juce::Label* findTextBox() const;

    // The project's holder, not juce::ListenerList: GCC 12 takes the latter's
    // iterator bookkeeping for a dangling pointer in Release builds.
    ListenerHolder<Listener> listeners;
    bool relativeNotes = false;
    bool interactive = true;
    bool pressed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Slider)
};
} // namespace TuningEditor
