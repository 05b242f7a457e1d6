#pragma once

#include "file/io/FileReader.h"
#include "file/io/FileResultCodes.h"
#include "file/zip/EntryChecksums.h"
#include "file/zip/ZipLibraryFileReader.h"

namespace x48061_file
{
/** Reads a tuning file (also of the sibling synthesizers) into one record: the
    block of the first tuning of its kind that the file lists (listedTunings),
    or missingError when it lists none. */
template <typename Record, auto listedTunings, int missingError>
class TuningFileReader : public file::FileReader
{
public:
    explicit TuningFileReader (Record* targetToFill, file::EntryChecksums checksumsToUse = file::EntryChecksums::verify)
        : target (targetToFill), checksums (checksumsToUse)
    {
    }

    /** Leaves the target untouched unless the archive reads with 0. */
    int read (const juce::File& file) override
    {
        ZipLibraryFileReader reader (file, checksums);

        if (const auto result = reader.read(); result != readNoError)
            return result;

        const auto& tunings = (reader.*listedTunings)();

        if (tunings.empty())
            return missingError;

        *target = tunings.front().data;
        return readNoError;
    }

private:
    Record* target;
    file::EntryChecksums checksums;
};
} // namespace x48061_file
