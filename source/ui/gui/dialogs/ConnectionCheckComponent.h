#pragma once

#include "midi/discovery/ConnectionCheck.h"
#include "ui/gui/window/DefaultLookAndFeel.h"
#include "ui/gui/dialogs/ProgressBarComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The content of the "Check Connection" window: it runs the connection check
    from begin() (the exchanges on a worker thread, so the window stays live), shows each step's verdict, detail and advice as they come, and
    offers "Copy report" (the plain-text report to the clipboard) and Close.
    Return and Escape close it; closing while the check runs stops the check
    and closes once it has stopped. */
class ConnectionCheckComponent : public juce::Component, private juce::Button::Listener
{
public:
    ConnectionCheckComponent();
    ~ConnectionCheckComponent() override;

    static constexpr int width = 660;
    static constexpr int height = 620;

    /** Starts the check; once only. */
    void begin();

    bool isCheckFinished() const noexcept { return check.isFinished(); }
    /** The plain-text report of what is known so far. */
    juce::String getReportText() const;

    juce::TextEditor& getReportEditor() noexcept { return reportEditor; }
    juce::TextButton& getCopyButton() noexcept { return copyButton; }
    juce::TextButton& getCloseButton() noexcept { return closeButton; }
    const juce::Label& getStatusLabel() const noexcept { return statusLabel; }

    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;

private:
    void buttonClicked (juce::Button* button) override;
    void showState();
    void close();

    x48061_ui::DefaultLookAndFeel lookAndFeel;
    x48061_midi::ConnectionCheck check;
    double progress = 0.0;
    bool closeRequested = false;

    juce::Label introLabel;
    juce::TextEditor reportEditor;
    juce::Label statusLabel;
    ui::ProgressBarComponent progressBar { progress };
    juce::TextButton copyButton;
    juce::TextButton closeButton;

    JUCE_DECLARE_NON_COPYABLE (ConnectionCheckComponent)
};
