#pragma once

#include "file/scala/ScalaByteReader.h"
#include "file/scala/ScalaScale.h"

#include <optional>

namespace x48061_file
{
/** Parses the text of a Scala scale file (".scl"): comment lines, the
    description line, the note count and the pitch values (cents with a
    period, ratios with a slash, bare integers as ratios n/1). */
class ScalaScaleParser
{
public:
    /** Empty when the text is not a scale, holds fewer pitches than it
        announces, or a pitch is infinite or not a number. */
    static std::optional<ScalaScale> parse (ScalaByteReader& reader);

private:
    static bool skipCommentsAndDescription (ScalaByteReader& reader);

    enum class PitchResult
    {
        value,
        endOfText,
        malformed
    };

    static PitchResult readPitch (ScalaByteReader& reader, float& semitones);
};
} // namespace x48061_file
