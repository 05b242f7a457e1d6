#pragma once

#include "file/io/FileWriter.h"
#include "file/zip/ZipLibraryFileWriter.h"

namespace x48061_file
{
/** Writes a tuning file holding one tuning, added to the archive by addTuning. */
template <typename Record, auto addTuning>
class TuningFileWriter : public file::FileWriter
{
public:
    explicit TuningFileWriter (const Record* sourceToWrite) : source (sourceToWrite) {}

    int write (const juce::File& file) override
    {
        ZipLibraryFileWriter writer;
        (writer.*addTuning) (*source);
        return writer.writeToFile (file);
    }

private:
    const Record* source;
};
} // namespace x48061_file
