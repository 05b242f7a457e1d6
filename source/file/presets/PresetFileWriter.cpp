/*
 * Collects the pack's information and its programs in slot order in a ZipLibraryFileWriter, then
 * writes the file in one call and returns that call's result code.
 */
#include "file/presets/PresetFileWriter.h"

#include "file/zip/ZipLibraryFileWriter.h"

namespace x48061_file
{
PresetFileWriter::PresetFileWriter (const x48061_data::PresetData* sourceToWrite) : source (sourceToWrite)
{
}

int PresetFileWriter::write (const juce::File& file)
{
    ZipLibraryFileWriter writer;
    writer.addPresetInformation (source->getInformation());

    for (int i = 0; i < x48061_data::PresetData::numPrograms; ++i)
        writer.addProgram (source->getProgram (i));
    return writer.writeToFile (file);
}
} // namespace x48061_file
