/*
 * Reads an archive and copies out its first tuning scale; any further scales and other kinds of
 * record are ignored.
 */
#include "file/library/TuneScaleFileReader.h"

#include "file/io/FileResultCodes.h"
#include "file/zip/ZipLibraryFileReader.h"

namespace x48061_file
{
TuneScaleFileReader::TuneScaleFileReader (x48061_data::TuneScaleData* targetToFill, file::EntryChecksums checksumsToUse)
    : target (targetToFill), checksums (checksumsToUse)
{
}

int TuneScaleFileReader::read (const juce::File& file)
{
    ZipLibraryFileReader reader (file, checksums);

    if (const auto result = reader.read(); result != readNoError)
        return result;

    // A valid archive without scales gets its own result code, and the target keeps its content.
    if (reader.getTuneScales().empty())
        return readErrorTuneScaleDataMissing;

    *target = reader.getTuneScales().front().data;
    return readNoError;
}
} // namespace x48061_file
