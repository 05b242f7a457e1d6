/*
 * Converts text, files and zip entries to memory blocks for the file tests, changes numbers inside
 * such blocks and runs external commands. The 32-bit access is built on the 16-bit one, low byte
 * first, which is the byte order of zip. Offsets are the caller's duty: two or four bytes must lie
 * inside the block.
 */
#include "FileTestSupport.h"

#include "file/zip/MemoryBasedZipBuilder.h"

namespace test
{
juce::MemoryBlock FileTestSupport::buildArchive (const Entries& entries)
{
    file::MemoryBasedZipBuilder builder;

    for (const auto& [name, data] : entries)
        builder.addEntry (name, data);

    juce::MemoryOutputStream stream;
    builder.writeToStream (stream);
    return stream.getMemoryBlock();
}

juce::MemoryBlock FileTestSupport::textBlock (const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

void FileTestSupport::writeFile (const juce::File& file, const juce::MemoryBlock& bytes)
{
    file.deleteFile();

    // replaceWithData() deletes the file when there are no bytes.
    if (bytes.isEmpty())
        file.create();
    else
        file.replaceWithData (bytes.getData(), bytes.getSize());
}

juce::MemoryBlock FileTestSupport::readFile (const juce::File& file)
{
    // Stays empty when the file cannot be loaded, so a missing file and an empty one look the
    // same.
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}

uint16_t FileTestSupport::readShort (const juce::MemoryBlock& bytes, size_t offset)
{
    // Plain char may be signed; without the casts a byte such as 0xFF would spread ones over the
    // upper bits. The bytes 34 12 give 0x1234.
    return (uint16_t) ((uint8_t) bytes[offset] | ((uint8_t) bytes[offset + 1] << 8));
}

uint32_t FileTestSupport::readInt (const juce::MemoryBlock& bytes, size_t offset)
{
    return (uint32_t) readShort (bytes, offset) | ((uint32_t) readShort (bytes, offset + 2) << 16);
}

void FileTestSupport::writeShort (juce::MemoryBlock& bytes, size_t offset, uint16_t value)
{
    bytes[offset] = (char) (value & 0xFF);
    bytes[offset + 1] = (char) (value >> 8);
}

void FileTestSupport::writeInt (juce::MemoryBlock& bytes, size_t offset, uint32_t value)
{
    writeShort (bytes, offset, (uint16_t) (value & 0xFFFF));
    writeShort (bytes, offset + 2, (uint16_t) (value >> 16));
}

int FileTestSupport::run (const juce::StringArray& command, juce::String& output)
{
    juce::ChildProcess process;

    if (! process.start (command))
        return -1;

    // Reads to the end before waiting, because a child blocks once its output pipe is full.
    output = process.readAllProcessOutput();
    process.waitForProcessToFinish (30000);
    return (int) process.getExitCode();
}
} // namespace test
