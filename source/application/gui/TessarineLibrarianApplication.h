#pragma once

#include "application/ApplicationStartupProcess.h"
#include "application/HandedOverCommandLines.h"
#include "application/LibraryRecoveryKeeper.h"
#include "application/PreferencesWriteWarningSetting.h"
#include "application/SingleInstanceChannel.h"
#include "application/TerminationSignalWatcher.h"
#include "application/gui/DialogCommunicationPresenter.h"
#include "application/gui/ApplicationCommandFlows.h"
#include "application/gui/NativeFilePicker.h"
#include "application/gui/StartupScanListener.h"
#include "application/gui/TerminationRequestFlow.h"
#include "midi/virtualsynth/VirtualSynthesizerSession.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <future>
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
    /** Connects the other subsystems to start-up, the command line, quitting
        and shutdown. */
    x48061_application::ApplicationHooks makeApplicationHooks();

    /** The flows of the application's commands that belong to this object. */
    x48061_menu::ApplicationCommandFlows makeCommandFlows();

    /** The file flows, held by the hooks as the shell's file operations. */
    x48061_application::FileDialogProcessor& getFileDialogs();

    /** Starts the virtual synthesizer when the options ask for it; false (with
        the message on the standard error) when its memory or log file cannot
        be used. */
    bool startVirtualSynthesizer (const x48061_midi::VirtualSynthesizerOptions& options);
    void endVirtualSynthesizer();
    /** When start-up will install the factory preset pack (no pack is
        installed yet), starts installing it on a thread of its own, so that
        the file work is done while the desktop is set up; start-up's install
        step waits for it. */
    void startInstallingFactoryPack();

    /** A quit that the user chose (after the question about unsaved
        changes): the recovery copy goes. */
    void quitCleanly();

    /** The end that SIGTERM and SIGHUP ask for: the recovery copy keeps
        unsaved changes, and the run ends with status 0. */
    void quitKeepingRecoveryCopy();

    /** Ends the program with status 2 before start-up has begun. */
    void endWithCommandLineError();

    /** The command line with relative file paths made absolute, so that the
        running instance finds the files whatever its working folder. */
    juce::String getCommandLineForRunningInstance() const;

    x48061_application::DialogCommunicationPresenter communicationPresenter;
    x48061_preferences::PreferencesWriteWarningSetting writeWarningSetting;
    application::NativeFilePicker filePicker;
    x48061_application::ApplicationStartupProcess startup;
    std::unique_ptr<x48061_application::StartupScanListener> scanListener;
    std::unique_ptr<x48061_midi::VirtualSynthesizerSession> virtualSynthesizer;
    std::unique_ptr<application::SingleInstanceChannel> instanceChannel;
    /** Command lines of later starts, kept while a modal dialog is open. */
    std::unique_ptr<x48061_application::HandedOverCommandLines> handedOverCommandLines;
    std::unique_ptr<x48061_application::LibraryRecoveryKeeper> recoveryKeeper;
    x48061_application::TerminationRequestFlow terminationFlow { [this] { quitKeepingRecoveryCopy(); } };
    std::unique_ptr<application::TerminationSignalWatcher> terminationWatcher;
    std::future<void> factoryPackInstalling;
};
