#pragma once

#include "midi/sysex/MidiTrafficRecorder.h"
#include "ui/gui/window/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace x48061_debug
{
/** The MIDI monitor: one row per message that passed the MIDI ports while it
    exists (time, direction, port, what the message is, its bytes), newest at
    the bottom, following new messages while the view is at the bottom. Clear
    forgets them; "Save log..." writes them to a text file. */
class MidiMonitorComponent : public juce::Component, private juce::ListBoxModel, private juce::Button::Listener
{
public:
    static constexpr int defaultWidth = 960;
    static constexpr int defaultHeight = 480;
    static constexpr int rowHeight = 18;

    explicit MidiMonitorComponent (size_t capacity = midi::MidiTrafficRecorder::defaultCapacity);
    ~MidiMonitorComponent() override;

    /** Asks for the file the log goes to; an empty file cancels. By default a
        native save dialog; tests put their own answer here. */
    std::function<juce::File()> chooseLogFile;

    /** The log as its file holds it: a heading, then one line per message. */
    juce::String getLogText() const;

    /** Writes the log to the chosen file; false (after the error message) when
        it could not be written, and when no file was chosen. */
    bool saveLog();

    int getNumRows() override;
    midi::MidiTrafficRecorder& getRecorder() noexcept { return recorder; }
    juce::ListBox& getList() noexcept { return list; }
    juce::TextButton& getClearButton() noexcept { return clearButton; }
    juce::TextButton& getSaveButton() noexcept { return saveButton; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool selected) override;
    void buttonClicked (juce::Button*) override;
    void trafficChanged();
    void updateSummary();
    static juce::File chooseWithDialog();

    midi::MidiTrafficRecorder recorder;
    x48061_ui::DefaultLookAndFeel lookAndFeel;
    juce::Font rowFont;
    juce::ListBox list;
    juce::Label summary;
    juce::TextButton clearButton;
    juce::TextButton saveButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiMonitorComponent)
};
} // namespace x48061_debug
