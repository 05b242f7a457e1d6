#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace x48061_file
{
/** Loads the text of a Scala scale or keyboard map file for the parsers,
    refusing a file far larger than any real one without reading it whole. */
class ScalaFileText
{
public:
    /** Published scale and map files are under 200 KB; even a scale of 512
        pitches with a comment on every line stays far below that. 4 MB is
        twenty times the largest real file, so none is refused, while a huge
        or endless file costs neither the memory nor the time to read it. */
    static constexpr juce::int64 maxBytes = 4 * 1024 * 1024;

    enum class Status
    {
        loaded,
        cannotOpen,
        tooLarge
    };

    struct Result
    {
        Status status = Status::cannotOpen;
        std::vector<uint8_t> bytes;
    };

    static Result load (const juce::File& file);
};
} // namespace x48061_file
