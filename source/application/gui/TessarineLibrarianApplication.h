#pragma once

#include "application/ApplicationStartupProcess.h"
#include "application/SingleInstanceChannel.h"
#include "application/TerminationSignalWatcher.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The application object: start-up, quit and shutdown of tessarine Patchbook. */
class tessarineLibrarianApplication : public juce::JUCEApplication
{
public:
    tessarineLibrarianApplication();

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override;
    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted (const juce::String& commandLine) override;
    void systemRequestedQuit() override;

private:
    /** The command line with relative file paths made absolute, so that the
        running instance finds the files whatever its working folder. */
    juce::String getCommandLineForRunningInstance() const;

    x48061_application::ApplicationStartupProcess startup;
    std::unique_ptr<application::SingleInstanceChannel> instanceChannel;
    std::unique_ptr<application::TerminationSignalWatcher> terminationWatcher;
};
