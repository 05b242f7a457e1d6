#pragma once

#include "data/library/PresetData.h"
#include "file/io/FileWriter.h"

namespace x48061_file
{
/** Writes a preset file: the pack's information, then its 100 programs. */
class PresetFileWriter : public file::FileWriter
{
public:
    explicit PresetFileWriter (const x48061_data::PresetData* source);

    int write (const juce::File& file) override;

private:
    const x48061_data::PresetData* source;
};
} // namespace x48061_file
