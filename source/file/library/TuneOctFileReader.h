#pragma once

#include "data/records/TuneOctData.h"
#include "file/zip/EntryChecksums.h"
#include "file/io/FileReader.h"

namespace x48061_file
{
/** Reads a tuning octave file (also of the sibling synthesizers) into one octave: the block of the first octave the file lists. */
class TuneOctFileReader : public file::FileReader
{
public:
    explicit TuneOctFileReader (x48061_data::TuneOctData* target, file::EntryChecksums checksums = file::EntryChecksums::verify);

    /** Leaves the target untouched unless the archive reads with 0. */
    int read (const juce::File& file) override;

private:
    x48061_data::TuneOctData* target;
    file::EntryChecksums checksums;
};
} // namespace x48061_file
