/*
 * Builds scale and keyboard map texts, their bytes and expected tuning entries for the tuning
 * tests. Header values and line ends are parameters, so a test can make a text that contradicts
 * itself; nothing is checked here.
 */
#pragma once

#include "data/records/TuningEntry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace test
{
/** The bytes of a text, for feeding the Scala parsers. */
inline std::vector<uint8_t> bytesOf (const std::string& text)
{
    // The iterator pair copies zero bytes too, and chars above 0x7F become the same byte unsigned,
    // so byte order marks and Latin-1 text survive.
    return { text.begin(), text.end() };
}

/** A scale file of the given pitch lines, lines ended by lineEnd. */
inline std::string scaleFile (const std::vector<std::string>& pitches, const std::string& lineEnd = "\n",
                              int noteCount = -1)
{
    std::string text = "! test.scl" + lineEnd + "!" + lineEnd + "Test scale" + lineEnd;
    // A negative count stands for the real number of pitches; a given one may disagree with the
    // lines that follow.
    text += std::to_string (noteCount < 0 ? (int) pitches.size() : noteCount) + lineEnd + "!" + lineEnd;

    for (const auto& pitch : pitches)
        text += " " + pitch + lineEnd;

    return text;
}

/** Twelve-tone equal temperament written in cents. */
inline std::vector<std::string> equalTemperamentCents()
{
    std::vector<std::string> pitches;

    // Starts at 1 because degree 0 is implied; the last line, 1200.0, is the period. Without the
    // ".0" a line would read as a ratio, 100/1 for the first.
    for (int step = 1; step <= 12; ++step)
        pitches.push_back (std::to_string (step * 100) + ".0");

    return pitches;
}

/** A keyboard map file with the given header values and mapping lines. */
inline std::string mapFile (int size, int first, int last, int middle, const std::string& referenceNote,
                            const std::string& frequency, int formalOctave, const std::vector<std::string>& mapping,
                            const std::string& lineEnd = "\n")
{
    // The values are told apart by position, so this order must stay; the labels are just
    // comments.
    std::string text = "! test.kbm" + lineEnd + "! Size of map:" + lineEnd + std::to_string (size) + lineEnd;
    text += "! First" + lineEnd + std::to_string (first) + lineEnd + "! Last" + lineEnd + std::to_string (last) + lineEnd;
    text += "! Middle" + lineEnd + std::to_string (middle) + lineEnd + "! Reference" + lineEnd + referenceNote + lineEnd;
    text += "! Frequency" + lineEnd + frequency + lineEnd + "! Formal octave" + lineEnd + std::to_string (formalOctave) + lineEnd;
    text += "! Mapping." + lineEnd;

    for (const auto& entry : mapping)
        text += entry + lineEnd;

    return text;
}

// Key n plays degree n: a size of 12 gives "0" to "11".
inline std::vector<std::string> identityMapping (int size)
{
    std::vector<std::string> mapping;

    for (int degree = 0; degree < size; ++degree)
        mapping.push_back (std::to_string (degree));

    return mapping;
}

// The fraction is high * 128 + low, in 1/16384 semitone.
inline x48061_data::TuningEntry entry (int semitone, int high, int low)
{
    return { (uint8_t) semitone, (uint8_t) high, (uint8_t) low };
}
} // namespace test
