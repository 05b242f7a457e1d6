#pragma once

#include "data/library/LibraryData.h"
#include "file/io/FileReader.h"
#include "file/tonedrafter/ToneDrafterFileHeaderReaderWriter.h"

namespace x48061_file
{
/** Reads the 100 programs of a tone-drafter library file (".tsrne_all") into
    a library: the file's top chunk, then three chunks of which the program
    set is read and the others are skipped. */
class ToneDrafterLibraryDataImporter : public file::FileReader
{
public:
    static constexpr const char* fileTag = "8061AllD";
    static constexpr const char* programSetTag = "8061PrgS";
    static constexpr const char* programTag = "8061PrgD";
    static constexpr int numChunks = 3;
    static constexpr uint32_t numPrograms = x48061_data::LibraryData::numPrograms;

    explicit ToneDrafterLibraryDataImporter (x48061_data::LibraryData* target);

    /** A read result code. On failure the target may hold some programs. */
    int read (const juce::File& file) override;

private:
    int readProgramSet (juce::InputStream& stream, juce::int64 chunkStart);
    int readProgram (juce::InputStream& stream, int index);
    static juce::String readText (juce::InputStream& stream, int length);

    x48061_data::LibraryData* target;
};
} // namespace x48061_file
