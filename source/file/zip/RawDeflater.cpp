/*
 * Wraps a zlib deflate state that is set up once for a level and reset at the start of compress().
 * A failed setup is kept in a flag, which makes compress() return false.
 */
#include "file/zip/RawDeflater.h"

#include <limits>

#include <zlib.h>

namespace file
{
namespace
{
// Negative window bits tell zlib to leave out its header and trailer.
constexpr int rawWindowBits = -MAX_WBITS;
constexpr int defaultMemoryLevel = 8;
constexpr size_t outputPieceSize = 16384;
} // namespace

RawDeflater::RawDeflater (int compressionLevel) : level (compressionLevel), stream (std::make_unique<z_stream>())
{
    ready = deflateInit2 (stream.get(), level, Z_DEFLATED, rawWindowBits, defaultMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK;
}

RawDeflater::~RawDeflater()
{
    if (ready)
        deflateEnd (stream.get());
}

bool RawDeflater::compress (const void* data, size_t size, juce::MemoryOutputStream& target)
{
    if (! ready || deflateReset (stream.get()) != Z_OK)
        return false;

    // zlib's input length is 32 bits wide; every block of a library is far smaller.
    if (size > std::numeric_limits<uInt>::max())
        return false;

    stream->next_in = static_cast<Bytef*> (const_cast<void*> (data));
    stream->avail_in = (uInt) size;
    uint8_t piece[outputPieceSize];

    // Z_FINISH is repeated with an emptied piece until zlib reports the end of the stream. Output
    // of 40000 bytes takes three rounds: 16384, 16384 and 7232.
    for (;;)
    {
        stream->next_out = piece;
        stream->avail_out = (uInt) sizeof (piece);
        const auto result = deflate (stream.get(), Z_FINISH);

        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            return false;

        if (! target.write (piece, sizeof (piece) - stream->avail_out))
            return false;

        if (result == Z_STREAM_END)
            return true;
    }
}
} // namespace file
