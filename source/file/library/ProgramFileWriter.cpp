/*
 * Writes an archive with a single program, read through the pointer at the time of the write, not
 * at construction.
 */
#include "file/library/ProgramFileWriter.h"

#include "file/zip/ZipLibraryFileWriter.h"

namespace x48061_file
{
ProgramFileWriter::ProgramFileWriter (const x48061_data::ProgramData* sourceToWrite) : source (sourceToWrite)
{
}

int ProgramFileWriter::write (const juce::File& file)
{
    ZipLibraryFileWriter writer;
    writer.addProgram (*source);
    return writer.writeToFile (file);
}
} // namespace x48061_file
