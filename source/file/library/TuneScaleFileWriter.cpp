/*
 * Writes an archive with a single tuning scale, read through the pointer at the time of the write,
 * not at construction.
 */
#include "file/library/TuneScaleFileWriter.h"

#include "file/zip/ZipLibraryFileWriter.h"

namespace x48061_file
{
TuneScaleFileWriter::TuneScaleFileWriter (const x48061_data::TuneScaleData* sourceToWrite) : source (sourceToWrite)
{
}

int TuneScaleFileWriter::write (const juce::File& file)
{
    ZipLibraryFileWriter writer;
    writer.addTuneScale (*source);
    return writer.writeToFile (file);
}
} // namespace x48061_file
