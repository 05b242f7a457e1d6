/*
 * Fills the target library with the programs of a tone-drafter file. The file is first read whole
 * into memory, then walked as chunks: read() checks the top header and steps through three chunks,
 * readProgramSet() checks the item count, and readProgram() fills one program. They share one
 * stream and hand positions on through it, so readProgram() has to leave the stream at the start
 * of the next program chunk.
 */
#include "file/tonedrafter/ToneDrafterLibraryDataImporter.h"

#include "file/io/BoundedFileReader.h"
#include "file/io/FileResultCodes.h"

namespace x48061_file
{
namespace
{
constexpr int reservedLength = 32;
constexpr int programmerLength = 24;
constexpr int commentLength = 64;
constexpr int trailerLength = 24;
/** Real files hold 100 programs of a few hundred bytes: far below this. */
constexpr juce::int64 maxFileSize = 16 * 1024 * 1024;

using Header = ToneDrafterFileHeaderReaderWriter;

// Steps by the fixed 32 header bytes, not by the header's own size field. The sum is made in 64
// bits, so a large data size cannot wrap: a chunk at 32 with 100 data bytes gives 164.
juce::int64 nextChunk (juce::int64 chunkStart, const Header& header)
{
    return chunkStart + Header::headerSize + (juce::int64) header.dataSize;
}
} // namespace

ToneDrafterLibraryDataImporter::ToneDrafterLibraryDataImporter (x48061_data::LibraryData* targetToFill)
    : target (targetToFill)
{
}

int ToneDrafterLibraryDataImporter::read (const juce::File& file)
{
    juce::MemoryBlock bytes;

    switch (file::BoundedFileReader::read (file, maxFileSize, bytes))
    {
        case file::BoundedFileReader::Outcome::read:
            break;
        case file::BoundedFileReader::Outcome::tooLarge:
            return readErrorReadData;
        case file::BoundedFileReader::Outcome::missing:
        case file::BoundedFileReader::Outcome::unreadable:
        case file::BoundedFileReader::Outcome::notRegularFile:
            return readErrorOpenFile;
    }

    juce::MemoryInputStream stream (bytes, false);

    Header fileHeader;

    if (fileHeader.read (stream) != 0)
        return readErrorInvalidType2;

    if (fileHeader.tag != fileTag)
        return readErrorInvalidType3;

    // Reading the header moved the stream by its size field, which may differ from 32; the inner
    // chunks start at byte 32 regardless.
    stream.setPosition (Header::headerSize);

    for (int chunk = 0; chunk < numChunks; ++chunk)
    {
        const auto chunkStart = stream.getPosition();
        Header header;

        if (header.read (stream) != 0)
            return readErrorInvalidType1;

        if (header.tag == programSetTag)
            if (const auto result = readProgramSet (stream, chunkStart); result != readNoError)
                return result;

        // Found from this chunk's own start, so it does not matter how far readProgramSet() moved
        // the stream.
        stream.setPosition (nextChunk (chunkStart, header));
    }

    return readNoError;
}

int ToneDrafterLibraryDataImporter::readProgramSet (juce::InputStream& stream, juce::int64 chunkStart)
{
    // The caller has already read past this header, so the stream goes back to read it again.
    stream.setPosition (chunkStart);
    Header header;

    if (header.read (stream) != 0)
        return readErrorInvalidType4;

    if (header.itemCount != numPrograms)
        return readErrorInvalidProgramNumber;

    stream.setPosition (chunkStart + Header::headerSize);

    for (int i = 0; i < (int) numPrograms; ++i)
        if (const auto result = readProgram (stream, i); result != readNoError)
            return result;

    return readNoError;
}

int ToneDrafterLibraryDataImporter::readProgram (juce::InputStream& stream, int index)
{
    const auto chunkStart = stream.getPosition();
    Header header;

    if (header.read (stream) != 0)
        return readErrorInvalidType5;

    if (header.tag != programTag)
        return readErrorInvalidType6;

    stream.setPosition (chunkStart + Header::headerSize);

    // A block that the end of the file cuts short is completed with zeros.
    uint8_t block[x48061_data::ProgramData::blockSize] = {};
    stream.read (block, sizeof (block));

    auto& program = target->getProgram (index);
    program.setBlock (block, sizeof (block));

    // The order of these reads is the layout on disk: 32 bytes skipped, 24 of programmer text, 64
    // of comment text, 24 skipped.
    stream.skipNextBytes (reservedLength);
    x48061_data::ProgramInformation information;
    information.Programmer = readText (stream, programmerLength);
    information.Comment = readText (stream, commentLength);
    stream.skipNextBytes (trailerLength);
    program.setInformation (information);

    stream.setPosition (nextChunk (chunkStart, header));
    return readNoError;
}

juce::String ToneDrafterLibraryDataImporter::readText (juce::InputStream& stream, int length)
{
    // Zero-filled, so a text that the end of the file cuts short ends after the bytes that were
    // read.
    juce::HeapBlock<uint8_t> bytes ((size_t) length, true);
    stream.read (bytes.get(), length);
    return ToneDrafterFileHeaderReaderWriter::textUpToZero (bytes.get(), length);
}
} // namespace x48061_file
