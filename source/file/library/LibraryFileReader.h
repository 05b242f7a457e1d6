#pragma once

#include "data/library/LibraryData.h"
#include "file/zip/EntryChecksums.h"
#include "file/io/FileReader.h"

namespace x48061_file
{
/** Reads a library file. Records the file lacks stay initial; records beyond the library's slots are ignored. */
class LibraryFileReader : public file::FileReader
{
public:
    explicit LibraryFileReader (x48061_data::LibraryData* target, file::EntryChecksums checksums = file::EntryChecksums::verify);

    /** Leaves the target untouched unless the archive reads with 0. */
    int read (const juce::File& file) override;

    /** After a successful read: whether the file held a whole library (every
        program, scale and octave, and no preset information), not a program,
        tuning or preset file that reads as part of one. */
    bool isWholeLibrary() const noexcept { return wholeLibrary; }

private:
    x48061_data::LibraryData* target;
    file::EntryChecksums checksums;
    bool wholeLibrary = false;
};
} // namespace x48061_file
