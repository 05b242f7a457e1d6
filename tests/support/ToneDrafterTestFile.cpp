/*
 * Builds the library file in memory as a chain of headers, with payload bytes only behind the
 * program headers.
 */
#include "support/ToneDrafterTestFile.h"

#include "file/tonedrafter/ToneDrafterFileHeaderReaderWriter.h"

namespace test
{
juce::MemoryBlock ToneDrafterTestFile::build()
{
    juce::MemoryOutputStream stream;
    const auto header = [&stream] (const char* tag, uint32_t size, uint32_t count)
    {
        x48061_file::ToneDrafterFileHeaderReaderWriter h;
        h.tag = tag;
        h.dataSize = size;
        h.itemCount = count;
        h.write (stream);
    };
    header ("8061AllD", 0, 0);
    // Counts 32 bytes of header and 592 of data for each program: 100 * 624 = 62400.
    header ("8061PrgS", 100 * (32 + 592), 100);

    for (int i = 0; i < 100; ++i)
    {
        header ("8061PrgD", 592, 0);
        // Numbered from 1, so even the first program differs from the 144 zero bytes that follow.
        stream.writeRepeatedByte ((uint8_t) (i + 1), 448);
        stream.writeRepeatedByte (0, 592 - 448);
    }

    header ("8061GlbD", 0, 0);
    header ("8061GlbD", 0, 0);
    return stream.getMemoryBlock();
}
} // namespace test
