#include "file/ScalaFileText.h"

#include <algorithm>
#include <array>

namespace x48061_file
{
ScalaFileText::Result ScalaFileText::load (const juce::File& file)
{
    const Result cannotOpen { Status::cannotOpen, {} };

    if (! file.existsAsFile())
        return cannotOpen;

    juce::FileInputStream stream (file);

    if (! stream.openedOk())
        return cannotOpen;

    if (stream.getTotalLength() > maxBytes)
        return { Status::tooLarge, {} };

    // The size may grow before the read, or say nothing (a device file): read
    // at most one byte past the bound, which is enough to know.
    Result result { Status::loaded, {} };
    result.bytes.reserve ((size_t) std::max<juce::int64> (stream.getTotalLength(), 0));
    std::array<uint8_t, 65536> chunk {};

    while ((juce::int64) result.bytes.size() <= maxBytes)
    {
        const auto wanted = std::min<juce::int64> ((juce::int64) chunk.size(), maxBytes + 1 - (juce::int64) result.bytes.size());
        const auto received = stream.read (chunk.data(), (int) wanted);

        if (received < 0)
            return cannotOpen;

        if (received == 0)
            return result;

        result.bytes.insert (result.bytes.end(), chunk.begin(), chunk.begin() + received);
    }

    return { Status::tooLarge, {} };
}
} // namespace x48061_file
