/*
 * Reads the whole archive through a ZipLibraryFileReader first, and only then resets the target
 * and copies the first preset information and the programs into it by position.
 */
#include "file/presets/PresetFileReader.h"

#include "file/io/FileResultCodes.h"
#include "file/zip/ZipLibraryFileReader.h"

#include <algorithm>

namespace x48061_file
{
PresetFileReader::PresetFileReader (x48061_data::PresetData* targetToFill, file::EntryChecksums checksumsToUse)
    : target (targetToFill), checksums (checksumsToUse)
{
}

int PresetFileReader::read (const juce::File& file)
{
    ZipLibraryFileReader reader (file, checksums);

    if (const auto result = reader.read(); result != readNoError)
        return result;

    // Initialising every slot first keeps old programs out: an archive of 40 programs fills slots
    // 0 to 39 and leaves 40 to 99 at their defaults.
    for (int i = 0; i < x48061_data::PresetData::numPrograms; ++i)
        target->getProgram (i) = x48061_data::ProgramData();

    target->setInformation ({});

    if (reader.getPresetInformations().empty())
        return readErrorPresetInformationMissing;

    target->setInformation (reader.getPresetInformations().front().information);

    const auto& programs = reader.getPrograms();

    for (int i = 0; i < std::min ((int) programs.size(), x48061_data::PresetData::numPrograms); ++i)
        target->getProgram (i) = programs[(size_t) i].data;

    return readNoError;
}
} // namespace x48061_file
