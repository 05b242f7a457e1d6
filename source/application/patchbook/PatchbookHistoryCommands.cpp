/*
 * Lists what the sound history holds and writes recorded sounds back into library files. Each
 * command first checks the options that need no history, then opens the store and stops if it
 * reports a problem, and only then asks it for versions or records. The two restoring commands
 * build their result in the data center's library, which PatchbookLibraryFile then saves, so the
 * order of filling, changing and saving matters. Failures return an exit status through
 * PatchbookFailure, and listings go out as text or, with --json, as JSON.
 */
#include "application/patchbook/PatchbookHistoryCommands.h"

#include "application/patchbook/PatchbookConsole.h"
#include "application/patchbook/PatchbookExitStatus.h"
#include "application/patchbook/PatchbookFailure.h"
#include "application/patchbook/PatchbookHistory.h"
#include "application/patchbook/PatchbookLibraryFile.h"
#include "application/patchbook/PatchbookOptionValues.h"
#include "application/patchbook/PrintableText.h"
#include "data/library/DataCenter.h"
#include "file/io/FileLock.h"

namespace x48061_application
{
namespace
{
using file::HistoryStore;

// Relative paths start from the working directory; an absolute path is taken as it stands, as
// getChildFile does for one.
juce::File fileArgument (const juce::String& argument)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (argument);
}

/** The slot of --program=P, --scale=N or --octave=N; kind empty when none is
    given, nullopt (with a reason) when the options do not fit. */
struct Slot
{
    // "program", "scale" or "octave", the same words that history records use, so the two can be
    // compared directly.
    juce::String kind;
    // Counts from 1 as the user types it; 0 goes with an empty kind.
    int number = 0;
};

std::optional<Slot> parseSlot (const PatchbookArguments& arguments, juce::String& reason)
{
    // Starts as an empty slot and not as nullopt, because giving none of the options is valid and
    // must differ from an error.
    std::optional<Slot> slot = Slot {};

    // The option names double as the kinds, and each is paired with its highest number.
    for (const auto& [kind, maximum] : { std::pair { "program", 100 }, std::pair { "scale", 6 }, std::pair { "octave", 6 } })
    {
        const auto text = arguments.getOptionValue (kind);

        if (! text.has_value())
            continue;

        // A kind set by an earlier round means a second option was given. With --program=5
        // --scale=2 the program is taken first, then the scale ends the parse with a reason.
        if (slot->kind.isNotEmpty())
        {
            reason = "give only one of --program, --scale and --octave";
            return std::nullopt;
        }

        const auto number = PatchbookOptionValues::parseNumber (*text, 1, maximum);

        if (! number.has_value())
        {
            reason = "--" + juce::String (kind) + " must be a number from 1 to " + juce::String (maximum);
            return std::nullopt;
        }

        slot = Slot { kind, *number };
    }

    return slot;
}

/** The id argument or option; nullopt when it is not a whole positive number. */
std::optional<juce::int64> parseId (const juce::String& text)
{
    // At most 18 digits keeps the value within a signed 64-bit integer, whose largest value has 19
    // digits. A sign or a space fails the digit test.
    if (text.isEmpty() || ! text.containsOnly ("0123456789") || text.length() > 18)
        return std::nullopt;

    return text.getLargeIntValue();
}

// An empty text becomes a void var, which JSON shows as null, so a reader can tell a missing file
// or device from a named one.
juce::var orNull (const juce::String& text)
{
    return text.isEmpty() ? juce::var() : juce::var (text);
}

// Events about library files carry a path and no device, exchanges a device and no path, so the
// one that is filled names the place.
juce::String placeOf (const juce::String& file, const juce::String& device)
{
    return file.isNotEmpty() ? file : device;
}

juce::String versionsToJson (const std::vector<HistoryStore::Version>& versions)
{
    juce::Array<juce::var> list;

    for (const auto& version : versions)
    {
        // The object is reference counted: the var made from it below takes it over and frees it,
        // so it needs no delete.
        auto* object = new juce::DynamicObject();
        object->setProperty ("id", version.id);
        object->setProperty ("kind", version.kind);
        object->setProperty ("number", version.number);
        object->setProperty ("name", version.name);
        object->setProperty ("hash", version.hash);
        object->setProperty ("firstSeen", version.firstSeen);
        object->setProperty ("lastSeen", version.lastSeen);
        object->setProperty ("event", version.event);
        object->setProperty ("file", orNull (version.file));
        object->setProperty ("device", orNull (version.device));
        list.add (juce::var (object));
    }

    auto* root = new juce::DynamicObject();
    root->setProperty ("versions", list);
    return PrintableText::toJson (juce::var (root));
}

// Each version becomes one line, cleaned for the terminal before the lines are joined, so the
// breaks between versions are added afterwards. Ids are padded to six characters: 42 gets four
// leading spaces, and a longer id widens its line.
juce::String versionsToText (const std::vector<HistoryStore::Version>& versions)
{
    juce::StringArray lines;

    for (const auto& version : versions)
        lines.add (PrintableText::forTerminal (juce::String (version.id).paddedLeft (' ', 6) + "  " + version.kind + " "
                                               + juce::String (version.number) + "  \"" + version.name + "\"  "
                                               + version.firstSeen + " to " + version.lastSeen + "  first " + version.event
                                               + " " + placeOf (version.file, version.device)));

    // An empty result still prints a sentence, while the JSON form gives an empty list.
    return lines.isEmpty() ? juce::String ("No versions.") : lines.joinIntoString ("\n");
}

// Built like the JSON of the versions, but "records" is the number of records in the snapshot, not
// the records themselves.
juce::String snapshotsToJson (const std::vector<HistoryStore::Snapshot>& snapshots)
{
    juce::Array<juce::var> list;

    for (const auto& snapshot : snapshots)
    {
        auto* object = new juce::DynamicObject();
        object->setProperty ("id", snapshot.id);
        object->setProperty ("time", snapshot.time);
        object->setProperty ("event", snapshot.event);
        object->setProperty ("file", orNull (snapshot.file));
        object->setProperty ("device", orNull (snapshot.device));
        object->setProperty ("records", snapshot.records);
        list.add (juce::var (object));
    }

    auto* root = new juce::DynamicObject();
    root->setProperty ("snapshots", list);
    return PrintableText::toJson (juce::var (root));
}

// Shows either the file or the device in one column, where the JSON form keeps the two apart.
juce::String snapshotsToText (const std::vector<HistoryStore::Snapshot>& snapshots)
{
    juce::StringArray lines;

    for (const auto& snapshot : snapshots)
        lines.add (PrintableText::forTerminal (juce::String (snapshot.id).paddedLeft (' ', 6) + "  " + snapshot.time + "  "
                                               + snapshot.event + "  " + placeOf (snapshot.file, snapshot.device) + "  "
                                               + juce::String (snapshot.records) + " records"));

    return lines.isEmpty() ? juce::String ("No snapshots.") : lines.joinIntoString ("\n");
}

/** Puts a record's block into its slot of the data center's library. */
void putIntoLibrary (const file::HistoryRecord& record, const Slot& slot)
{
    auto& library = x48061_data::DataCenter::getInstance().getLibrary();
    // Record numbers count from 1 and library indices from 0, so program 100 goes to index 99. The
    // range tests below matter because the number may come from the history: 0 gives -1, and a
    // number or kind that does not fit leaves the library unchanged.
    const auto index = slot.number - 1;

    if (slot.kind == "program" && juce::isPositiveAndBelow (index, x48061_data::LibraryData::numPrograms))
        library.getProgram (index).setBlock (record.bytes.getData(), record.bytes.getSize());
    else if (slot.kind == "scale" && juce::isPositiveAndBelow (index, x48061_data::LibraryData::numTuneScales))
        library.getTuneScale (index).setBlock (record.bytes.getData(), record.bytes.getSize());
    else if (slot.kind == "octave" && juce::isPositiveAndBelow (index, x48061_data::LibraryData::numTuneOcts))
        library.getTuneOct (index).setBlock (record.bytes.getData(), record.bytes.getSize());
}

// Call it only when getProblem is not empty, since that text is the reason shown.
int historyUnreadable (const HistoryStore& store)
{
    return PatchbookFailure::usage ("the history cannot be read: " + store.getProblem());
}
} // namespace

// Lists versions, narrowed by slot, name, file and limit, or snapshots with --snapshots. Finding
// nothing is still a success.
int PatchbookHistoryCommands::history (const PatchbookArguments& arguments)
{
    juce::String reason;
    const auto slot = parseSlot (arguments, reason);

    if (! slot.has_value())
        return PatchbookFailure::usage (reason);

    // Without options the kind and the texts stay empty, the number 0 and the limit -1.
    HistoryStore::VersionQuery query { slot->kind, slot->number, arguments.getOptionValue ("name").value_or (juce::String()), {}, -1 };

    // Events are recorded with the full path of their file, so the argument is expanded to the
    // same form before it is compared.
    if (const auto file = arguments.getOptionValue ("file"); file.has_value())
        query.file = fileArgument (*file).getFullPathName();

    if (const auto limit = arguments.getOptionValue ("limit"); limit.has_value())
    {
        const auto number = PatchbookOptionValues::parseNumber (*limit, 1, 1000000000);

        if (! number.has_value())
            return PatchbookFailure::usage ("--limit must be a number from 1 to 1000000000");

        query.limit = *number;
    }

    const auto store = PatchbookHistory::openForReading();

    if (store->getProblem().isNotEmpty())
        return historyUnreadable (*store);

    const auto json = arguments.hasOption ("json");

    // findSnapshots takes no query, so the filters above apply to the list of versions only.
    if (arguments.hasOption ("snapshots"))
    {
        const auto snapshots = store->findSnapshots();
        PatchbookConsole::printLine (json ? snapshotsToJson (snapshots) : snapshotsToText (snapshots));
        return PatchbookExitStatus::success;
    }

    const auto versions = store->findVersions (query);
    PatchbookConsole::printLine (json ? versionsToJson (versions) : versionsToText (versions));
    return PatchbookExitStatus::success;
}

// Puts one recorded version into a library file: it reads the version from the history, settles
// the slot, then opens, changes and saves the library. Everything that can be refused without the
// library is refused before its file is locked.
int PatchbookHistoryCommands::restore (const PatchbookArguments& arguments)
{
    const auto idText = arguments.getOptionValue ("version").value_or (juce::String());
    const auto id = parseId (idText);

    // A missing --version arrives here as an empty text, which parseId rejects, so one message
    // covers both a missing and a malformed id.
    if (! id.has_value())
        return PatchbookFailure::usage ("restore needs --version=ID, the id of a version (see 'patchbook history')");

    juce::String reason;
    auto slot = parseSlot (arguments, reason);

    if (! slot.has_value())
        return PatchbookFailure::usage (reason);

    const auto store = PatchbookHistory::openForReading();

    if (store->getProblem().isNotEmpty())
        return historyUnreadable (*store);

    const auto record = store->getVersionRecord (*id);

    if (! record.has_value())
        return PatchbookFailure::usage ("unknown version " + idText);

    // Without a slot option the version returns to the place it was recorded from. With one, the
    // number may differ but the kind may not: a version of program 12 can go to --program=40, but
    // not to --scale=2.
    if (slot->kind.isEmpty())
        slot = Slot { record->kind, record->number };
    else if (slot->kind != record->kind)
        return PatchbookFailure::usage ("version " + idText + " is a " + record->kind + "; it goes into a --" + record->kind + " slot");

    const auto library = fileArgument (arguments.getPositional (0));
    // Taken before the library is read and held until the function returns, so that reading,
    // changing and saving form one step for others that use the same lock.
    const file::FileLock lock (library, file::FileLock::Wait::untilFree);

    // Fills the data center's library, which the next step changes and save writes out. Without it
    // the save would write whatever the library held before. Opening also records the old
    // contents, so while history is kept the sound about to be replaced is in it.
    if (const auto status = PatchbookLibraryFile::open (library, PatchbookLibraryFile::checksumsOf (arguments)); status != PatchbookExitStatus::success)
        return status;

    putIntoLibrary (*record, *slot);
    return PatchbookLibraryFile::save (library);
}

// Takes the snapshot's id first and the library file to write second.
int PatchbookHistoryCommands::restoreSnapshot (const PatchbookArguments& arguments)
{
    const auto idText = arguments.getPositional (0);
    const auto id = parseId (idText);

    if (! id.has_value())
        return PatchbookFailure::usage ("unknown snapshot " + idText);

    const auto store = PatchbookHistory::openForReading();

    if (store->getProblem().isNotEmpty())
        return historyUnreadable (*store);

    // No value means that the id is unknown.
    const auto records = store->getSnapshotRecords (*id);

    if (! records.has_value())
        return PatchbookFailure::usage ("unknown snapshot " + idText);

    // The slots the snapshot does not hold start from their initial records.
    x48061_data::DataCenter::getInstance().getLibrary().initialise();

    // Each record names its own slot, so the order of the records matters only if two name the
    // same one; then the later one stays.
    for (const auto& record : *records)
        putIntoLibrary (record, { record.kind, record.number });

    // The target is not opened first: its former contents play no part in the result.
    return PatchbookLibraryFile::save (fileArgument (arguments.getPositional (1)));
}
} // namespace x48061_application
