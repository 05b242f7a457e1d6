/*
 * Fills the target with the first tune scale that the zip library reader finds in a file, and
 * leaves the target untouched when reading fails or there is no tune scale.
 */
#include "file/TuneScaleFileReader.h"

#include "file/FileResultCodes.h"
#include "file/ZipLibraryFileReader.h"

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

    if (reader.getTuneScales().empty())
        return readErrorTuneScaleDataMissing;

    *target = reader.getTuneScales().front().data;
    return readNoError;
}
} // namespace x48061_file
