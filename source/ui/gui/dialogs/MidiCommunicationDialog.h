#pragma once

#include "midi/engine/MidiCommunicationSession.h"
#include "ui/gui/window/DefaultLookAndFeel.h"
#include "ui/gui/dialogs/ProgressBarComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace midi
{
/** The content of the communication window: status and detail message and
    progress of one process, Cancel while the process allows it, and OK once a
    failure is known. After a failure or a cancel a line a sentence under the
    status says which record failed and what state things are in; the window
    grows by those lines. It opens the ports and starts the process when asked to
    begin; on success it closes its window by itself. Message thread only. */
class MidiCommunicationDialog : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int width = 460;
    static constexpr int heightWithoutDetail = 150;
    static constexpr int heightWithDetail = 193;
    static constexpr int left = 20;
    static constexpr int innerWidth = 420;
    static constexpr int progressTopWithoutDetail = 64;
    static constexpr int progressTopWithDetail = 114;
    static constexpr int buttonLeft = 352;
    static constexpr int buttonWidth = 88;
    static constexpr int buttonHeight = 24;
    static constexpr int recordTop = 58;
    static constexpr int recordLineHeight = 20;
    static constexpr int recordGap = 6;

    /** How far the record lines push the detail, the bar and the buttons down
        (and how much taller the window is): 0 without them. */
    static int getRecordShift (int recordLines) noexcept { return recordLines > 0 ? recordLines * recordLineHeight + recordGap : 0; }

    /** The window result when the process succeeded, and in every other case. */
    static constexpr int succeededResult = 0;
    static constexpr int failedResult = 1;

    explicit MidiCommunicationDialog (MidiCommunicationProcess& processToShow);
    ~MidiCommunicationDialog() override;

    /** Opens the ports and starts the communication thread, once; a port
        failure is shown at once. */
    void begin();

    bool isSucceeded() const noexcept { return session.isSucceeded(); }
    bool isFinished() const noexcept { return session.isFinished(); }

    const juce::Label& getStatusLabel() const noexcept { return statusLabel; }
    const juce::TextEditor& getDetailEditor() const noexcept { return detailEditor; }
    const juce::Label& getRecordLabel() const noexcept { return recordLabel; }
    /** The number of record lines shown; 0 while the label is hidden. */
    int getNumRecordLines() const noexcept;
    const juce::ProgressBar& getProgressBar() const noexcept { return progressBar; }
    double getProgress() const noexcept { return progress; }
    juce::TextButton& getCancelButton() noexcept { return cancelButton; }
    juce::TextButton& getCloseButton() noexcept { return closeButton; }

    void resized() override;
    void buttonClicked (juce::Button*) override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    void showProcessState();
    void showOutcome();
    void showPortFailure();
    void offerOk();
    void fitHeight();
    void closeWindow (int result);

    MidiCommunicationProcess& process;
    MidiCommunicationSession session;
    x48061_ui::DefaultLookAndFeel lookAndFeel;
    double progress = 0.0;

    juce::Label statusLabel { "StatusMessage" };
    juce::TextEditor detailEditor { "DetailMessage" };
    juce::Label recordLabel { "RecordMessage" };
    ui::ProgressBarComponent progressBar { progress };
    juce::TextButton cancelButton { "CancelButton" };
    juce::TextButton closeButton { "Button" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiCommunicationDialog)
};
} // namespace midi
