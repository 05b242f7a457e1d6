/*
 * Runs each file command as a chain that stops at the first refusal: the question about unsaved
 * changes where the command needs it, the file dialog, the work in FileAccessProcessor, and an
 * alert if that failed. The operations give integer codes, which readSucceeded and writeSucceeded
 * turn into the bool that a flow returns. Two negative codes of this class stand for a user's
 * refusal and travel the same way, but raise no alert. The dialogs share one modal state, so each
 * must have released it before the next can open.
 */
#include "application/gui/FileDialogProcessor.h"

#include "application/FileAccessProcessor.h"
#include "application/LibraryFileSnapshot.h"
#include "application/gui/FileDiscardChecker.h"
#include "data/text/CBWXResource.h"
#include "data/status/LastSavedFileStatus.h"
#include "data/status/SelectedProgramStatus.h"
#include "data/status/SelectedTuningSlot.h"
#include "file/io/FileErrorMessages.h"
#include "file/io/FileExtensionChecker.h"
#include "file/io/FileLock.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileNames.h"
#include "file/presets/PresetFileManager.h"
#include "file/zip/ZipLibraryFileReader.h"
#include "ui/window/ModalDialogScope.h"
#include "ui/gui/dialogs/AlertDialog.h"
#include "ui/gui/dialogs/AlertDialogComponent.h"

namespace x48061_application
{
namespace
{
using Names = x48061_file::LibraryFileNames;
using Mode = application::FilePicker::Mode;

constexpr const char* scalaExtension = ".scl";
constexpr const char* keyboardMapExtension = ".kbm";

juce::String text (const char* key)
{
    return CBWXResource::getInstance().getText (key);
}

/** The user tuning of the selected tuning slot: an octave for slots 0 to 5,
    otherwise a scale (slots 6 to 11; the readers handle any other number). */
struct SelectedTuning
{
    // The slot is read once, here. A flow that builds this before its file dialog keeps title,
    // extension and index in agreement even if the selection changes while the dialog is open.
    SelectedTuning()
    {
        const auto& slot = x48061_data::SelectedTuningSlot::getInstance();
        isOctave = slot.isOctaveSlot();
        // Scales are numbered from the first scale slot: slot 3 is octave 3, while slot 8 is scale
        // 2, as the scales start at slot 6.
        index = isOctave ? slot.getSlot() : slot.getSlot() - x48061_data::SelectedTuningSlot::firstScaleSlot;
    }

    const char* pick (const char* octaveText, const char* scaleText) const { return isOctave ? octaveText : scaleText; }

    bool isOctave;
    int index;
};
} // namespace

// The picker and the stream are held by reference and must outlive this object. The quit function
// must be callable, as it is called without a check; the preset information request may be empty.
FileDialogProcessor::FileDialogProcessor (application::FilePicker& pickerToUse, std::function<void()> quit,
                                          PresetInformationRequest presetInformation, std::ostream& diagnosticStream)
    : picker (pickerToUse),
      quitApplication (std::move (quit)),
      askPresetInformation (std::move (presetInformation)),
      diagnostics (diagnosticStream)
{
}

bool FileDialogProcessor::newLibrary()
{
    // Any answer but goOn ends the command before the library is touched.
    if (checkDiscard() != application::FileDiscardChecker::goOn)
        return false;

    FileAccessProcessor().newLibrary();
    return true;
}

bool FileDialogProcessor::open()
{
    // Unsaved changes are given up only once a file has been chosen and read.
    if (checkDiscard() != application::FileDiscardChecker::goOn)
        return false;

    // The file is used exactly as picked: choose, unlike chooseOfKind, leaves its extension alone.
    const auto file = choose (Mode::open, "FileOpenLibraryTitle", { Names::libraryExtension });
    return file.has_value() && readSucceeded (openLibrary (*file), *file);
}

bool FileDialogProcessor::save()
{
    const auto path = application::LastSavedFileStatus::getInstance().getLastSavedFile();

    if (path.isEmpty())
        return saveAs();

    const juce::File file (path);
    // A plain Save takes the same guarded path as Save As, because another program may have
    // changed the file since it was last read or written.
    return writeSucceeded (saveLibraryOver (file), file);
}

bool FileDialogProcessor::saveAs()
{
    const auto file = chooseOfKind (Mode::save, "FileSaveLibraryTitle", Names::libraryExtension);
    return file.has_value() && writeSucceeded (saveLibraryOver (*file), *file);
}

int FileDialogProcessor::saveLibraryOver (const juce::File& file)
{
    // The lock that patchbook holds from its read to its rename: while it is
    // held, a command is about to replace the file with its own change.
    const file::FileLock lock (file, file::FileLock::Wait::never);

    // The lock is not waited for. If another process holds it, the save fails at once as a file
    // that cannot be opened, and nothing is written.
    if (! lock.isHeld())
        return x48061_file::writeErrorOpenFile;

    // This is asked with the lock already held, so a program that respects the lock cannot change
    // the file between the answer and the write.
    if (LibraryFileSnapshot::getInstance().wasChangedElsewhere (file) && ! mayReplaceChanged (file))
        return keptChangedFile;

    // The lock is released only when this function returns, so it covers the whole write.
    return FileAccessProcessor().saveLibrary (file);
}

bool FileDialogProcessor::mayReplaceChanged (const juce::File& file)
{
    const auto message = text ("FileChangedElsewhereMessage").replace ("%s", file.getFileName());
    // Only Yes lets the save go on; No and Cancel both keep the file on disk.
    return ui::AlertDialog::show (AlertDialogComponent::yesNoCancelType, text ("FileDiscardCheckTitle"), message)
        == AlertDialogComponent::button1Result;
}

bool FileDialogProcessor::loadSingleProgram()
{
    // The program is taken before the dialog: the list stays usable while a
    // native dialog is open.
    const auto program = firstSelectedProgram();

    // A negative number means that nothing is selected, so no dialog is opened.
    if (program < 0)
        return false;

    const auto file = choose (Mode::open, "FileLoadProgramTitle", { Names::programExtension });
    return file.has_value() && readSucceeded (loadProgram (*file, program), *file);
}

bool FileDialogProcessor::saveSingleProgram()
{
    const auto program = firstSelectedProgram();

    if (program < 0)
        return false;

    const auto file = chooseOfKind (Mode::save, "FileSaveProgramTitle", Names::programExtension);
    return file.has_value() && writeSucceeded (FileAccessProcessor().saveProgram (*file, program), *file);
}

bool FileDialogProcessor::loadSingleScale()
{
    const SelectedTuning tuning;

    if (tuning.isOctave)
    {
        // The four extensions share one filter. The dialog's choice keeps its own extension, since
        // replacing it would point to a different file.
        const auto file = choose (Mode::open, "FileLoadTuneOctTitle", { ".tsrntuno", ".cnrltuno", ".srvltuno", ".cnrlvxtuno" });
        return file.has_value()
            && readSucceeded (readAskingAboutChecksums (*file, [&] (FileAccessProcessor files) { return files.loadTuneOct (*file, tuning.index); }), *file);
    }

    const auto file = choose (Mode::open, "FileLoadTuneScaleTitle", { ".tsrntuns", ".cnrltuns", ".srvltuns", ".cnrlvxtuns" });
    return file.has_value()
        && readSucceeded (readAskingAboutChecksums (*file, [&] (FileAccessProcessor files) { return files.loadTuneScale (*file, tuning.index); }), *file);
}

bool FileDialogProcessor::saveSingleScale()
{
    const SelectedTuning tuning;
    // Loading accepts several extensions, but saving writes one per kind, so the chosen name is
    // given that extension.
    const auto file = chooseOfKind (Mode::save, tuning.pick ("FileSaveTuneOctTitle", "FileSaveTuneScaleTitle"),
                                    tuning.pick (Names::tuneOctExtension, Names::tuneScaleExtension));

    if (! file.has_value())
        return false;

    return writeSucceeded (tuning.isOctave ? FileAccessProcessor().saveTuneOct (*file, tuning.index)
                                           : FileAccessProcessor().saveTuneScale (*file, tuning.index),
                           *file);
}

bool FileDialogProcessor::importScala()
{
    const SelectedTuning tuning;
    // Scala files are plain text without zip entries, so there is no checksum question as there is
    // for the other tuning files.
    const auto file = choose (Mode::open, tuning.pick ("FileImportTuneOctTitle", "FileImportTuneScaleTitle"), { scalaExtension });
    return file.has_value() && readSucceeded (FileAccessProcessor().importScala (*file), *file);
}

bool FileDialogProcessor::importMap()
{
    const SelectedTuning tuning;
    const auto file = choose (Mode::open, tuning.pick ("FileImportTuneMapOctTitle", "FileImportTuneMapScaleTitle"), { keyboardMapExtension });
    return file.has_value() && readSucceeded (FileAccessProcessor().importMap (*file), *file);
}

bool FileDialogProcessor::exportScala()
{
    // The keyboard map is computed from what writing the scale stored, so the
    // scale is always written first.
    const SelectedTuning tuning;
    const auto scaleFile = chooseOfKind (Mode::save, tuning.pick ("FileExportTuneOctScalaTitle", "FileExportTuneScaleScalaTitle"), scalaExtension);

    // If the scale is cancelled or fails to write, the dialog for the map is never shown.
    if (! scaleFile.has_value() || ! writeSucceeded (FileAccessProcessor().exportScala (*scaleFile), *scaleFile))
        return false;

    const auto mapFile = chooseOfKind (Mode::save, tuning.pick ("FileExportTuneOctMapTitle", "FileExportTuneScaleMapTitle"), keyboardMapExtension);
    // Cancelling here returns false although the scale file has already been written; it stays on
    // disk.
    return mapFile.has_value() && writeSucceeded (FileAccessProcessor().exportMap (*mapFile), *mapFile);
}

bool FileDialogProcessor::importPreset()
{
    // The extension is replaced in this open dialog as well. The question about replacing a file
    // is left out, as it belongs to saving.
    const auto file = chooseOfKind (Mode::open, "FileImportPresetTitle", Names::presetExtension);
    return file.has_value() && readSucceeded (importPresetFile (*file), *file);
}

bool FileDialogProcessor::makePresetFile()
{
    // Checked before the file dialog, so the user is not asked for a name that could not be used.
    if (askPresetInformation == nullptr)
    {
        diagnostics << "The preset information dialog is not part of this build; no preset file is made" << std::endl;
        return false;
    }

    const auto file = chooseOfKind (Mode::save, "FileSavePresetTitle", Names::presetExtension);

    if (! file.has_value())
        return false;

    // Closing the information dialog without OK writes nothing: only OK
    // collects the fields.
    const auto information = askPresetInformation();
    // Without information the write is skipped by the short circuit, and no error is shown.
    return information.has_value() && writeSucceeded (FileAccessProcessor().makePresetFile (*file, *information), *file);
}

bool FileDialogProcessor::importToneDrafterFile()
{
    // The import replaces the library as Open does, so it asks as Open does.
    if (checkDiscard() != application::FileDiscardChecker::goOn)
        return false;

    const auto file = chooseOfKind (Mode::open, "FileImportTdTitle", Names::toneDrafterExtension);
    return file.has_value() && readSucceeded (FileAccessProcessor().importToneDrafterFile (*file), *file);
}

bool FileDialogProcessor::quit()
{
    // The check may run the whole Save flow, so the message loop is asked to end only after it has
    // said goOn.
    if (checkDiscard() != application::FileDiscardChecker::goOn)
        return false;

    quitApplication();
    return true;
}

bool FileDialogProcessor::uninstallAllPresetsAndQuit()
{
    auto& presets = x48061_file::PresetFileManager::getInstance();
    const auto message = text ("PresetUninstallAllMessage").replace ("%d", juce::String (presets.getNumPresets()));

    // The packs cannot be brought back: nothing goes unasked.
    if (ui::AlertDialog::show (AlertDialogComponent::okCancelType, text ("PresetUninstallAllTitle"), message)
        != AlertDialogComponent::button1Result)
        return false;

    // Both questions come before the first removal, so a cancel at either one leaves the packs
    // installed and the application running.
    if (checkDiscard() != application::FileDiscardChecker::goOn)
        return false;

    presets.uninstallAll();
    quitApplication();
    return true;
}

void FileDialogProcessor::tellOfPresetIndexRepair()
{
    // An empty report means that there is nothing to tell, and no alert appears.
    if (const auto report = x48061_file::PresetFileManager::getInstance().takeIndexRepairReport(); report.isNotEmpty())
        ui::AlertDialog::show (AlertDialogComponent::okType, text ("PresetIndexRepairTitle"), report);
}

int FileDialogProcessor::checkDiscard()
{
    // The checker gets save as a callback, so saving from its question goes through the full Save
    // flow, including Save As for a library that has no file yet.
    return application::FileDiscardChecker ([this] { return save(); }).check();
}

int FileDialogProcessor::openLibrary (const juce::File& file)
{
    return readAskingAboutChecksums (file, [&] (FileAccessProcessor files) { return files.openLibrary (file); });
}

int FileDialogProcessor::loadProgram (const juce::File& file, int programNumber)
{
    return readAskingAboutChecksums (file, [&] (FileAccessProcessor files) { return files.loadProgram (file, programNumber); });
}

// The callback can run twice, each time with a processor that carries its own checksum setting. It
// must therefore do its reading through the processor it is given.
int FileDialogProcessor::readAskingAboutChecksums (const juce::File& file, const std::function<int (FileAccessProcessor)>& read)
{
    const auto result = read (FileAccessProcessor (file::EntryChecksums::verify));

    // Success and all failures but this one are returned at once; only a failed unpacking can be
    // the work of a bad checksum.
    if (result != x48061_file::readErrorFailedToUncompressZipFile)
        return result;

    const auto damaged = x48061_file::ZipLibraryFileReader::findDamagedEntries (file);

    // With no damaged entry found, the failure has another cause, which ignoring checksums would
    // not cure, so the first error stands.
    if (damaged.isEmpty())
        return result;

    if (! mayOpenDamaged (file, damaged))
        return declinedDamagedFile;

    // The second result is returned as it is: this read can still fail, and then gets the usual
    // alert.
    return read (FileAccessProcessor (file::EntryChecksums::ignore));
}

bool FileDialogProcessor::mayOpenDamaged (const juce::File& file, const juce::StringArray& damaged)
{
    // The names are listed in one line: two damaged entries a and b appear as "a, b" in place of
    // %e.
    const auto message = text ("FileDamagedEntriesMessage").replace ("%s", file.getFileName())
                                                           .replace ("%e", damaged.joinIntoString (", "));
    // Yes is put on the first button and No on the cancel button, so the comparison with the first
    // button's result is a test for Yes.
    return ui::AlertDialog::show (AlertDialogComponent::okCancelType, text ("FileDiscardCheckTitle"), message,
                                  text ("CommonYes"), {}, text ("CommonNo"))
        == AlertDialogComponent::button1Result;
}

int FileDialogProcessor::importPresetFile (const juce::File& file)
{
    return FileAccessProcessor().importPresetFile (file);
}

void FileDialogProcessor::showReadError (int code, const juce::File& file)
{
    // The user who said No to a damaged file has been told what is wrong.
    if (code == declinedDamagedFile)
        return;

    ui::AlertDialog::show (AlertDialogComponent::okType, text ("CommonErrorDialogTitle"),
                           x48061_file::FileErrorMessages::getReadErrorMessage (code, file));
}

void FileDialogProcessor::showWriteError (int code, const juce::File& file)
{
    ui::AlertDialog::show (AlertDialogComponent::okType, text ("CommonErrorDialogTitle"),
                           x48061_file::FileErrorMessages::getWriteErrorMessage (code, file));
}

std::optional<juce::File> FileDialogProcessor::choose (Mode mode, const char* titleKey, std::initializer_list<const char*> extensions)
{
    // The scope holds the modal state while the picker runs and gives it up on return. Later
    // questions and alerts need it free, so they belong in the callers, after this function has
    // ended.
    const ui::ModalDialogScope scope;

    if (! scope.ownsDialogState())
        return std::nullopt;

    juce::StringArray patterns;

    // Each extension becomes a wildcard, joined by semicolons: .tsrntuno and .cnrltuno give
    // "*.tsrntuno;*.cnrltuno".
    for (const auto* extension : extensions)
        patterns.add (juce::String ("*") + extension);

    return picker.pick ({ mode, text (titleKey), patterns.joinIntoString (";") });
}

std::optional<juce::File> FileDialogProcessor::chooseOfKind (Mode mode, const char* titleKey, const char* extension)
{
    const auto chosen = choose (mode, titleKey, { extension });

    if (! chosen.has_value())
        return std::nullopt;

    // With .kbm as the kind, a chosen tune.txt becomes tune.kbm. The dialog has then only asked
    // about tune.txt, so an existing tune.kbm needs the question below; declining it counts as a
    // cancel.
    const auto file = file::FileExtensionChecker (extension).applyTo (*chosen);

    // The dialog asked before replacing the file the user named; a file that
    // only the kind's extension names is asked about here, so that no file is
    // replaced unasked.
    if (mode == Mode::save && file != *chosen && file.existsAsFile() && ! mayReplace (file))
        return std::nullopt;

    return file;
}

bool FileDialogProcessor::mayReplace (const juce::File& file)
{
    const auto message = text ("FileOverwriteCheckMessage").replace ("%s", file.getFileName());
    return ui::AlertDialog::show (AlertDialogComponent::okCancelType, text ("FileDiscardCheckTitle"), message) == AlertDialogComponent::button1Result;
}

bool FileDialogProcessor::readSucceeded (int result, const juce::File& file)
{
    // The alert is raised here, once, so the flows need only pass the bool on.
    if (result != x48061_file::readNoError)
        showReadError (result, file);

    return result == x48061_file::readNoError;
}

bool FileDialogProcessor::writeSucceeded (int result, const juce::File& file)
{
    // The user who kept the changed file gets no alert, but the result is still false, so the
    // library does not count as saved.
    if (result != x48061_file::writeNoError && result != keptChangedFile)
        showWriteError (result, file);

    return result == x48061_file::writeNoError;
}

int FileDialogProcessor::firstSelectedProgram()
{
    const auto& selection = ui::SelectedProgramStatus::getInstance();
    // With several programs selected, the first entry of the selection is used; -1 stands for
    // none, which callers test as below zero.
    return selection.getNumSelected() > 0 ? selection.getSelected (0) : -1;
}
} // namespace x48061_application
