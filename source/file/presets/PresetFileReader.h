#pragma once

#include "data/library/PresetData.h"
#include "file/zip/EntryChecksums.h"
#include "file/io/FileReader.h"

namespace x48061_file
{
/** Reads a preset file into a pack. The pack is initialised before the file is known to hold a preset information, so callers read into a pack of their own and drop it on failure. */
class PresetFileReader : public file::FileReader
{
public:
    explicit PresetFileReader (x48061_data::PresetData* target, file::EntryChecksums checksums = file::EntryChecksums::verify);

    /** Leaves the target untouched when the archive itself fails to read. */
    int read (const juce::File& file) override;

private:
    x48061_data::PresetData* target;
    file::EntryChecksums checksums;
};
} // namespace x48061_file
