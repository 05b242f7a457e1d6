#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace x48061_file
{
/** The 32-byte header in front of every chunk of a tone-drafter file:
    tag, header size, size of the data after the header, item count and a few
    fields that are carried without meaning. Little-endian. */
class ToneDrafterFileHeaderReaderWriter
{
public:
    static constexpr int headerSize = 32;
    static constexpr int tagLength = 8;

    /** Reads a header at the stream's position and moves the stream to the
        end of the header as its size field gives it. 0, or 1 when not even
        the tag could be read. */
    int read (juce::InputStream& stream);

    /** The characters of a fixed-length text field up to its first zero byte. */
    static juce::String textUpToZero (const uint8_t* bytes, int length);

    /** Writes the header as 32 bytes. */
    bool write (juce::OutputStream& stream) const;

    /** The tag: up to 8 characters, ended early by a zero byte. */
    juce::String tag;
    uint16_t size = headerSize;
    uint32_t dataSize = 0;
    uint16_t field14 = 0;
    uint16_t field16 = 0;
    uint16_t field18 = 0;
    uint32_t itemCount = 0;
    uint32_t field24 = 0;
};
} // namespace x48061_file
