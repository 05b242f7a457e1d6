/*
 * Writes an archive with a single tuning octave, read through the pointer at the time of the
 * write, not at construction.
 */
#include "file/library/TuneOctFileWriter.h"

#include "file/zip/ZipLibraryFileWriter.h"

namespace x48061_file
{
TuneOctFileWriter::TuneOctFileWriter (const x48061_data::TuneOctData* sourceToWrite) : source (sourceToWrite)
{
}

int TuneOctFileWriter::write (const juce::File& file)
{
    ZipLibraryFileWriter writer;
    writer.addTuneOct (*source);
    return writer.writeToFile (file);
}
} // namespace x48061_file
