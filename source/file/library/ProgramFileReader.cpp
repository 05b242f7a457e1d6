/*
 * Reads an archive and copies out its first program; any others are ignored, so a library file
 * yields the program it lists first.
 */
#include "file/library/ProgramFileReader.h"

#include "file/io/FileResultCodes.h"
#include "file/zip/ZipLibraryFileReader.h"

namespace x48061_file
{
ProgramFileReader::ProgramFileReader (x48061_data::ProgramData* targetToFill, file::EntryChecksums checksumsToUse)
    : target (targetToFill), checksums (checksumsToUse)
{
}

int ProgramFileReader::read (const juce::File& file)
{
    ZipLibraryFileReader reader (file, checksums);

    if (const auto result = reader.read(); result != readNoError)
        return result;

    // An archive can be valid and hold only tunings; the target then stays as it was.
    if (reader.getPrograms().empty())
        return readErrorProgramDataMissing;

    *target = reader.getPrograms().front().data;
    return readNoError;
}
} // namespace x48061_file
