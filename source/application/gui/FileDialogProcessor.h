#pragma once

#include "application/FileAccessProcessor.h"
#include "application/gui/FilePicker.h"
#include "data/library/PresetInformation.h"
#include "ui/window/ShellFileOperations.h"

#include <functional>
#include <initializer_list>
#include <iostream>
#include <optional>

namespace x48061_application
{
/** The user-facing file flows of the File menu, the command line and dropped
    files: the file dialog, the question about unsaved changes, the operation
    of FileAccessProcessor and the error alert when it fails. Keeps no state of
    its own. File dialogs and alerts are shown only while no other modal dialog
    is open; a flow that meets one does nothing. */
class FileDialogProcessor : public ShellFileOperations
{
public:
    /** The preset information for a new preset file, or nothing when the user
        cancelled or closed the dialog. */
    using PresetInformationRequest = std::function<std::optional<x48061_data::PresetInformation>()>;

    /** quitApplication ends the message loop. Without askPresetInformation,
        Make Preset File reports on the diagnostics stream that it cannot ask
        and writes nothing. */
    FileDialogProcessor (application::FilePicker& picker, std::function<void()> quitApplication,
                         PresetInformationRequest askPresetInformation = {}, std::ostream& diagnostics = std::cout);

    // The flows, one per command; each returns whether it completed.
    bool newLibrary();
    bool open();
    /** Save As when the library has no file yet. */
    bool save();
    bool saveAs();
    /** Into or from the first selected program; nothing without a selection. */
    bool loadSingleProgram();
    bool saveSingleProgram();
    /** The selected tuning slot decides: a user octave for slots 0 to 5, a
        user scale for slots 6 to 11. */
    bool loadSingleScale();
    bool saveSingleScale();
    bool importScala();
    bool importMap();
    /** A scale file, then its keyboard map. */
    bool exportScala();
    bool importPreset();
    bool makePresetFile();
    /** Replaces the library after the question about unsaved changes. */
    bool importToneDrafterFile();
    bool quit();
    /** Asks first, naming how many packs are installed. */
    bool uninstallAllPresetsAndQuit();
    /** Tells, once, that the preset index was made again from the packs. */
    void tellOfPresetIndexRepair();

    /** The question about unsaved changes (FileDiscardChecker's answer). */
    int checkDiscard() override;

    /** A library, program or tuning file whose zip entries fail their CRC-32
        is opened only when the user says so; declinedDamagedFile when the
        user said No. */
    int openLibrary (const juce::File& file) override;
    int loadProgram (const juce::File& file, int programNumber) override;
    int importPresetFile (const juce::File& file) override;

    /** The message of the code with the file's path on a second line;
        nothing for declinedDamagedFile. */
    void showReadError (int code, const juce::File& file) override;
    void showWriteError (int code, const juce::File& file);

    /** The question before a file that another program changed is replaced
        (Yes/No/Cancel): true for Yes. */
    static bool mayReplaceChanged (const juce::File& file);
    /** The question before a file with damaged entries is opened (Yes/No,
        Escape is No): true for Yes. */
    static bool mayOpenDamaged (const juce::File& file, const juce::StringArray& damaged);

    /** What a save over the library's file gives when another program had
        changed the file and the user chose to keep that file. */
    static constexpr int keptChangedFile = -1;
    /** What a read gives when the user chose not to open a damaged file. */
    static constexpr int declinedDamagedFile = -2;

private:
    /** Asks for a file within a modal dialog scope; nothing when cancelled or
        when another dialog is open. */
    std::optional<juce::File> choose (application::FilePicker::Mode mode, const char* titleKey,
                                      std::initializer_list<const char*> extensions);

    /** A dialog for one kind of file; the chosen file gets the kind's
        extension in place of its own (save dialogs and some imports). */
    std::optional<juce::File> chooseOfKind (application::FilePicker::Mode mode, const char* titleKey, const char* extension);

    /** Asks whether an existing file may be replaced. */
    static bool mayReplace (const juce::File& file);

    /** Saves the library under the file's lock, after asking when another
        program has changed the file since the library read or wrote it: a
        write result code, or keptChangedFile. */
    static int saveLibraryOver (const juce::File& file);

    /** Reads with checksums verified; when entries fail them, names them and
        reads again without the check if the user says Yes. */
    static int readAskingAboutChecksums (const juce::File& file, const std::function<int (FileAccessProcessor)>& read);

    /** Whether a result is 0; any other result is shown in the error alert. */
    bool readSucceeded (int result, const juce::File& file);
    bool writeSucceeded (int result, const juce::File& file);

    static int firstSelectedProgram();

    application::FilePicker& picker;
    std::function<void()> quitApplication;
    PresetInformationRequest askPresetInformation;
    std::ostream& diagnostics;
};
} // namespace x48061_application
