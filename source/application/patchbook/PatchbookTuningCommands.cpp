/*
 * Runs the tuning commands of the command line on a library file. Import and template follow one
 * path: lock the file, open it and select a slot through openAndSelect, change the tuning, then
 * save. Export takes no lock, since it writes the Scala files and does not save the library. The
 * open library lives in the DataCenter singleton, so the steps hand on exit statuses and not the
 * data. A step that fails returns at once, before the save.
 */
#include "application/patchbook/PatchbookTuningCommands.h"

#include "application/patchbook/PatchbookExitStatus.h"
#include "application/patchbook/PatchbookFailure.h"
#include "application/patchbook/PatchbookLibraryFile.h"
#include "application/patchbook/PatchbookOptionValues.h"
#include "data/library/DataCenter.h"
#include "data/records/TuningTemplates.h"
#include "file/io/FileLock.h"
#include "file/scala/OctScalaFileWriter.h"
#include "file/scala/ScalaDataImporter.h"
#include "file/scala/ScaleScalaFileWriter.h"
#include "ui/tuning/TuningEditModel.h"

namespace x48061_application
{
namespace
{
// getChildFile takes an absolute path as it stands, so relative and absolute arguments both work.
juce::File fileArgument (const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

/** Opens LIB (commands that write it back lock it first) and selects the tuning named by --scale or --octave in the
    tuning editor's model, as picking its slot button does. */
int openAndSelect (const PatchbookArguments& arguments, x48061_ui::TuningEditModel& model, int& slot)
{
    juce::String reason;
    // The options are checked before the file is opened, so a wrong --scale or --octave costs no
    // read.
    const auto chosen = PatchbookOptionValues::parseTuningSlot (arguments, reason);

    if (! chosen.has_value())
        return PatchbookFailure::usage (reason);

    if (const auto status = PatchbookLibraryFile::open (fileArgument (arguments.getPositional (0)), PatchbookLibraryFile::checksumsOf (arguments)); status != PatchbookExitStatus::success)
        return status;

    slot = *chosen;
    model.selectTuningSlot (slot);
    return PatchbookExitStatus::success;
}
} // namespace

int PatchbookTuningCommands::findTemplate (const juce::String& text)
{
    const auto& names = x48061_data::TuningTemplates::getNames();

    // Names are tried before numbers. The list counts from 0 and identifiers from 1, so a match at
    // names[2] returns 3, and 0 stays free to mean no match.
    for (int i = 0; i < names.size(); ++i)
        if (names[i].equalsIgnoreCase (text.trim()))
            return i + 1;

    return PatchbookOptionValues::parseNumber (text, 1, x48061_data::TuningTemplates::numTemplates).value_or (0);
}

int PatchbookTuningCommands::importScala (const PatchbookArguments& arguments)
{
    // Held until the function returns, so opening, importing and saving happen under one lock, and
    // another command that takes the lock cannot save in between.
    const file::FileLock libraryLock (fileArgument (arguments.getPositional (0)), file::FileLock::Wait::untilFree);
    x48061_ui::TuningEditModel model;
    int slot = 0;

    if (const auto status = openAndSelect (arguments, model, slot); status != PatchbookExitStatus::success)
        return status;

    x48061_file::ScalaDataImporter importer;

    if (const auto map = arguments.getOptionValue ("map"); map.has_value())
        if (const auto result = importer.readMap (fileArgument (*map)); result != 0)
            return PatchbookFailure::read (result, fileArgument (*map));

    if (const auto result = importer.read (fileArgument (arguments.getPositional (1))); result != 0)
        return PatchbookFailure::read (result, fileArgument (arguments.getPositional (1)));

    return PatchbookLibraryFile::save (fileArgument (arguments.getPositional (0)));
}

int PatchbookTuningCommands::exportScala (const PatchbookArguments& arguments)
{
    x48061_ui::TuningEditModel model;
    int slot = 0;

    if (const auto status = openAndSelect (arguments, model, slot); status != PatchbookExitStatus::success)
        return status;

    const auto scalaFile = fileArgument (arguments.getPositional (1));
    const auto mapFile = arguments.getOptionValue ("map");
    // The slot number covers scales and octaves together, while the library has a getter for each
    // kind. The index is therefore meaningful only with the getter that isScaleSlot picks below.
    const auto index = PatchbookOptionValues::getSlotIndex (slot);
    auto& library = x48061_data::DataCenter::getInstance().getLibrary();

    // The keyboard map is computed from what writing the scale stored, so the
    // two files are written in this order by the same writer.
    const auto writeBoth = [&] (auto& writer)
    {
        if (const auto result = writer.write (scalaFile); result != 0)
            return PatchbookFailure::write (result);

        if (mapFile.has_value())
            if (const auto result = writer.writeMap (fileArgument (*mapFile)); result != 0)
                return PatchbookFailure::write (result);

        return PatchbookExitStatus::success;
    };

    if (PatchbookOptionValues::isScaleSlot (slot))
    {
        // The two writers are separate types, so each branch creates its own and the generic
        // lambda is compiled once for each.
        x48061_file::ScaleScalaFileWriter writer (&library.getTuneScale (index));
        return writeBoth (writer);
    }

    x48061_file::OctScalaFileWriter writer (&library.getTuneOct (index));
    return writeBoth (writer);
}

int PatchbookTuningCommands::applyTemplate (const PatchbookArguments& arguments)
{
    // Looked up before the lock is taken, so a wrong name fails without waiting for the file.
    const auto identifier = findTemplate (arguments.getPositional (1));

    if (identifier == 0)
        return PatchbookFailure::usage ("'" + arguments.getPositional (1)
                                        + "' is not a tuning template; give a name from \"Equal Temp\" to \"LM003\" or a number from 1 to 23");

    const file::FileLock libraryLock (fileArgument (arguments.getPositional (0)), file::FileLock::Wait::untilFree);
    x48061_ui::TuningEditModel model;
    int slot = 0;

    if (const auto status = openAndSelect (arguments, model, slot); status != PatchbookExitStatus::success)
        return status;

    // The order matters: the model takes the template, storeToLibrary hands it to the library, and
    // only then does save write the file.
    model.chooseTemplate (identifier);
    model.storeToLibrary();
    return PatchbookLibraryFile::save (fileArgument (arguments.getPositional (0)));
}
} // namespace x48061_application
