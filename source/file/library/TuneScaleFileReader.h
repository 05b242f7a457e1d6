#pragma once

#include "data/records/TuneScaleData.h"
#include "file/zip/EntryChecksums.h"
#include "file/io/FileReader.h"

namespace x48061_file
{
/** Reads a tuning scale file (also of the sibling synthesizers) into one scale: the block of the first scale the file lists. */
class TuneScaleFileReader : public file::FileReader
{
public:
    explicit TuneScaleFileReader (x48061_data::TuneScaleData* target, file::EntryChecksums checksums = file::EntryChecksums::verify);

    /** Leaves the target untouched unless the archive reads with 0. */
    int read (const juce::File& file) override;

private:
    x48061_data::TuneScaleData* target;
    file::EntryChecksums checksums;
};
} // namespace x48061_file
