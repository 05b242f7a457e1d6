/*
 * Copies every record of a library into an archive writer, kind by kind in slot order, and then
 * has it write the file in one go. The reader fills slots by list position, so the order of these
 * calls matters.
 */
#include "file/library/LibraryFileWriter.h"

#include "file/zip/ZipLibraryFileWriter.h"

namespace x48061_file
{
LibraryFileWriter::LibraryFileWriter (const x48061_data::LibraryData* sourceToWrite) : source (sourceToWrite)
{
}

int LibraryFileWriter::write (const juce::File& file)
{
    ZipLibraryFileWriter writer;
    for (int i = 0; i < x48061_data::LibraryData::numPrograms; ++i)
        writer.addProgram (source->getProgram (i));

    for (int i = 0; i < x48061_data::LibraryData::numTuneScales; ++i)
        writer.addTuneScale (source->getTuneScale (i));

    for (int i = 0; i < x48061_data::LibraryData::numTuneOcts; ++i)
        writer.addTuneOct (source->getTuneOct (i));
    return writer.writeToFile (file);
}
} // namespace x48061_file
