#pragma once

#include "data/library/LibraryData.h"
#include "file/io/FileWriter.h"

namespace x48061_file
{
/** Writes a library file: programs 0 to 99, then scales 0 to 5, then octaves 0 to 5. */
class LibraryFileWriter : public file::FileWriter
{
public:
    explicit LibraryFileWriter (const x48061_data::LibraryData* source);

    int write (const juce::File& file) override;

private:
    const x48061_data::LibraryData* source;
};
} // namespace x48061_file
