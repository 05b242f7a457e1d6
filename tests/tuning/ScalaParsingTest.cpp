/*
 * Feeds short texts to the scale and keyboard map parsers and compares the results with values
 * worked out by hand, then does the same for the conversion to tuning entries. The parse helpers
 * turn text into bytes, read them through a ScalaByteReader and give an optional, empty when the
 * parser refuses. Converter tests pass the parsed scale on, with a pointer to a map or nullptr for
 * none, and get 128 key entries from toScale or 12 pitch class entries from toOctave. Pitches are
 * in semitones until the converter encodes them.
 */
#include "ScalaTestText.h"

#include "file/scala/ScalaKeyboardMapParser.h"
#include "file/scala/ScalaScaleParser.h"
#include "file/scala/ScalaTuningConverter.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace x48061_file;
using test::bytesOf;
using test::entry;

namespace
{
std::optional<ScalaScale> parseScale (const std::string& text)
{
    ScalaByteReader reader (bytesOf (text));
    return ScalaScaleParser::parse (reader);
}

// The parser reports failure through its return value and fills the map it is given. Turning a
// failure into nullopt keeps a half-filled map away from the tests.
std::optional<ScalaKeyboardMap> parseMap (const std::string& text)
{
    ScalaKeyboardMap map;
    ScalaByteReader reader (bytesOf (text));

    if (! ScalaKeyboardMapParser::parse (reader, map))
        return std::nullopt;

    return map;
}

// A refused line comes back as NAN, which lies within no tolerance of anything, so EXPECT_NEAR
// fails for it instead of comparing a stale number.
float singlePitch (const std::string& line)
{
    const auto scale = parseScale (test::scaleFile ({ line }));
    return scale.has_value() ? scale->pitches[0] : NAN;
}
} // namespace

TEST (ScalaScaleParserTest, PitchNotations)
{
    struct Case
    {
        const char* line;
        float semitones;
    };

    // A line with a period is in cents and is divided by 100, so 701.955 gives 7.01955. Without a
    // period it is a ratio r worth 12 * log2 (r) semitones: 3/2 gives 7.01955, and a plain 2
    // counts as 2/1 and gives 12. One period is enough, so "100." is 1 semitone and ".5" is half a
    // cent. A missing denominator counts as 1, so "3/" gives 12 * log2 (3) = 19.01955. Text after
    // the number is ignored.
    const Case cases[] = {
        { "3/2", 7.01955f },       { "701.955", 7.01955f },    { "2", 12.0f },
        { "-100.0", -1.0f },       { "100.0 cents", 1.0f },    { "5/4 ! major third", 3.86314f },
        { "100.", 1.0f },          { "3/", 19.01955f },        { "1200.0\t", 12.0f },
        { "-700.0", -7.0f },       { ".5", 0.005f },           { "  81/80", 0.21506f },
    };

    for (const auto& testCase : cases)
        EXPECT_NEAR (singlePitch (testCase.line), testCase.semitones, 1.0e-4f) << testCase.line;
}

TEST (ScalaScaleParserTest, MalformedPitchesAreRefused)
{
    // What is refused here: a second period, a second slash, a period inside a ratio, a doubled
    // minus, a minus after digits and a minus in the denominator. Accepting the readable start of
    // such a line would give a wrong pitch without notice.
    for (const auto* line : { "1.2.3", "3/2/1", "1.5/2", "--5", "5-3", "1.-5", "3/-2" })
        EXPECT_FALSE (parseScale (test::scaleFile ({ line })).has_value()) << line;
}

// The bad line stands between two good ones and the count of 3 is right, so the whole scale has to
// be refused because of one pitch; skipping it would move the later degrees.
TEST (ScalaScaleParserTest, PitchesThatAreInfiniteOrNotANumberAreRefused)
{
    // A ratio of 0 is infinitely low, a zero denominator infinitely high (or
    // not a number for 0/0), a negative ratio not a number; digits beyond the
    // float range are infinite.
    for (const auto* line : { "1/0", "0", "0/0", "-3/2", "-2", "0/7", "1000000000000000000000000000000000000000",
                              "100000000000000000000000000000000000000000.0" })
        EXPECT_FALSE (parseScale (test::scaleFile ({ "100.0", line, "1200.0" })).has_value()) << line;
}

TEST (ScalaScaleParserTest, TooFewPitchLinesFail)
{
    // The count promises five pitches over four lines, so the text ends where the fifth is due.
    // The next three texts end even earlier, before the description or before the count.
    EXPECT_FALSE (parseScale (test::scaleFile ({ "100.0", "200.0", "300.0", "400.0" }, "\n", 5)).has_value());
    EXPECT_FALSE (parseScale ("! only a comment\n").has_value());
    EXPECT_FALSE (parseScale ("").has_value());
    EXPECT_FALSE (parseScale ("description\n").has_value());
}

TEST (ScalaScaleParserTest, LineEndsByteOrderMarkAndForeignCommentsReadAlike)
{
    const auto expected = parseScale (test::scaleFile (test::equalTemperamentCents()));
    ASSERT_TRUE (expected.has_value());

    // The third text starts with a UTF-8 byte order mark, and the last has a lone byte E9, which
    // is not valid UTF-8. The fourth literal is split after \x9F because a hex escape takes in all
    // hex digits that follow, and the "e" would become part of it.
    const std::string variants[] = {
        test::scaleFile (test::equalTemperamentCents(), "\r\n"),
        test::scaleFile (test::equalTemperamentCents(), "\r"),
        "\xEF\xBB\xBF" + test::scaleFile (test::equalTemperamentCents()),
        "! gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln \xE5\x8D\x81\xE4\xBA\x8C\r\n" + test::scaleFile (test::equalTemperamentCents(), "\r\n"),
        "! Latin-1 caf\xE9\n" + test::scaleFile (test::equalTemperamentCents()),
    };

    for (const auto& text : variants)
    {
        const auto scale = parseScale (text);
        ASSERT_TRUE (scale.has_value());
        EXPECT_EQ (scale->noteCount, 12);
        // Compared without a tolerance: the same digits have to give the same floats whatever the
        // line ends are.
        EXPECT_EQ (scale->pitches, expected->pitches);
    }
}

TEST (ScalaScaleParserTest, DescriptionNoteCountAndEndOfText)
{
    // An empty description line, a note count with a word after it, the last
    // pitch without a line end, and a zero byte that ends the text early.
    auto scale = parseScale ("!c\n\n  3 notes\n!\n100.0\n3/2\n2");
    ASSERT_TRUE (scale.has_value());
    EXPECT_EQ (scale->noteCount, 3);
    EXPECT_FLOAT_EQ (scale->pitches[2], 12.0f);

    // The zero byte is added as a string of length 1, since a literal converted to std::string
    // would stop at it. Two pitches are announced and one comes before the zero, so the scale is
    // refused.
    EXPECT_FALSE (parseScale (std::string ("d\n2\n100.0\n") + std::string (1, '\0') + "200.0\n").has_value());

    // A note count of 0 is a scale without pitches.
    scale = parseScale ("d\n0\n");
    ASSERT_TRUE (scale.has_value());
    EXPECT_EQ (scale->getNumPitches(), 0);
}

TEST (ScalaScaleParserTest, OnlyTheFirst512PitchesAreRead)
{
    std::vector<std::string> pitches;
    for (int step = 1; step <= 512; ++step)
        pitches.push_back ("1.0");

    const auto scale = parseScale (test::scaleFile (pitches, "\n", 600));
    ASSERT_TRUE (scale.has_value());
    EXPECT_EQ (scale->noteCount, 600);
    EXPECT_EQ (scale->getNumPitches(), 512);
}

TEST (ScalaKeyboardMapParserTest, HeaderAndMapping)
{
    const auto map = parseMap (test::mapFile (12, 21, 108, 60, "69", "442.0", 12, test::identityMapping (12), "\r\n"));
    ASSERT_TRUE (map.has_value());
    EXPECT_EQ (map->mapSize, 12);
    EXPECT_EQ (map->firstNote, 21);
    EXPECT_EQ (map->lastNote, 108);
    EXPECT_EQ (map->middleNote, 60);
    EXPECT_EQ (map->referenceNote, 69);
    EXPECT_FLOAT_EQ (map->referenceFrequency, 442.0f);
    EXPECT_EQ (map->formalOctave, 12);
    EXPECT_EQ (map->mapping[11], 11);
    // The offset is 69 + 12 * log2 (frequency / 440) - referenceNote, the distance in semitones
    // between the pitch asked for and the reference key's usual one. With 442 Hz on key 69 that is
    // 12 * log2 (442 / 440) = 0.07851.
    EXPECT_NEAR (map->referenceOffset, 0.07851f, 1.0e-4f);
}

TEST (ScalaKeyboardMapParserTest, ReferenceNoteSignFrequencyZeroAndByteFields)
{
    auto map = parseMap (test::mapFile (12, 0, 127, 60, "-5", "440.0", 12, test::identityMapping (12)));
    ASSERT_TRUE (map.has_value());
    EXPECT_EQ (map->referenceNote, -5);
    // 440 Hz is the pitch of key 69, and the reference key is -5, so the offset is 69 - (-5) = 74.
    // The sign must survive parsing.
    EXPECT_FLOAT_EQ (map->referenceOffset, 74.0f);

    map = parseMap (test::mapFile (12, 0, 127, 60, "69", "0", 12, test::identityMapping (12)));
    ASSERT_TRUE (map.has_value());
    // The logarithm of 0 is minus infinity. A map may carry it, unlike a scale pitch, and the
    // converter later brings it to the lowest entry.
    EXPECT_TRUE (std::isinf (map->referenceOffset) && map->referenceOffset < 0);

    // A map of size 0 is in effect: the linear map.
    map = parseMap (test::mapFile (0, 300, 127, 316, "69", "440", 12, {}));
    ASSERT_TRUE (map.has_value());
    EXPECT_TRUE (map->isInEffect() && map->isLinear());
    // Key fields keep their low byte: 300 becomes 44 and the middle note 316 becomes 60.
    EXPECT_EQ (map->firstNote, 300 % 256);
    EXPECT_EQ (map->middleNote, 60);
    EXPECT_EQ (map->mapping[0], 0);
}

TEST (ScalaKeyboardMapParserTest, UnmappedKeys)
{
    // A formal octave of 7 with 12 keys, like a seven-note scale on the white keys. An x in either
    // case takes up a key without using up a degree, so key 4 plays degree 2 and key 11 degree 6.
    const auto map = parseMap (test::mapFile (12, 0, 127, 60, "69", "440.0", 7, { "0", "x", "1", "X ! black key", "2", "3", "x",
                                                                                 "4", "x", "5", "x", "6" }));
    ASSERT_TRUE (map.has_value());
    EXPECT_EQ (map->mapping[0], 0);
    EXPECT_EQ (map->mapping[1], ScalaKeyboardMap::unmappedKey);
    EXPECT_EQ (map->mapping[3], ScalaKeyboardMap::unmappedKey);
    EXPECT_EQ (map->mapping[4], 2);
    EXPECT_EQ (map->mapping[11], 6);
}

TEST (ScalaKeyboardMapParserTest, MapsOfTheEarlierExportAreRecognised)
{
    // Puts the exporter's comment lines before an ordinary map, with the size serving as formal
    // octave too. The form is told by comment and numbers together, so the cases below change one
    // or the other. A refused map would make value() throw and fail the test.
    const auto exported = [] (int size, int middle, const std::string& reference) {
        return "! exported.kbm\n! Export tessarine Librarian juce::File\n"
             + test::mapFile (size, 0, 127, middle, reference, "440.000000", size, test::identityMapping (size));
    };

    // Middle note 60 and the identity of 128 keys (scale) or 12 (octave).
    EXPECT_TRUE (parseMap (exported (128, 60, " 69")).value().earlierExportForm);
    EXPECT_TRUE (parseMap (exported (12, 60, " 70")).value().earlierExportForm);

    // The current export: degree 0 on key 0, or on middle C as the reference.
    EXPECT_FALSE (parseMap (exported (128, 0, " 0")).value().earlierExportForm);
    EXPECT_FALSE (parseMap (exported (12, 60, " 60")).value().earlierExportForm);

    // The same numbers from any other tool.
    EXPECT_FALSE (parseMap (test::mapFile (12, 0, 127, 60, "69", "440.0", 12, test::identityMapping (12))).value().earlierExportForm);
    // The comment is present and the middle note is 60, but a size of 16 is neither 128 nor 12.
    EXPECT_FALSE (parseMap (exported (16, 60, "69")).value().earlierExportForm);
}

TEST (ScalaKeyboardMapParserTest, RefusedMaps)
{
    // Three ways to fail: eleven mapping lines for a size of 12, a frequency with two periods, and
    // a text that ends before the formal octave.
    EXPECT_FALSE (parseMap (test::mapFile (12, 0, 127, 60, "69", "440.0", 12, test::identityMapping (11))));
    EXPECT_FALSE (parseMap (test::mapFile (12, 0, 127, 60, "69", "440.0.0", 12, test::identityMapping (12))));
    EXPECT_FALSE (parseMap ("! size only\n12\n0\n127\n60\n69\n440.0"));
}

TEST (ScalaTuningConverterTest, EqualTemperamentWithoutMap)
{
    const auto scale = parseScale (test::scaleFile (test::equalTemperamentCents()));
    ASSERT_TRUE (scale.has_value());

    // Without a map, degree 0 lies on key 60 and the keys follow the degrees, so equal temperament
    // has to give back the key numbers with a fraction of exactly 0.
    const auto notes = ScalaTuningConverter::toScale (*scale, nullptr);
    ASSERT_TRUE (notes.has_value());
    for (int note = 0; note < 128; ++note)
        EXPECT_EQ ((*notes)[(size_t) note], entry (note, 0, 0)) << note;

    const auto octave = ScalaTuningConverter::toOctave (*scale, nullptr);
    ASSERT_TRUE (octave.has_value());
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
        EXPECT_EQ ((*octave)[(size_t) pitchClass], entry (pitchClass, 0, 0));
}

TEST (ScalaTuningConverterTest, PitchEncoding)
{
    // An entry is a whole semitone and a fraction in 1/16384 semitone, split into two 7-bit bytes.
    // For 60.5 the fraction is 8192, which is 0x40 and 0x00. Pitches are limited to 0 to 127.49:
    // 0.49 * 16384 is 8028, or 0x3E and 0x5C, and larger values, infinity included, end there.
    EXPECT_EQ (ScalaTuningConverter::encodeScalePitch (-0.01f), entry (0, 0, 0));
    EXPECT_EQ (ScalaTuningConverter::encodeScalePitch (60.5f), entry (60, 0x40, 0x00));
    EXPECT_EQ (ScalaTuningConverter::encodeScalePitch (127.49f), entry (127, 0x3E, 0x5C));
    EXPECT_EQ (ScalaTuningConverter::encodeScalePitch (127.5f), entry (127, 8028 >> 7, 8028 & 0x7F));
    EXPECT_EQ (ScalaTuningConverter::encodeScalePitch (INFINITY), entry (127, 8028 >> 7, 8028 & 0x7F));

    // Octave semitones are signed in 7 bits, with the fraction counted upwards from the lower
    // semitone: -0.5 is -1 plus a half, so 0x7F and 0x40. The range is -12.5 to 23.49, and its
    // lower end is -13 plus a half, with -13 stored as 128 - 13 = 0x73.
    EXPECT_EQ (ScalaTuningConverter::encodeOctavePitch (-0.5f), entry (0x7F, 0x40, 0x00));
    EXPECT_EQ (ScalaTuningConverter::encodeOctavePitch (-1.0f), entry (0x7F, 0x00, 0x00));
    EXPECT_EQ (ScalaTuningConverter::encodeOctavePitch (-20.0f), entry (0x73, 0x40, 0x00));
    EXPECT_EQ (ScalaTuningConverter::encodeOctavePitch (-INFINITY), entry (0x73, 0x40, 0x00));
    EXPECT_EQ (ScalaTuningConverter::encodeOctavePitch (30.0f), ScalaTuningConverter::encodeOctavePitch (23.49f));
    EXPECT_EQ (ScalaTuningConverter::encodeOctavePitch (23.49f).semitone, 23);
}

TEST (ScalaTuningConverterTest, NegativePitchesAndSaturation)
{
    // A scale that goes down from middle C: negative pitches of a scale become
    // 00 00 00, an octave keeps them down to -12.5 semitones.
    const auto falling = parseScale (test::scaleFile ({ "-50.0", "-1200.0" }));
    ASSERT_TRUE (falling.has_value());
    const auto notes = ScalaTuningConverter::toScale (*falling, nullptr);
    ASSERT_TRUE (notes.has_value());
    // The last pitch is the period, here -12 semitones for two keys. Key 61 is 60 - 0.5 = 59.5,
    // stored as 59 and a half. Key 70 is five periods down and lands on exactly 0; keys 71 and 72
    // would be -0.5 and -12 and are held at 0.
    EXPECT_EQ ((*notes)[60], entry (60, 0, 0));
    EXPECT_EQ ((*notes)[61], entry (59, 0x40, 0x00));
    EXPECT_EQ ((*notes)[70], entry (0, 0, 0));
    EXPECT_EQ ((*notes)[71], entry (0, 0, 0));
    EXPECT_EQ ((*notes)[72], entry (0, 0, 0));
    const auto octave = ScalaTuningConverter::toOctave (*falling, nullptr);
    ASSERT_TRUE (octave.has_value());
    EXPECT_EQ ((*octave)[1], entry (0x7F, 0x40, 0x00));
    EXPECT_EQ ((*octave)[2], entry (0x74, 0x00, 0x00));
    EXPECT_EQ ((*octave)[3], entry (0x73, 0x40, 0x00));

    // A period of 1.3 octaves runs past the top of the keyboard and stays there.
    const auto wide = parseScale (test::scaleFile ({ "1560.0" }));
    ASSERT_TRUE (wide.has_value());
    const auto saturated = ScalaTuningConverter::toScale (*wide, nullptr);
    ASSERT_TRUE (saturated.has_value());
    // One pitch means that one key is one period of 15.6 semitones. Key 64 is 60 + 4 * 15.6 =
    // 122.4; key 65 would be 138 and is held at 127.49.
    EXPECT_EQ ((*saturated)[64].semitone, 122);
    for (int note = 65; note < 128; ++note)
        EXPECT_EQ ((*saturated)[(size_t) note], entry (127, 0x3E, 0x5C)) << note;
}

TEST (ScalaTuningConverterTest, WithMap)
{
    const auto scale = parseScale (test::scaleFile (test::equalTemperamentCents()));
    auto map = parseMap (test::mapFile (12, 21, 108, 60, "69", "442.0", 12, test::identityMapping (12)));
    ASSERT_TRUE (scale.has_value() && map.has_value());

    const auto notes = ScalaTuningConverter::toScale (*scale, &*map);
    ASSERT_TRUE (notes.has_value());
    // Keys 20 and 109 lie just outside the map's range of 21 to 108 and get the zero entry instead
    // of a pitch.
    EXPECT_EQ ((*notes)[20], entry (0, 0, 0));
    EXPECT_EQ ((*notes)[109], entry (0, 0, 0));
    for (int note = 21; note <= 108; ++note)
    {
        EXPECT_EQ ((*notes)[(size_t) note].semitone, note);
        // 442 Hz raises the keys in range by 7.85 cents, which rounds to 8.
        EXPECT_EQ (x48061_data::TuningEntry::centsFromFraction ((*notes)[(size_t) note].getFraction()), 8);
    }

    // Middle note 62 plays degree 0, and A stays at 440 Hz: equal temperament
    // stays where it is, on every key and in the octave.
    map = parseMap (test::mapFile (12, 0, 127, 62, "69", "440.0", 12, test::identityMapping (12)));
    ASSERT_TRUE (map.has_value());
    const auto shifted = ScalaTuningConverter::toScale (*scale, &*map);
    ASSERT_TRUE (shifted.has_value());
    EXPECT_EQ ((*shifted)[62], entry (62, 0, 0));
    // Key 1 is 61 keys below the middle note: six periods down and 11 degrees up, -72 + 11 = -61.
    // Rounding the division towards zero instead of downwards would pick a wrong degree here.
    EXPECT_EQ ((*shifted)[1], entry (1, 0, 0));
    const auto octave = ScalaTuningConverter::toOctave (*scale, &*map);
    ASSERT_TRUE (octave.has_value());
    EXPECT_EQ ((*octave)[0], entry (0, 0, 0));

    // A degree beyond the scale lies a period higher: the second key of each
    // pair plays the octave of the first.
    map = parseMap (test::mapFile (2, 0, 127, 60, "60", "261.625565", 12, { "0", "12" }));
    ASSERT_TRUE (map.has_value());
    const auto pairs = ScalaTuningConverter::toScale (*scale, &*map);
    ASSERT_TRUE (pairs.has_value());
    // Key 61 plays degree 12, one period above 60, so 72. Key 62 starts the next repetition of the
    // two-key map, raised by the formal octave of 12 degrees, so 72 again, and key 63 adds both
    // for 84.
    EXPECT_EQ ((*pairs)[60].semitone, 60);
    EXPECT_EQ ((*pairs)[61].semitone, 72);
    EXPECT_EQ ((*pairs)[62].semitone, 72);
    EXPECT_EQ ((*pairs)[63].semitone, 84);
}

TEST (ScalaTuningConverterTest, FrequencyZeroMapSendsEverythingDown)
{
    const auto scale = parseScale (test::scaleFile (test::equalTemperamentCents()));
    const auto map = parseMap (test::mapFile (12, 0, 127, 60, "69", "0.0", 12, test::identityMapping (12)));
    ASSERT_TRUE (scale.has_value() && map.has_value());

    const auto notes = ScalaTuningConverter::toScale (*scale, &*map);
    ASSERT_TRUE (notes.has_value());
    // The reference offset is minus infinity here, and the limits of the encoding turn it into
    // real entries: 0 for keys, and -12.5 semitones for the octave below.
    for (const auto& note : *notes)
        EXPECT_EQ (note, entry (0, 0, 0));

    const auto octave = ScalaTuningConverter::toOctave (*scale, &*map);
    ASSERT_TRUE (octave.has_value());
    for (const auto& pitchClass : *octave)
        EXPECT_EQ (pitchClass, entry (0x73, 0x40, 0x00));
}

TEST (ScalaTuningConverterTest, PitchesThatAreNotNumbersAreRefused)
{
    // The parser refuses such pitches; a scale made some other way is refused
    // by the conversion rather than guessed at.
    ScalaScale scale;
    scale.noteCount = 2;
    scale.pitches[0] = 1.0f;
    // An infinite pitch can be held at a limit, but NaN is neither above nor below one, so no
    // entry could stand for it. As the last pitch it is the period too.
    scale.pitches[1] = NAN;
    EXPECT_FALSE (ScalaTuningConverter::toScale (scale, nullptr).has_value());
    EXPECT_FALSE (ScalaTuningConverter::toOctave (scale, nullptr).has_value());
}
