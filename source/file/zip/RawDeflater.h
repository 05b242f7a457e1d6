#pragma once

#include <juce_core/juce_core.h>

#include <memory>

struct z_stream_s;

namespace file
{
/** Raw deflate (no zlib or gzip wrapper), as zip entries store it. One
    deflater compresses block after block: it is reset between blocks, so
    zlib's window and hash tables are made once instead of for every entry. */
class RawDeflater
{
public:
    explicit RawDeflater (int compressionLevel);
    ~RawDeflater();

    RawDeflater (const RawDeflater&) = delete;
    RawDeflater& operator= (const RawDeflater&) = delete;

    int getCompressionLevel() const noexcept { return level; }

    /** Appends the whole block, compressed, to the target. Returns false when
        zlib could not be set up or failed. */
    bool compress (const void* data, size_t size, juce::MemoryOutputStream& target);

private:
    const int level;
    std::unique_ptr<z_stream_s> stream;
    bool ready = false;
};
} // namespace file
