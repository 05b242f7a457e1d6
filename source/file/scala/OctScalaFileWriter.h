#pragma once

#include "data/records/TuneOctData.h"
#include "file/io/FileWriter.h"

namespace x48061_file
{
/** Exports a user octave as a Scala scale file of 12 notes, and the keyboard
    map that plays it at its own pitch. */
class OctScalaFileWriter : public file::FileWriter
{
public:
    explicit OctScalaFileWriter (const x48061_data::TuneOctData* octaveToWrite) : octave (octaveToWrite) {}

    /** Also remembers the cents of pitch class 0 for writeMap. */
    int write (const juce::File& file) override;
    int writeMap (const juce::File& file);

private:
    const x48061_data::TuneOctData* octave;
};
} // namespace x48061_file
