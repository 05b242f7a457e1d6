#pragma once

#include "application/TerminationSignalWatcher.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The application object: start-up, quit and shutdown of tessarine Patchbook. */
class tessarineLibrarianApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override;
    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted (const juce::String& commandLine) override;
    void systemRequestedQuit() override;

private:
    std::unique_ptr<application::TerminationSignalWatcher> terminationWatcher;
};
