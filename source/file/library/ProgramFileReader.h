#pragma once

#include "data/records/ProgramData.h"
#include "file/zip/EntryChecksums.h"
#include "file/io/FileReader.h"

namespace x48061_file
{
/** Reads a program file into one program: the first program the file lists. */
class ProgramFileReader : public file::FileReader
{
public:
    explicit ProgramFileReader (x48061_data::ProgramData* target, file::EntryChecksums checksums = file::EntryChecksums::verify);

    /** Leaves the target untouched unless the archive reads with 0. */
    int read (const juce::File& file) override;

private:
    x48061_data::ProgramData* target;
    file::EntryChecksums checksums;
};
} // namespace x48061_file
