#include "file/scala/ScalaScaleParser.h"

#include "file/scala/ScalaFieldReader.h"

#include <cmath>
#include <limits>

namespace x48061_file
{
namespace
{
/** One pitch value as it is being read. */
struct PitchText
{
    bool hasDigits = false;
    bool negative = false;
    bool hasPeriod = false;
    bool hasSlash = false;
    bool hasDenominatorDigits = false;
    float integerPart = 0.0f;
    float fraction = 0.0f;
    float fractionStep = 1.0f;
    float denominator = 0.0f;

    void addDigit (int byte)
    {
        const auto digit = (float) (byte - '0');

        if (hasSlash)
        {
            denominator = denominator * 10.0f + digit;
            hasDenominatorDigits = true;
        }
        else if (hasPeriod)
        {
            fractionStep *= 0.1f;
            fraction += digit * fractionStep;
        }
        else
        {
            integerPart = integerPart * 10.0f + digit;
        }

        hasDigits = true;
    }

    /** Cents are signed; a ratio is not: a negative ratio has no pitch (not a
        number), nor has 0 (infinitely low) or a zero denominator (taken as
        infinitely high). A slash without a denominator reads as the ratio n/1. */
    float toSemitones() const
    {
        if (hasPeriod)
        {
            const auto cents = (integerPart + fraction) / 100.0f;
            return negative ? -cents : cents;
        }

        if (hasDenominatorDigits && denominator == 0.0f)
            return std::numeric_limits<float>::infinity();

        const auto ratio = hasDenominatorDigits ? integerPart / denominator : integerPart;
        return 12.0f * std::log2 (negative ? -ratio : ratio);
    }
};
} // namespace

std::optional<ScalaScale> ScalaScaleParser::parse (ScalaByteReader& reader)
{
    if (! skipCommentsAndDescription (reader))
        return std::nullopt;

    ScalaFieldReader fields (reader);
    const auto noteCount = fields.readInteger();

    if (! noteCount.has_value())
        return std::nullopt;

    ScalaScale scale;
    scale.noteCount = *noteCount;

    int stored = 0;

    while (stored < scale.getNumPitches())
    {
        float semitones = 0.0f;
        const auto result = readPitch (reader, semitones);

        if (result == PitchResult::malformed)
            return std::nullopt;

        if (result == PitchResult::endOfText)
            break;

        // A pitch that is infinite or not a number cannot be laid on any key.
        if (! std::isfinite (semitones))
            return std::nullopt;

        scale.pitches[(size_t) stored++] = semitones;
    }

    if (stored < scale.getNumPitches())
        return std::nullopt;

    return scale;
}

bool ScalaScaleParser::skipCommentsAndDescription (ScalaByteReader& reader)
{
    for (;;)
    {
        const auto byte = reader.next();

        if (byte == ScalaByteReader::endOfText)
            return false;

        reader.skipRestOfLine (byte);

        // The first line that is not a comment is the description; its text is
        // of no use here.
        if (byte != '!')
            return true;
    }
}

ScalaScaleParser::PitchResult ScalaScaleParser::readPitch (ScalaByteReader& reader, float& semitones)
{
    PitchText pitch;

    for (;;)
    {
        const auto byte = reader.next();

        if (byte == ScalaByteReader::endOfText)
        {
            if (! pitch.hasDigits)
                return PitchResult::endOfText;

            semitones = pitch.toSemitones();
            return PitchResult::value;
        }

        switch (byte)
        {
            case ' ':
                continue;

            case '!':
                reader.skipRestOfLine (byte);
                break;

            case '-':
                if (pitch.negative || pitch.hasPeriod || pitch.hasSlash || pitch.hasDigits)
                    return PitchResult::malformed;

                pitch.negative = true;
                continue;

            case '.':
                if (pitch.hasPeriod || pitch.hasSlash)
                    return PitchResult::malformed;

                pitch.hasPeriod = true;
                continue;

            case '/':
                if (pitch.hasPeriod || pitch.hasSlash)
                    return PitchResult::malformed;

                pitch.hasSlash = true;
                continue;

            default:
                if (ScalaByteReader::isDigit (byte))
                {
                    pitch.addDigit (byte);
                    continue;
                }

                // A line end or a word after the value ends it; nothing more of
                // the line is skipped.
                break;
        }

        if (pitch.hasDigits)
        {
            semitones = pitch.toSemitones();
            return PitchResult::value;
        }
    }
}
} // namespace x48061_file
