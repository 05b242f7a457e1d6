#pragma once

#include "GuiTestSupport.h"
#include "ScriptedFilePicker.h"

#include "application/PreferencesTestFolder.h"
#include "application/gui/ApplicationMenuManager.h"
#include "application/gui/FileDialogProcessor.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "data/status/DataEditStatus.h"
#include "data/status/LastSavedFileStatus.h"
#include "data/status/SelectedProgramStatus.h"
#include "data/status/SelectedTuningSlot.h"
#include "file/presets/PresetFileManager.h"
#include "file/scala/ScalaState.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"
#include "ui/window/ModalDialogState.h"
#include "ui/gui/dialogs/AlertDialogComponent.h"
#include "ui/gui/window/MainAppWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace test
{
/** Answers the message dialogs that a flow shows, one after the other: each
    must have the expected title and message, and gets the expected button
    clicked (1 Yes or OK, 2 No, 3 Cancel). A dialog beyond the script, or one
    left open, fails the test and is closed. */
class DialogScript : private juce::Timer
{
public:
    struct Answer
    {
        juce::String title;
        juce::String message;
        int button;
    };

    explicit DialogScript (std::vector<Answer> answers);
    ~DialogScript() override;

    /** Whether every scripted dialog has been shown and answered. */
    bool isDone() const noexcept { return next == answers.size(); }

private:
    void timerCallback() override;

    std::vector<Answer> answers;
    size_t next = 0;
    juce::Component::SafePointer<juce::Component> answered;
    juce::uint32 answeredAt = 0;
};

/** The file flows as the application runs them: a fresh library, a real
    main window whose title follows the library's file and modified mark, the
    real commands, and file dialogs answered by a scripted picker. Files live
    in a temporary folder, the installed preset packs in the test's own
    application-data folder. */
class FileFlowsFixture : public ::testing::Test
{
protected:
    FileFlowsFixture() { resetState(); }

    ~FileFlowsFixture() override
    {
        window.reset();
        resetState();
        deliverPendingMessages();
    }

    static x48061_data::LibraryData& library() { return x48061_data::DataCenter::getInstance().getLibrary(); }
    static application::ApplicationUndoManager& undoManager() { return application::ApplicationUndoManager::getInstance(); }
    static bool isModified() { return application::DataEditStatus::getInstance().isModified(); }
    static juce::String lastSavedFile() { return application::LastSavedFileStatus::getInstance().getLastSavedFile(); }

    /** A change to the library as the user makes them: one undo step that
        marks the library modified. */
    static void renameProgram (int index, const juce::String& name);

    /** The main window, connected to the real commands and these flows. */
    MainAppWindow& openWindow();

    /** Whether the window's title becomes "tessarine Patchbook - " + text. */
    bool titleBecomes (const juce::String& text);

    /** The question about unsaved changes, answered with a button. */
    static DialogScript::Answer discardQuestion (int button) { return { "Confirm", "Do you want to save the changes?", button }; }

    /** The question before all preset packs are uninstalled, naming how
        many there are, answered with a button (1 OK, 3 Cancel). */
    static DialogScript::Answer uninstallQuestion (int packs, int button)
    {
        return { "Uninstall all presets",
                 "Installed preset packs: " + juce::String (packs) + " (the factory preset pack included).\nDelete them all and quit?",
                 button };
    }

    /** The error alert with this message, answered with OK. */
    static DialogScript::Answer errorAlert (const juce::String& message) { return { "Error", message, 1 }; }

    /** The error alert of a file: the message, then the file's path in
        quotes on a line of its own. */
    static DialogScript::Answer fileErrorAlert (const juce::String& message, const juce::File& file)
    {
        return errorAlert (message + "\n\"" + file.getFullPathName() + "\"");
    }

    juce::File writeLibraryFile (const juce::String& name, const juce::String& firstProgramName) const;

    PreferencesTestFolder preferences;
    ScopedInterfaceLanguage language { "en_US.UTF-8" };
    TemporaryFolder folder;
    ScriptedFilePicker picker;
    int quitRequests = 0;
    std::optional<x48061_data::PresetInformation> presetInformation;
    std::ostringstream diagnostics;
    x48061_application::FileDialogProcessor flows { picker, [this] { ++quitRequests; }, [this] { return presetInformation; }, diagnostics };
    std::unique_ptr<MainAppWindow> window;

private:
    static void resetState();
};
} // namespace test
