#pragma once

#include "data/records/TuneScaleData.h"
#include "file/io/FileWriter.h"

namespace x48061_file
{
/** Exports a user scale as a Scala scale file of 128 notes, and the keyboard
    map that plays it at its own pitch. */
class ScaleScalaFileWriter : public file::FileWriter
{
public:
    explicit ScaleScalaFileWriter (const x48061_data::TuneScaleData* scaleToWrite) : scale (scaleToWrite) {}

    /** Also remembers the cents of note 0 for writeMap. */
    int write (const juce::File& file) override;
    int writeMap (const juce::File& file);

private:
    const x48061_data::TuneScaleData* scale;
};
} // namespace x48061_file
