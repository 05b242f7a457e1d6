/*
 * Reads an archive and copies out its first tuning octave; any further octaves and other records
 * are ignored.
 */
#include "file/library/TuneOctFileReader.h"

#include "file/io/FileResultCodes.h"
#include "file/zip/ZipLibraryFileReader.h"

namespace x48061_file
{
TuneOctFileReader::TuneOctFileReader (x48061_data::TuneOctData* targetToFill, file::EntryChecksums checksumsToUse)
    : target (targetToFill), checksums (checksumsToUse)
{
}

int TuneOctFileReader::read (const juce::File& file)
{
    ZipLibraryFileReader reader (file, checksums);

    if (const auto result = reader.read(); result != readNoError)
        return result;

    // A valid archive without octaves gets its own result code, and the target keeps its content.
    if (reader.getTuneOcts().empty())
        return readErrorTuneOctDataMissing;

    *target = reader.getTuneOcts().front().data;
    return readNoError;
}
} // namespace x48061_file
