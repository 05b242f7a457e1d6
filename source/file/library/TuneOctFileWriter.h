#pragma once

#include "data/records/TuneOctData.h"
#include "file/io/FileWriter.h"

namespace x48061_file
{
/** Writes a tuning octave file holding one octave. */
class TuneOctFileWriter : public file::FileWriter
{
public:
    explicit TuneOctFileWriter (const x48061_data::TuneOctData* source);

    int write (const juce::File& file) override;

private:
    const x48061_data::TuneOctData* source;
};
} // namespace x48061_file
