/*
 * Checks the pitch conversion against values worked out by hand, without files on disk or a tuning
 * library. Scale and map texts are built in memory and parsed, then ScalaTuningConverter turns the
 * pair into 128 key entries and 12 pitch class entries; a null map means that none is in effect. A
 * table of layouts feeds the first test, and each layout lists a selection of keys. The other
 * tests cover a conversion that is refused and a scale with no pitches.
 */
#include "ScalaTestText.h"

#include "data/records/TuneOctData.h"
#include "file/scala/ScalaKeyboardMapParser.h"
#include "file/scala/ScalaScaleParser.h"
#include "file/scala/ScalaTuningConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace x48061_file;
using x48061_data::TuningEntry;

namespace
{
/** One fine step of a tuning entry: 1/16384 semitone. */
constexpr double fineStep = 1.0 / 16384.0;

/** The expected pitch of a key that is not retuned: 00 00 00. */
constexpr double silent = -1.0;

// Keys have absolute pitches and pitch classes have pitches relative to C, so middle C is 60 in
// one list and 0 in the other. The marker silent is understood in the key list alone.
struct Expected
{
    int key; ///< MIDI key, or pitch class for the octave block
    double semitones;
};

/** A scale text, an optional map text, and pitches worked out by hand from the
    Scala format's definitions. */
struct LayoutCase
{
    const char* name;
    std::string scale;
    std::optional<std::string> map;
    std::vector<Expected> keys;
    std::vector<Expected> pitchClasses;
};

double scalePitchOf (const TuningEntry& entry)
{
    return entry.semitone + entry.getFraction() * fineStep;
}

// The byte has to be made signed first: 0x7F stands for -1, not 127.
double octavePitchOf (const TuningEntry& entry)
{
    return x48061_data::TuneOctData::relativeSemitoneFromByte (entry.semitone) + entry.getFraction() * fineStep;
}

/** A pitch on a whole fine step must come out exactly; any other within one
    fine step (the encoding truncates). */
void expectPitch (double actual, double expected, const std::string& where)
{
    // Dividing by a power of two is exact in a double, so this finds the pitches an entry can
    // hold. 69.0 is one and must match; 12/19 is 10347.79 steps, which is cut to 10347 and lies
    // within one step.
    if (std::floor (expected / fineStep) == expected / fineStep)
        EXPECT_EQ (actual, expected) << where;
    else
        EXPECT_NEAR (actual, expected, fineStep) << where;
}

// The last pitch is written as a ratio instead of 1200 cents, so both forms of a pitch line reach
// the parser.
std::vector<std::string> equalDivision (int steps)
{
    std::vector<std::string> pitches;

    for (int step = 1; step < steps; ++step)
        pitches.push_back (juce::String (step * 1200.0 / steps, 6).toStdString());

    pitches.push_back ("2/1");
    return pitches;
}

// 69 + 12 log2 (f / 440) for the reference frequencies used below.
constexpr double middleCAt261_6256 = 60.000002296;
// Just below 60, so truncation gives semitone 59 with the highest fraction, 16383, which is still
// less than one fine step off.
constexpr double middleCAt261_625565 = 59.999999980;
// This one leaves out the 69: it is the distance from 440 Hz, to be added to equal-tempered
// pitches.
constexpr double shiftOf432Hz = -0.317666536;

// Just intervals in semitones.
constexpr double majorSecond = 2.039100017;  // 9/8
constexpr double majorThird = 3.863137139;   // 5/4
constexpr double majorSixth = 8.843587130;   // 5/3
constexpr double majorSeventh = 10.882687147; // 15/8

// Degree 0 is the unwritten 1/1, so 5/4 is degree 4 and 5/3 is degree 9, the one that key 69 plays
// with middle note 60.
const std::vector<std::string> justTwelve { "16/15", "9/8", "6/5", "5/4", "4/3", "45/32", "3/2", "8/5", "5/3", "9/5", "15/8", "2/1" };
// In the white key map, key 69 falls on entry 9, which names degree 5, here again 5/3.
const std::vector<std::string> justMajor { "9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1" };

// Pitch classes match keys 60 to 71 less 60: with 16 equal steps, class 4 is key 64, 3 semitones
// above C. A class whose key is unmapped keeps its equal-tempered semitone, such as 1.0 for class
// 1.
std::vector<LayoutCase> layoutCases()
{
    const auto whiteKeys = test::mapFile (12, 0, 127, 60, "69", "440.0", 7, { "0", "x", "1", "x", "2", "3", "x", "4", "x", "5", "x", "6" });
    // The map fixes A, so C follows from it: 69 - 8.8436 = 60.1564.
    const auto justC = 69.0 - majorSixth; // middle C when A is 440 Hz and a just major sixth above it

    // In 19 steps, key 0 is 60 keys below middle C, four periods down and 16 steps up: 60 - 48 +
    // 192/19, the same as 24 - 36/19. The four-note case has 6 map entries and a formal octave of
    // 4. Its entry 7 is degree 3 one period up, 7 + 12 = 19. Key 66 starts the next round of the
    // map, 12 higher. Key 59 takes the last entry one period down, 19 - 12 = 7, and so sounds
    // above middle C.
    return {
        { "19 equal steps without a map: the 1/1 on middle C",
          test::scaleFile (equalDivision (19)),
          std::nullopt,
          { { 60, 60.0 }, { 79, 72.0 }, { 41, 48.0 }, { 61, 60.0 + 12.0 / 19.0 }, { 59, 48.0 + 18 * 12.0 / 19.0 }, { 0, 60.0 - 36.0 - 3 * 12.0 / 19.0 } },
          { { 0, 0.0 }, { 1, 12.0 / 19.0 }, { 11, 11 * 12.0 / 19.0 } } },

        { "just twelve notes, middle note 60, A at 440 Hz",
          test::scaleFile (justTwelve),
          test::mapFile (12, 0, 127, 60, "69", "440.0", 12, test::identityMapping (12)),
          { { 69, 69.0 }, { 57, 57.0 }, { 81, 81.0 }, { 60, justC }, { 72, justC + 12.0 }, { 64, justC + majorThird } },
          { { 0, justC - 60.0 }, { 9, 9.0 }, { 4, justC - 60.0 + majorThird } } },

        { "twelve equal steps with middle note 59: no key moves",
          test::scaleFile (test::equalTemperamentCents()),
          test::mapFile (12, 0, 127, 59, "69", "440", 12, test::identityMapping (12)),
          { { 0, 0.0 }, { 59, 59.0 }, { 60, 60.0 }, { 69, 69.0 }, { 127, 127.0 } },
          { { 0, 0.0 }, { 5, 5.0 }, { 11, 11.0 } } },

        { "a 16-entry map on 16 equal steps: middle C plays degree 0",
          test::scaleFile (equalDivision (16)),
          test::mapFile (16, 0, 127, 60, "60", "261.6256", 16, test::identityMapping (16)),
          { { 60, middleCAt261_6256 }, { 61, middleCAt261_6256 + 0.75 }, { 76, middleCAt261_6256 + 12.0 },
            { 59, middleCAt261_6256 - 0.75 }, { 44, middleCAt261_6256 - 12.0 } },
          { { 0, middleCAt261_6256 - 60.0 }, { 4, middleCAt261_6256 - 57.0 } } },

        { "white keys play a just major scale, black keys are not retuned",
          test::scaleFile (justMajor),
          whiteKeys,
          { { 69, 69.0 }, { 60, justC }, { 61, silent }, { 62, justC + majorSecond }, { 64, justC + majorThird },
            { 70, silent }, { 71, justC + majorSeventh }, { 72, justC + 12.0 }, { 48, justC - 12.0 } },
          { { 0, justC - 60.0 }, { 1, 1.0 }, { 2, justC - 60.0 + majorSecond }, { 6, 6.0 }, { 9, 9.0 } } },

        { "map entries beyond a four-note scale lie periods higher",
          test::scaleFile ({ "200.0", "500.0", "700.0", "1200.0" }),
          test::mapFile (6, 0, 127, 60, "60", "261.625565", 4, { "0", "1", "3", "4", "5", "7" }),
          { { 60, middleCAt261_625565 }, { 61, middleCAt261_625565 + 2.0 }, { 62, middleCAt261_625565 + 7.0 },
            { 63, middleCAt261_625565 + 12.0 }, { 64, middleCAt261_625565 + 14.0 }, { 65, middleCAt261_625565 + 19.0 },
            { 66, middleCAt261_625565 + 12.0 }, { 59, middleCAt261_625565 + 7.0 } },
          { { 0, middleCAt261_625565 - 60.0 }, { 3, middleCAt261_625565 - 48.0 }, { 7, middleCAt261_625565 - 46.0 } } },

        { "a map of size 0 is linear and keeps its reference: A at 432 Hz",
          test::scaleFile (test::equalTemperamentCents()),
          test::mapFile (0, 0, 127, 60, "69", "432.0", 0, {}),
          { { 69, 69.0 + shiftOf432Hz }, { 60, 60.0 + shiftOf432Hz }, { 127, 127.0 + shiftOf432Hz }, { 0, silent } },
          { { 0, shiftOf432Hz }, { 11, 11.0 + shiftOf432Hz } } },

        { "a map of size 0 retunes only its first to last note",
          test::scaleFile (test::equalTemperamentCents()),
          test::mapFile (0, 21, 108, 21, "69", "440.0", 88, {}),
          { { 20, silent }, { 21, 21.0 }, { 108, 108.0 }, { 109, silent } },
          { { 0, 0.0 }, { 7, 7.0 } } },
    };
}

// Turns the parser's success flag and output argument into one optional, so a refused map cannot
// be used by mistake.
std::optional<ScalaKeyboardMap> parseMap (const std::string& text)
{
    ScalaKeyboardMap map;
    ScalaByteReader reader (test::bytesOf (text));
    return ScalaKeyboardMapParser::parse (reader, map) ? std::optional (map) : std::nullopt;
}

std::optional<ScalaScale> parseScale (const std::string& text)
{
    ScalaByteReader reader (test::bytesOf (text));
    return ScalaScaleParser::parse (reader);
}
} // namespace

TEST (ScalaMappingTest, KeysSoundWhereTheScaleAndMapSay)
{
    for (const auto& layout : layoutCases())
    {
        SCOPED_TRACE (layout.name);
        const auto scale = parseScale (layout.scale);
        ASSERT_TRUE (scale.has_value());

        std::optional<ScalaKeyboardMap> map;
        if (layout.map.has_value())
        {
            map = parseMap (*layout.map);
            ASSERT_TRUE (map.has_value());
        }

        // Points into the local optional, which outlives both conversions. A layout without map
        // text passes null.
        const auto* mapInEffect = map.has_value() ? &*map : nullptr;
        const auto notes = ScalaTuningConverter::toScale (*scale, mapInEffect);
        const auto octave = ScalaTuningConverter::toOctave (*scale, mapInEffect);
        ASSERT_TRUE (notes.has_value() && octave.has_value());

        for (const auto& expected : layout.keys)
        {
            const auto& entry = (*notes)[(size_t) expected.key];

            // The table holds the same constant, so comparing doubles for equality is exact here.
            if (expected.semitones == silent)
                EXPECT_EQ (entry, test::entry (0, 0, 0)) << "key " << expected.key;
            else
                expectPitch (scalePitchOf (entry), expected.semitones, "key " + std::to_string (expected.key));
        }

        for (const auto& expected : layout.pitchClasses)
            expectPitch (octavePitchOf ((*octave)[(size_t) expected.key]), expected.semitones,
                         "pitch class " + std::to_string (expected.key));
    }
}

TEST (ScalaMappingTest, AnUnmappedReferenceNoteRefusesTheConversion)
{
    // Middle note 59: the reference note 69 falls on the tenth entry, an "x".
    const auto scale = parseScale (test::scaleFile (test::equalTemperamentCents()));
    const auto map = parseMap (test::mapFile (12, 0, 127, 59, "69", "440", 12,
                                              { "0", "x", "2", "x", "4", "5", "x", "7", "x", "9", "x", "11" }));
    ASSERT_TRUE (scale.has_value() && map.has_value());

    // The other keys are placed from the reference note, so without a pitch for it neither
    // conversion gives a result.
    EXPECT_FALSE (ScalaTuningConverter::toScale (*scale, &*map).has_value());
    EXPECT_FALSE (ScalaTuningConverter::toOctave (*scale, &*map).has_value());
}

TEST (ScalaMappingTest, AScaleWithoutPitchesIsSilentWithOrWithoutAMap)
{
    const auto scale = parseScale ("empty\n0\n");
    const auto map = parseMap (test::mapFile (0, 0, 127, 60, "69", "440", 0, {}));
    ASSERT_TRUE (scale.has_value() && map.has_value());

    // The cast gives both elements one type; a bare nullptr beside a pointer would not form an
    // initializer list.
    for (const auto* mapInEffect : { (const ScalaKeyboardMap*) nullptr, &*map })
    {
        const auto notes = ScalaTuningConverter::toScale (*scale, mapInEffect);
        const auto octave = ScalaTuningConverter::toOctave (*scale, mapInEffect);
        ASSERT_TRUE (notes.has_value() && octave.has_value());

        for (const auto& entry : *notes)
            EXPECT_EQ (entry, test::entry (0, 0, 0));
        // Each pitch class is zero here, unlike an unmapped key in a scale with pitches, where
        // class 1 stays at semitone 1.
        for (const auto& entry : *octave)
            EXPECT_EQ (entry, test::entry (0, 0, 0));
    }
}
