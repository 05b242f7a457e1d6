#pragma once

#include "data/LibraryData.h"
#include "file/FileReader.h"

namespace x48061_file
{
/** Reads a library file. Records the file lacks stay initial; records beyond the library's slots are ignored. */
class LibraryFileReader : public file::FileReader
{
public:
    explicit LibraryFileReader (x48061_data::LibraryData* target);

    /** Leaves the target untouched unless the archive reads with 0. */
    int read (const juce::File& file) override;

private:
    x48061_data::LibraryData* target;
};
} // namespace x48061_file
