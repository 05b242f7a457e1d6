/*
 * Carries out file operations on the one library held by the data center. Whole libraries are read
 * into a fresh record and copied over the live one only on success, after which the document state
 * (views, saved path, modified flag, undo history, file snapshot) is reset together. Single
 * programs and tunings are also read into fresh records, but applied as undoable actions, so the
 * document stays the same. Saves write straight from the live records. Preset packs live in a
 * separate preset library that is rebuilt from the installed files.
 */
#include "application/FileAccessProcessor.h"

#include "application/LibraryFileSnapshot.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/current/CurrentProgramData.h"
#include "data/library/DataCenter.h"
#include "data/status/DataChangeBroadcaster.h"
#include "data/status/DataEditStatus.h"
#include "data/status/LastSavedFileStatus.h"
#include "data/status/PresetDataChangeBroadcaster.h"
#include "data/status/SelectedTuningSlot.h"
#include "data/actions/SetProgramDataAction.h"
#include "data/actions/SetTuneOctDataAction.h"
#include "data/actions/SetTuneScaleDataAction.h"
#include "data/actions/TransactionNames.h"
#include "file/io/BoundedFileReader.h"
#include "file/io/FileResultCodes.h"
#include "file/library/LibraryFileReader.h"
#include "file/library/LibraryFileWriter.h"
#include "file/presets/PresetFileManager.h"
#include "file/presets/PresetFileReader.h"
#include "file/presets/PresetFileWriter.h"
#include "file/library/ProgramFileReader.h"
#include "file/library/ProgramFileWriter.h"
#include "file/scala/OctScalaFileWriter.h"
#include "file/scala/ScalaDataImporter.h"
#include "file/scala/ScaleScalaFileWriter.h"
#include "file/tonedrafter/ToneDrafterLibraryDataImporter.h"
#include "file/library/TuneOctFileReader.h"
#include "file/library/TuneOctFileWriter.h"
#include "file/library/TuneScaleFileReader.h"
#include "file/library/TuneScaleFileWriter.h"

namespace x48061_application
{
namespace
{
// Gives the live library, not a copy: writers are handed pointers into it, and changes made
// through it skip the undo manager.
x48061_data::LibraryData& library()
{
    return x48061_data::DataCenter::getInstance().getLibrary();
}

// Each call opens its own transaction, so one load is undone in one step under the given name. The
// callers pass a new action and never delete it; ownership goes to the undo manager.
void performTransaction (const char* name, juce::UndoableAction* action)
{
    auto& undoManager = application::ApplicationUndoManager::getInstance();
    undoManager.beginNewTransaction (name);
    undoManager.perform (action);
}
} // namespace

FileAccessProcessor::FileAccessProcessor (file::EntryChecksums checksumsToUse) : checksums (checksumsToUse)
{
}

void FileAccessProcessor::announceCurrentLibraryProgram()
{
    auto& current = x48061_data::CurrentProgramData::getInstance();

    if (current.getMode() == x48061_data::CurrentProgramData::Mode::libraryProgram)
        current.notifyCurrentProgram();
}

void FileAccessProcessor::replaceLibrary (const x48061_data::LibraryData& newLibrary, const juce::String& path)
{
    library().copyFrom (newLibrary);
    // The old snapshot described the file of the library just replaced. A caller that wants the
    // new file watched must call remember after this method, not before it.
    LibraryFileSnapshot::getInstance().forget();
    startDocument (path);
}

void FileAccessProcessor::startDocument (const juce::String& path)
{
    data::DataChangeBroadcaster::getInstance().notifyDataChanged();
    announceCurrentLibraryProgram();
    application::LastSavedFileStatus::getInstance().setLastSavedFile (path);
    // Comes after the notifications, so a modified flag set by a listener while they run does not
    // survive.
    application::DataEditStatus::getInstance().setModified (false);
    // Steps recorded on the previous library would otherwise put its records into the new one.
    application::ApplicationUndoManager::getInstance().clearUndoHistory();
}

void FileAccessProcessor::newLibrary()
{
    // Resets the live library in place, so there is no fresh record to hand to replaceLibrary; the
    // snapshot is therefore forgotten here as well.
    library().initialise();
    LibraryFileSnapshot::getInstance().forget();
    startDocument ({});
}

int FileAccessProcessor::openLibrary (const juce::File& file)
{
    // Taken before the read: a change made while the file is read is then
    // noticed at the next save instead of being overwritten.
    const auto snapshot = file::FileSnapshot::take (file);
    x48061_data::LibraryData loaded;
    const auto result = x48061_file::LibraryFileReader (&loaded, checksums).read (file);

    if (result == x48061_file::readNoError)
    {
        replaceLibrary (loaded, file.getFullPathName());
        // Has to follow replaceLibrary, which forgets the snapshot. It stores the state from
        // before the read, not the present one.
        LibraryFileSnapshot::getInstance().remember (file, snapshot);
    }

    return result;
}

int FileAccessProcessor::restoreLibrary (const juce::File& copy, const juce::String& libraryPath)
{
    x48061_data::LibraryData loaded;
    // The checksum setting of this object is not passed on here, so the reader's own default
    // applies to recovery copies.
    const auto result = x48061_file::LibraryFileReader (&loaded).read (copy);

    if (result == x48061_file::readNoError)
    {
        replaceLibrary (loaded, libraryPath);
        // Must come after replaceLibrary, which ends by marking the library as unmodified. The
        // recovered content would otherwise count as saved although the file at libraryPath was
        // not written. No snapshot is remembered either, so wasChangedElsewhere answers false for
        // that path until the next open or save.
        application::DataEditStatus::getInstance().setModified (true);
    }

    return result;
}

// Writes without asking LibraryFileSnapshot whether the file was changed elsewhere; a caller that
// wants to warn the user has to ask first. The undo history is kept, so steps from before the save
// can still be undone.
int FileAccessProcessor::saveLibrary (const juce::File& file)
{
    const auto result = x48061_file::LibraryFileWriter (&library()).write (file);

    if (result == x48061_file::writeNoError)
    {
        // Taken after the write, so it describes the file as just saved. With the earlier
        // snapshot, the next check would report this save as a change by another program.
        LibraryFileSnapshot::getInstance().remember (file, file::FileSnapshot::take (file));
        application::LastSavedFileStatus::getInstance().setLastSavedFile (file.getFullPathName());
        application::DataEditStatus::getInstance().setModified (false);
    }

    return result;
}

// The index goes to the action unchanged and is not checked here. The saved path and the file
// snapshot stay those of the open library, since only one record in it is replaced.
int FileAccessProcessor::loadProgram (const juce::File& file, int programIndex)
{
    x48061_data::ProgramData program;
    const auto result = x48061_file::ProgramFileReader (&program, checksums).read (file);

    if (result == x48061_file::readNoError)
        performTransaction (x48061_action::TransactionNames::loadProgram,
                            new x48061_action::SetProgramDataAction (programIndex, program));

    return result;
}

int FileAccessProcessor::saveProgram (const juce::File& file, int programIndex)
{
    return x48061_file::ProgramFileWriter (&library().getProgram (programIndex)).write (file);
}

int FileAccessProcessor::loadTuneScale (const juce::File& file, int scale)
{
    x48061_data::TuneScaleData data;
    const auto result = x48061_file::TuneScaleFileReader (&data, checksums).read (file);

    if (result == x48061_file::readNoError)
        performTransaction (x48061_action::TransactionNames::loadTuneScale,
                            new x48061_action::SetTuneScaleDataAction (scale, data));

    return result;
}

int FileAccessProcessor::loadTuneOct (const juce::File& file, int octave)
{
    x48061_data::TuneOctData data;
    const auto result = x48061_file::TuneOctFileReader (&data, checksums).read (file);

    if (result == x48061_file::readNoError)
        performTransaction (x48061_action::TransactionNames::loadTuneOct,
                            new x48061_action::SetTuneOctDataAction (octave, data));

    return result;
}

int FileAccessProcessor::saveTuneScale (const juce::File& file, int scale)
{
    return x48061_file::TuneScaleFileWriter (&library().getTuneScale (scale)).write (file);
}

int FileAccessProcessor::saveTuneOct (const juce::File& file, int octave)
{
    return x48061_file::TuneOctFileWriter (&library().getTuneOct (octave)).write (file);
}

// The importer gets no record to fill and applies the tuning itself, so all that is left here is
// to tell the views.
int FileAccessProcessor::importScala (const juce::File& file)
{
    const auto result = x48061_file::ScalaDataImporter().read (file);

    if (result == x48061_file::readNoError)
        data::DataChangeBroadcaster::getInstance().notifyDataChanged();

    return result;
}

int FileAccessProcessor::importMap (const juce::File& file)
{
    const auto result = x48061_file::ScalaDataImporter().readMap (file);

    // The map changes no tuning, but the views show the name of the map in effect.
    if (result == x48061_file::readNoError)
        data::DataChangeBroadcaster::getInstance().notifyDataChanged();

    return result;
}

int FileAccessProcessor::exportScala (const juce::File& file)
{
    const auto& slot = x48061_data::SelectedTuningSlot::getInstance();

    if (slot.isOctaveSlot())
        return x48061_file::OctScalaFileWriter (&library().getTuneOct (slot.getSlot())).write (file);

    // Scale slots follow the octave slots, while the library counts its scales from 0: slot 8 is
    // scale 2 when the first scale slot is 6.
    return x48061_file::ScaleScalaFileWriter (&library().getTuneScale (slot.getSlot() - x48061_data::SelectedTuningSlot::firstScaleSlot))
        .write (file);
}

// Chooses the record by the same slot rule as exportScala. The two must stay alike, or the map
// would belong to another tuning than the exported scale; a slot selected in between has the same
// effect.
int FileAccessProcessor::exportMap (const juce::File& file)
{
    const auto& slot = x48061_data::SelectedTuningSlot::getInstance();

    if (slot.isOctaveSlot())
        return x48061_file::OctScalaFileWriter (&library().getTuneOct (slot.getSlot())).writeMap (file);

    return x48061_file::ScaleScalaFileWriter (&library().getTuneScale (slot.getSlot() - x48061_data::SelectedTuningSlot::firstScaleSlot))
        .writeMap (file);
}

int FileAccessProcessor::importPresetFile (const juce::File& file)
{
    // Something that exists but is no regular file, such as a folder, gets the open error. A
    // missing file and a pack that cannot be installed both get the import error.
    if (! x48061_file::PresetFileManager::getInstance().installPresetFile (file))
        return file.exists() && ! file::BoundedFileReader::isRegularFile (file) ? x48061_file::readErrorOpenFile
                                                                                : x48061_file::readErrorFailedToImportPresetData;

    // The new pack was read before it was installed. A pack installed earlier
    // that cannot be read any more is left out of the list, and is no failure
    // of this import.
    reloadPresetLibrary();
    return x48061_file::readNoError;
}

int FileAccessProcessor::reloadPresetLibrary()
{
    auto& manager = x48061_file::PresetFileManager::getInstance();
    auto& presets = x48061_data::DataCenter::getInstance().getPresetLibrary();
    presets.clear();
    // Keeps the first failure only, while the loop goes on. If the second of three packs is
    // damaged, the preset library holds the first and third, and the second one's result is
    // returned.
    int firstFailure = x48061_file::readNoError;

    // A damaged, cut-short or foreign pack file is left out, so that one bad
    // file does not hide the packs listed after it.
    for (int i = 0; i < manager.getNumPresets(); ++i)
    {
        const auto file = manager.getPresetFile (i);

        // A pack just installed was read to be installed.
        if (const auto installed = manager.takeInstalledPack (file))
        {
            presets.addPreset (*installed);
            continue;
        }

        x48061_data::PresetData pack;

        if (const auto result = x48061_file::PresetFileReader (&pack).read (file);
            result != x48061_file::readNoError)
        {
            if (firstFailure == x48061_file::readNoError)
                firstFailure = result;

            continue;
        }

        presets.addPreset (pack);
    }

    // Sent even after a failure, because the list was cleared and rebuilt in either case.
    data::PresetDataChangeBroadcaster::getInstance().notifyPresetDataChanged();
    announceCurrentLibraryProgram();
    return firstFailure;
}

int FileAccessProcessor::makePresetFile (const juce::File& file, const x48061_data::PresetInformation& information)
{
    x48061_data::PresetData pack;
    pack.setInformation (information);

    for (int i = 0; i < x48061_data::PresetData::numPrograms; ++i)
    {
        // A copy, so that clearing the information below leaves the library's own program
        // untouched. The pack carries its information once, for all its programs.
        auto program = library().getProgram (i);
        program.setInformation ({});
        pack.getProgram (i) = program;
    }

    return x48061_file::PresetFileWriter (&pack).write (file);
}

int FileAccessProcessor::importToneDrafterFile (const juce::File& file)
{
    x48061_data::LibraryData imported;
    const auto result = x48061_file::ToneDrafterLibraryDataImporter (&imported).read (file);

    // The empty path makes the result an untitled document, so the imported file does not become
    // the library's own file.
    if (result == x48061_file::readNoError)
        replaceLibrary (imported, {});

    return result;
}
} // namespace x48061_application
