#pragma once

#include "data/records/TuneScaleData.h"
#include "file/io/FileWriter.h"

namespace x48061_file
{
/** Writes a tuning scale file holding one scale. */
class TuneScaleFileWriter : public file::FileWriter
{
public:
    explicit TuneScaleFileWriter (const x48061_data::TuneScaleData* source);

    int write (const juce::File& file) override;

private:
    const x48061_data::TuneScaleData* source;
};
} // namespace x48061_file
