/*
 * Runs the commands that need files but no synthesizer. show reads a file into its own records and
 * prints them, whereas the other commands work through the shared library: they fill it by
 * resetting, importing or opening, and then write it out. Each step returns a result code or
 * status, and the first failure ends the command, so nothing is written after a failed read.
 */
#include "application/patchbook/PatchbookFileCommands.h"

#include "application/FileAccessProcessor.h"
#include "application/patchbook/PatchbookConsole.h"
#include "application/patchbook/PatchbookExitStatus.h"
#include "application/patchbook/PatchbookFailure.h"
#include "application/patchbook/PatchbookHistory.h"
#include "application/patchbook/PatchbookLibraryFile.h"
#include "application/patchbook/PatchbookOptionValues.h"
#include "application/patchbook/ShownFilePrinter.h"
#include "application/patchbook/ShownFileReader.h"
#include "data/library/DataCenter.h"
#include "data/library/PresetData.h"

namespace x48061_application
{
namespace
{
// A relative path is resolved against the working folder, so "a/b" in /home/me becomes
// /home/me/a/b; an absolute path is taken as it is.
juce::File fileArgument (const PatchbookArguments& arguments, int index)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (arguments.getPositional (index));
}

/** Reads an optional number option with a default; false (and a usage
    failure) when it is given but out of range. */
bool readNumberOption (const PatchbookArguments& arguments, const char* name, int minimum, int maximum, int& value)
{
    // The caller puts the default into value beforehand. It stays untouched when the option is
    // absent and also when the text is refused; the caller prints the usage message, not this
    // function.
    const auto text = arguments.getOptionValue (name);

    if (! text.has_value())
        return true;

    const auto number = PatchbookOptionValues::parseNumber (*text, minimum, maximum);

    if (! number.has_value())
        return false;

    value = *number;
    return true;
}
} // namespace

int PatchbookFileCommands::show (const PatchbookArguments& arguments)
{
    const auto file = fileArgument (arguments, 0);

    // The kind is settled before the file is read, so an unknown extension is a usage error with
    // status 2 and not a read failure.
    if (ShownFileReader::getKind (file).isEmpty())
        return PatchbookFailure::usage ("cannot tell the kind of '" + arguments.getPositional (0)
                                        + "' from its extension");

    ShownFileRecords records;

    if (const auto result = ShownFileReader::read (file, records, PatchbookLibraryFile::checksumsOf (arguments)); result != 0)
        return PatchbookFailure::read (result, file);

    // Only libraries enter the history, and only once they have been read successfully.
    if (records.kind == "library")
        PatchbookHistory::recordShownLibrary (file, records);

    PatchbookConsole::printLine (arguments.hasOption ("json") ? ShownFilePrinter::toJson (records)
                                                              : ShownFilePrinter::toText (records));
    return PatchbookExitStatus::success;
}

int PatchbookFileCommands::newLibrary (const PatchbookArguments& arguments)
{
    // save receives just a path; what it writes is the shared library, which is reset here first
    // so that the new file holds the initial state.
    x48061_data::DataCenter::getInstance().getLibrary().initialise();
    return PatchbookLibraryFile::save (fileArgument (arguments, 0));
}

int PatchbookFileCommands::importToneDrafter (const PatchbookArguments& arguments)
{
    // The import fills the shared data, which the save below writes to the second argument. A
    // failure returns before the save, so the target is left alone.
    if (const auto result = FileAccessProcessor().importToneDrafterFile (fileArgument (arguments, 0)); result != 0)
        return PatchbookFailure::read (result, fileArgument (arguments, 0));

    return PatchbookLibraryFile::save (fileArgument (arguments, 1));
}

int PatchbookFileCommands::makePreset (const PatchbookArguments& arguments)
{
    const auto dataId = arguments.getOptionValue ("id");
    const auto name = arguments.getOptionValue ("name");

    if (! dataId.has_value() || ! name.has_value())
        return PatchbookFailure::usage ("make-preset needs --id=ID and --name=NAME");

    x48061_data::PresetInformation information;
    information.DataID = *dataId;
    information.Name = *name;
    information.Author = arguments.getOptionValue ("author").value_or (juce::String());
    information.Date = arguments.getOptionValue ("date").value_or (juce::String());
    information.Copyright = arguments.getOptionValue ("copyright").value_or (juce::String());
    // Version and NumOfProg get their defaults here, because readNumberOption leaves them alone
    // when the option is not given.
    information.Version = 1;
    information.NumOfProg = x48061_data::PresetData::numPrograms;

    if (! readNumberOption (arguments, "version", 1, 1000, information.Version))
        return PatchbookFailure::usage ("--version must be a number from 1 to 1000");

    if (! readNumberOption (arguments, "programs", 1, x48061_data::PresetData::numPrograms, information.NumOfProg))
        return PatchbookFailure::usage ("--programs must be a number from 1 to 100");

    // The library is opened only after all options have been checked, so a wrong option ends the
    // command before any file is touched. makePresetFile then takes the programs from the opened
    // library.
    if (const auto status = PatchbookLibraryFile::open (fileArgument (arguments, 0), PatchbookLibraryFile::checksumsOf (arguments)); status != PatchbookExitStatus::success)
        return status;

    // A failure here concerns the output, so it uses the write family: result 2 gives status 72,
    // where a read result 2 would give 32.
    if (const auto result = FileAccessProcessor().makePresetFile (fileArgument (arguments, 1), information); result != 0)
        return PatchbookFailure::write (result);

    return PatchbookExitStatus::success;
}
} // namespace x48061_application
