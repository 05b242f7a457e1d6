/*
 * Builds history records from programs, scales and octaves and adds them, grouped into events, to
 * the sound history. The records come from the data center's library, from the lists that "show"
 * read, or ready-made from the caller after an exchange. Each event then goes through record(),
 * which checks the switch and the preference before it touches the store. Numbers in records count
 * from 1, while the indices passed in count from 0. setEnabled has to run before the first event
 * it is meant to stop.
 */
#include "application/patchbook/PatchbookHistory.h"

#include "application/PreferencesData.h"
#include "application/patchbook/PatchbookConsole.h"
#include "application/patchbook/PatchbookOptionValues.h"
#include "data/library/DataCenter.h"
#include "file/io/ApplicationDataFolder.h"
#include "midi/discovery/MidiDeviceManager.h"

namespace x48061_application
{
namespace
{
// On until setEnabled clears it; the returned reference is what lets setEnabled write the value.
bool& enabled() noexcept
{
    static bool value = true;
    return value;
}

// Copies the block's bytes into the record, so later changes to the library leave the record as it
// was.
template <typename Record>
file::HistoryRecord toHistoryRecord (const char* kind, int number, const juce::String& name, const Record& record)
{
    const auto& block = record.getBlock();
    return { kind, number, name, juce::MemoryBlock (block.data(), block.size()) };
}

file::HistoryRecord programRecord (int index, const x48061_data::ProgramData& program)
{
    return toHistoryRecord ("program", index + 1, program.getName().trimEnd(), program);
}

// Tunings carry no name of their own; their comment stands for one.
file::HistoryRecord scaleRecord (int index, const x48061_data::TuneScaleData& scale)
{
    return toHistoryRecord ("scale", index + 1, scale.getInformation().Comment, scale);
}

file::HistoryRecord octaveRecord (int index, const x48061_data::TuneOctData& octave)
{
    return toHistoryRecord ("octave", index + 1, octave.getInformation().Comment, octave);
}
/** The preferences write themselves back when the tool ends: a command that
    would not read them otherwise reads only an existing file. */
bool isKeptByPreference()
{
    using x48061_preferences::PreferencesData;

    // With no folder or no file there is no stored choice, so the default applies and getInstance
    // is not reached.
    if (! file::ApplicationDataFolder::get().isDirectory() || ! PreferencesData::getFile().existsAsFile())
        return true;

    return PreferencesData::getInstance().getBool (PatchbookHistory::keepHistoryKey, true);
}
} // namespace

void PatchbookHistory::setEnabled (bool shouldRecord) noexcept
{
    enabled() = shouldRecord;
}

// The records are taken from the data center's library and not from the file, so call this after a
// successful open or save, while the library still holds what the file holds.
void PatchbookHistory::recordLibraryFile (const char* event, const juce::File& file)
{
    record ({ event, file.getFullPathName(), {}, -1, getLibraryRecords() });
}

void PatchbookHistory::recordExchange (const char* event, std::vector<file::HistoryRecord> records)
{
    // The port the search found, or the one named. The global channel is
    // asked by each process and not kept: unknown here.
    auto& devices = midi::MidiDeviceManager::getInstance();
    const auto port = devices.getMidi().GetOutputName (devices.getOutputPortIndex());
    record ({ event, {}, port.isNotEmpty() ? port : devices.getOutputPortName(), -1, std::move (records) });
}

std::vector<file::HistoryRecord> PatchbookHistory::getLibraryRecords()
{
    const auto& library = x48061_data::DataCenter::getInstance().getLibrary();
    std::vector<file::HistoryRecord> records;

    for (int index = 0; index < x48061_data::LibraryData::numPrograms; ++index)
        records.push_back (programRecord (index, library.getProgram (index)));

    for (int index = 0; index < x48061_data::LibraryData::numTuneScales; ++index)
        records.push_back (scaleRecord (index, library.getTuneScale (index)));

    for (int index = 0; index < x48061_data::LibraryData::numTuneOcts; ++index)
        records.push_back (octaveRecord (index, library.getTuneOct (index)));

    return records;
}

// The position in each list gives the number: the first program shown becomes program 1. The data
// center's library plays no part here.
void PatchbookHistory::recordShownLibrary (const juce::File& file, const ShownFileRecords& shown)
{
    std::vector<file::HistoryRecord> records;

    for (size_t index = 0; index < shown.programs.size(); ++index)
        records.push_back (programRecord ((int) index, shown.programs[index]));

    for (size_t index = 0; index < shown.scales.size(); ++index)
        records.push_back (scaleRecord ((int) index, shown.scales[index]));

    for (size_t index = 0; index < shown.octaves.size(); ++index)
        records.push_back (octaveRecord ((int) index, shown.octaves[index]));

    record ({ "opened", file.getFullPathName(), {}, -1, std::move (records) });
}

file::HistoryRecord PatchbookHistory::getProgramRecord (int index)
{
    return programRecord (index, x48061_data::DataCenter::getInstance().getLibrary().getProgram (index));
}

// Slot 7 is a scale slot: its index is 7 - 6 = 1, so it yields scale number 2. Slot 1 yields
// octave number 2.
file::HistoryRecord PatchbookHistory::getTuningRecord (int slot)
{
    const auto& library = x48061_data::DataCenter::getInstance().getLibrary();
    const auto index = PatchbookOptionValues::getSlotIndex (slot);

    return PatchbookOptionValues::isScaleSlot (slot) ? scaleRecord (index, library.getTuneScale (index))
                                                     : octaveRecord (index, library.getTuneOct (index));
}

std::unique_ptr<file::HistoryStore> PatchbookHistory::openForReading()
{
    return std::make_unique<file::HistoryStore> (file::HistoryStore::getDefaultFile());
}

void PatchbookHistory::record (const file::HistoryEvent& event)
{
    // Both checks come before the static store below, so a run that keeps no history does not
    // construct it.
    if (! enabled() || ! isKeptByPreference())
        return;

    // One store and at most one warning for the whole command.
    static file::HistoryStore store (file::HistoryStore::getDefaultFile());
    static bool warned = false;

    // A store that already has a problem is not asked to record. Either way the event is dropped
    // and the command goes on.
    if ((store.getProblem().isNotEmpty() || ! store.record (event)) && ! warned)
    {
        warned = true;
        PatchbookConsole::printErrorLine ("History is not being kept: " + store.getProblem());
    }
}
} // namespace x48061_application
