/*
 * Compares the tuning templates, 128 keys of three values each, with expectations written down
 * here. Each template index has a Rule, a function from key to Expected: regular tunings are
 * computed by small helpers, irregular ones read from tables inside lambdas. The first test walks
 * templates and keys and asks the rule at the same index, so the rules must stand in template
 * order. The second test pins a few entries as plain numbers, which also guards against a mistake
 * in the helpers.
 */
#include "data/records/TuningTemplates.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using x48061_data::TuningTemplates;

namespace
{
// Pitch of one key: a semitone plus a fraction split into two 7-bit halves, high * 128 + low, in
// steps of 1/16384 semitone. For example 0x40, 0x00 is 8192 steps, or 50 cents.
struct Expected
{
    int semitone, high, low;
};

using Rule = std::function<Expected (int key)>;

// Largest value the three 7-bit numbers can hold; two of the templates below give it to the keys
// outside their playable range.
constexpr Expected top { 127, 0x7F, 0x7F };

// Each key sounds its own semitone. Besides being template 0, this is the fallback several rules
// use outside their mapped range.
Expected equal (int key) { return { key, 0, 0 }; }

/** A row of twelve pitch classes, each semitone/high/low, repeated every octave. */
Rule temperament (std::array<int, 36> row)
{
    // The row is captured by value because the returned function outlives this call.
    return [row] (int key) {
        // Row semitones count from the octave's C, so a flattened note names the semitone below
        // and a large fraction. In the first temperament key 61 has pitch class 1 and row entry 0,
        // 0x59, 0x4D: semitone 60 plus 11469 / 16384, about 70 cents above key 60.
        const auto pitchClass = key % 12;
        return Expected { key - pitchClass + row[(size_t) pitchClass * 3], row[(size_t) pitchClass * 3 + 1],
                          row[(size_t) pitchClass * 3 + 2] };
    };
}

// Lays the scale degrees on consecutive keys, with startKey sounding semitone 0, and leaves keys
// outside the range equal tempered. The ranges used below end where the next degree would pass
// 127: with seven degrees from key 25, key 99 is step 74, giving 12 * 10 + 7 = 127.
Rule mode (std::vector<int> degrees, int startKey, int lastKey)
{
    return [degrees, startKey, lastKey] (int key) {
        if (key < startKey || key > lastKey)
            return equal (key);

        const auto steps = key - startKey;
        const auto count = (int) degrees.size();
        return Expected { 12 * (steps / count) + degrees[(size_t) (steps % count)], 0, 0 };
    };
}

/** pattern of P entries from key 60, shifted an octave per repetition. */
Expected fromPattern (const std::vector<Expected>& pattern, int key)
{
    // The period is the number of keys per octave of pitch, which need not be twelve.
    const auto period = (int) pattern.size();
    auto offset = key - 60;
    int repetition = 0;

    // Integer division truncates toward zero and % keeps the sign, so a negative offset would give
    // a negative index. Key 59 with a period of 7 starts at -1 and becomes offset 6 in repetition
    // -1, which is the last entry one octave down.
    while (offset < 0)
    {
        offset += period;
        --repetition;
    }

    // Adds nothing for keys below 60, whose offset is already less than one period. Key 75 with a
    // period of 7 has offset 15, so it takes entry 1 two octaves up.
    repetition += offset / period;
    // A copy, so that the octave shift does not alter the shared table.
    auto result = pattern[(size_t) (offset % period)];
    result.semitone += 12 * repetition;
    return result;
}

// The position in this list is the template index: equal at 0, temperaments at 1 to 7, modes at 8
// to 12, then the lambdas from 13 to 22. A rule added or moved must keep step with the templates.
// The list is built once, on the first call.
const std::vector<Rule>& expectedTemplates()
{
    static const std::vector<Rule> rules {
        equal,
        temperament ({ 0, 0x00, 0x00, 0, 0x59, 0x4D, 2, 0x05, 0x0F, 3, 0x13, 0x1A, 3, 0x6E, 0x0A, 4, 0x7D, 0x38,
                       5, 0x57, 0x05, 7, 0x02, 0x48, 7, 0x5C, 0x14, 8, 0x6B, 0x43, 10, 0x15, 0x61, 10, 0x70, 0x52 }),
        temperament ({ 0, 0x00, 0x00, 1, 0x2A, 0x1F, 2, 0x05, 0x0F, 3, 0x14, 0x3D, 3, 0x6E, 0x0A, 4, 0x7D, 0x38,
                       6, 0x27, 0x57, 7, 0x02, 0x48, 8, 0x11, 0x76, 8, 0x6B, 0x43, 10, 0x17, 0x05, 10, 0x70, 0x52 }),
        temperament ({ 0, 0x00, 0x00, 1, 0x11, 0x42, 2, 0x05, 0x01, 2, 0x78, 0x3F, 4, 0x0A, 0x01, 4, 0x7D, 0x40,
                       6, 0x0F, 0x02, 7, 0x02, 0x40, 8, 0x14, 0x02, 9, 0x07, 0x41, 9, 0x7A, 0x7F, 11, 0x0C, 0x42 }),
        temperament ({ 0, 0x00, 0x00, 0, 0x73, 0x3E, 1, 0x75, 0x7F, 2, 0x78, 0x3F, 3, 0x73, 0x3E, 4, 0x7D, 0x40,
                       5, 0x70, 0x7E, 6, 0x7A, 0x7F, 7, 0x75, 0x7F, 8, 0x70, 0x7E, 9, 0x7A, 0x7F, 10, 0x75, 0x7F }),
        temperament ({ 0, 0x00, 0x00, 0, 0x73, 0x3E, 1, 0x77, 0x1F, 2, 0x78, 0x3F, 3, 0x6E, 0x3E, 4, 0x7D, 0x40,
                       5, 0x73, 0x3E, 6, 0x7B, 0x4F, 7, 0x75, 0x7F, 8, 0x72, 0x6E, 9, 0x7A, 0x7F, 10, 0x70, 0x7E }),
        temperament ({ 0, 0x00, 0x00, 1, 0x00, 0x00, 2, 0x50, 0x52, 3, 0x00, 0x00, 4, 0x00, 0x00, 4, 0x6B, 0x43,
                       6, 0x00, 0x00, 7, 0x31, 0x76, 8, 0x00, 0x00, 9, 0x60, 0x00, 10, 0x00, 0x00, 11, 0x00, 0x00 }),
        temperament ({ 0, 0x00, 0x00, 1, 0x00, 0x00, 1, 0x55, 0x61, 3, 0x00, 0x00, 4, 0x0F, 0x2E, 5, 0x2F, 0x2E,
                       6, 0x00, 0x00, 6, 0x6A, 0x1F, 8, 0x00, 0x00, 9, 0x2C, 0x66, 10, 0x00, 0x00, 11, 0x00, 0x00 }),
        mode ({ 0, 2, 4, 5, 7, 9, 11 }, 25, 99),
        mode ({ 0, 2, 3, 5, 7, 9, 10 }, 25, 99),
        mode ({ 0, 2, 3, 5, 7, 8, 10 }, 25, 99),
        mode ({ 0, 2, 4, 7, 9 }, 35, 88),
        mode ({ 0, 3, 5, 7, 10 }, 35, 88),
        [] (int key) { return key <= 120 ? Expected { 120 - key, 0, 0 } : equal (key); },
        [] (int key) {
            // Keys 25 to 49 follow no repeating pattern and are listed one by one, 25 entries in
            // all.
            static const std::vector<Expected> keys25 { { 0, 0x00, 0x00 }, { 3, 0x5B, 0x37 }, { 4, 0x50, 0x3B }, { 45, 0x00, 0x00 },
                                                        { 45, 0x20, 0x00 }, { 45, 0x2C, 0x66 }, { 45, 0x3E, 0x5C }, { 57, 0x40, 0x00 },
                                                        { 60, 0x79, 0x4D }, { 61, 0x48, 0x7B }, { 64, 0x67, 0x57 }, { 73, 0x71, 0x76 },
                                                        { 76, 0x65, 0x0F }, { 76, 0x7A, 0x71 }, { 77, 0x10, 0x52 }, { 77, 0x43, 0x6C },
                                                        { 77, 0x6A, 0x1F }, { 79, 0x77, 0x05 }, { 81, 0x6A, 0x1F }, { 85, 0x50, 0x52 },
                                                        { 86, 0x6A, 0x1F }, { 102, 0x00, 0x00 }, { 102, 0x0C, 0x66 }, { 99, 0x15, 0x61 },
                                                        { 40, 0x00, 0x00 } };
            static const std::vector<Expected> pattern { { 60, 0x00, 0x00 }, { 63, 0x5B, 0x37 }, { 64, 0x50, 0x3B }, { 65, 0x45, 0x3E },
                                                         { 69, 0x20, 0x75 }, { 70, 0x15, 0x79 }, { 71, 0x0A, 0x7C } };
            // The upper limit is where the pattern leaves the range: key 99 would be entry 4 five
            // octaves up, 69 + 60 = 129.
            if (key <= 24 || key >= 99)
                return top;
            // The pattern still counts from key 60, so key 50 is offset -10, entry 4 in repetition
            // -2: 69 - 24 = 45.
            return key <= 49 ? keys25[(size_t) (key - 25)] : fromPattern (pattern, key);
        },
        [] (int key) {
            static const std::vector<Expected> pattern { { 60, 0x00, 0x00 }, { 60, 0x19, 0x4D }, { 60, 0x33, 0x1A }, { 60, 0x4C, 0x66 },
                                                         { 66, 0x0C, 0x66 }, { 66, 0x26, 0x33 }, { 66, 0x40, 0x00 } };
            // Three keys keep the pattern's semitone but not its fraction, so they have to be
            // caught before the general rule. Key 48 would otherwise be 36, 0x33, 0x1A.
            if (key == 48) return Expected { 36, 0x00, 0x00 };
            if (key == 49) return Expected { 36, 0x5E, 0x5C };
            if (key == 51) return Expected { 42, 0x19, 0x4D };
            // Exactly the keys for which the pattern stays within 0 to 127: key 25 gives 0 and key
            // 101 gives 126, while key 24 would give -6 and key 102 would give 132.
            return key >= 25 && key <= 101 ? fromPattern (pattern, key) : equal (key);
        },
        [] (int key) {
            static const std::vector<Expected> pattern { { 60, 0x00, 0x00 }, { 62, 0x05, 0x01 }, { 63, 0x6E, 0x3E }, { 65, 0x73, 0x3E },
                                                         { 67, 0x02, 0x40 }, { 68, 0x6B, 0x7D }, { 70, 0x70, 0x7E } };
            if (key <= 24 || key >= 100) return top;
            // Differs from the pattern in the low value alone, which would be 0x7E here.
            if (key == 87) return Expected { 106, 0x70, 0x52 };
            return fromPattern (pattern, key);
        },
        [] (int key) {
            static const std::vector<Expected> pattern { { 60, 0x00, 0x00 }, { 62, 0x27, 0x74 }, { 63, 0x14, 0x03 }, { 64, 0x2C, 0x74 },
                                                         { 64, 0x7D, 0x40 }, { 65, 0x69, 0x4F }, { 66, 0x16, 0x31 }, { 67, 0x02, 0x40 },
                                                         { 67, 0x53, 0x0C }, { 68, 0x6B, 0x7D }, { 69, 0x58, 0x0C } };
            // With eleven keys to the octave, key 5 lands on semitone 0 and key 123 on 67 + 60 =
            // 127, the two ends of the range.
            return key >= 5 && key <= 123 ? fromPattern (pattern, key) : equal (key);
        },
        [] (int key) {
            static const std::vector<Expected> pattern {
                { 60, 0x00, 0x00 }, { 61, 0x69, 0x3D }, { 62, 0x05, 0x01 }, { 62, 0x27, 0x74 }, { 62, 0x55, 0x4C }, { 63, 0x14, 0x03 },
                { 63, 0x4C, 0x10 }, { 63, 0x6E, 0x3E }, { 64, 0x7D, 0x40 }, { 65, 0x41, 0x58 }, { 65, 0x69, 0x4F }, { 66, 0x16, 0x31 },
                { 66, 0x3E, 0x28 }, { 67, 0x02, 0x40 }, { 68, 0x11, 0x42 }, { 68, 0x33, 0x70 }, { 68, 0x6B, 0x7D }, { 69, 0x2A, 0x34 },
                { 69, 0x58, 0x0C }, { 69, 0x7A, 0x7F }, { 70, 0x16, 0x43 }, { 70, 0x3F, 0x18 } };
            // No limits are needed: at 22 keys to the octave, key 0 is semitone 27 and key 127 is
            // semitone 97.
            return fromPattern (pattern, key);
        },
        [] (int key) {
            static const std::vector<Expected> pattern {
                { 60, 0x00, 0x00 }, { 61, 0x53, 0x1A }, { 61, 0x69, 0x3D }, { 62, 0x05, 0x01 }, { 62, 0x27, 0x74 }, { 62, 0x55, 0x4C },
                { 63, 0x14, 0x03 }, { 63, 0x3C, 0x57 }, { 63, 0x6E, 0x3E }, { 64, 0x16, 0x35 }, { 64, 0x2C, 0x74 }, { 64, 0x7D, 0x40 },
                { 65, 0x41, 0x58 }, { 65, 0x69, 0x4F }, { 66, 0x16, 0x31 }, { 66, 0x3E, 0x28 }, { 67, 0x02, 0x40 }, { 67, 0x53, 0x0C },
                { 67, 0x69, 0x4B }, { 68, 0x11, 0x42 }, { 68, 0x43, 0x29 }, { 68, 0x6B, 0x7D }, { 69, 0x2A, 0x34 }, { 69, 0x58, 0x0C },
                { 69, 0x7A, 0x7F }, { 70, 0x16, 0x43 }, { 70, 0x2C, 0x66 }, { 70, 0x3F, 0x18 } };
            // Here 28 keys make an octave, so the whole keyboard spans only semitones 33 to 88.
            return fromPattern (pattern, key);
        },
        [] (int key) {
            // One whole semitone for each of the 84 keys from 25 to 108. Many neighbours rise by
            // 13, but the jumps back are uneven (102 is followed by 43, then 44) and some notes
            // occur twice, so the values are listed and not computed.
            static const std::vector<int> notes { 37, 50, 63, 76, 89, 102, 43, 44, 57, 70, 83, 84, 85, 26, 39, 52, 65, 78, 91, 104,
                                                  33, 46, 59, 60, 73, 86, 99, 28, 41, 54, 67, 80, 93, 106, 35, 36, 49, 62, 75, 88,
                                                  101, 30, 43, 56, 69, 82, 95, 96, 25, 38, 51, 64, 77, 90, 103, 32, 45, 58, 71, 72,
                                                  85, 98, 27, 40, 53, 66, 79, 92, 105, 34, 47, 48, 61, 74, 87, 100, 29, 42, 55, 68,
                                                  81, 94, 107, 24 };
            return key >= 25 && key <= 108 ? Expected { notes[(size_t) (key - 25)], 0, 0 } : equal (key);
        },
        [] (int key) {
            // One entry for each of the 85 keys from 24 to 108. Pitch does not rise steadily with
            // the key: key 59 gives semitone 60 and key 60 gives 35.
            static const std::vector<Expected> keys24 {
                { 31, 0x00, 0x00 }, { 24, 0x06, 0x33 }, { 26, 0x79, 0x4D }, { 26, 0x03, 0x6C }, { 33, 0x73, 0x1A }, { 29, 0x06, 0x33 },
                { 36, 0x00, 0x00 }, { 31, 0x00, 0x00 }, { 34, 0x06, 0x33 }, { 25, 0x79, 0x4D }, { 31, 0x03, 0x6C }, { 39, 0x13, 0x1A },
                { 35, 0x79, 0x4D }, { 38, 0x00, 0x00 }, { 34, 0x00, 0x00 }, { 43, 0x00, 0x00 }, { 39, 0x00, 0x00 }, { 41, 0x13, 0x1A },
                { 50, 0x03, 0x6C }, { 43, 0x00, 0x00 }, { 46, 0x13, 0x1A }, { 40, 0x79, 0x4D }, { 43, 0x00, 0x00 }, { 48, 0x00, 0x00 },
                { 48, 0x00, 0x00 }, { 50, 0x00, 0x00 }, { 46, 0x06, 0x33 }, { 51, 0x00, 0x00 }, { 50, 0x6C, 0x66 }, { 53, 0x00, 0x00 },
                { 54, 0x79, 0x4D }, { 60, 0x00, 0x00 }, { 52, 0x6C, 0x66 }, { 58, 0x00, 0x00 }, { 69, 0x73, 0x1A }, { 60, 0x00, 0x00 },
                { 35, 0x79, 0x4D }, { 62, 0x00, 0x00 }, { 55, 0x13, 0x1A }, { 65, 0x00, 0x00 }, { 62, 0x79, 0x4D }, { 65, 0x0C, 0x66 },
                { 64, 0x79, 0x4D }, { 67, 0x00, 0x00 }, { 71, 0x79, 0x4D }, { 70, 0x00, 0x00 }, { 70, 0x13, 0x1A }, { 62, 0x6C, 0x66 },
                { 72, 0x03, 0x6C }, { 71, 0x6C, 0x66 }, { 74, 0x00, 0x00 }, { 75, 0x00, 0x00 }, { 77, 0x00, 0x00 }, { 85, 0x73, 0x1A },
                { 77, 0x06, 0x33 }, { 79, 0x00, 0x00 }, { 80, 0x00, 0x00 }, { 82, 0x06, 0x33 }, { 87, 0x00, 0x00 }, { 81, 0x6C, 0x66 },
                { 84, 0x00, 0x00 }, { 85, 0x7C, 0x14 }, { 86, 0x06, 0x33 }, { 87, 0x00, 0x00 }, { 86, 0x13, 0x1A }, { 89, 0x00, 0x00 },
                { 90, 0x79, 0x4D }, { 89, 0x13, 0x1A }, { 91, 0x00, 0x00 }, { 94, 0x00, 0x00 }, { 96, 0x06, 0x33 }, { 93, 0x6C, 0x66 },
                { 96, 0x03, 0x6C }, { 95, 0x6C, 0x66 }, { 98, 0x00, 0x00 }, { 99, 0x00, 0x00 }, { 101, 0x00, 0x00 }, { 97, 0x6C, 0x66 },
                { 101, 0x03, 0x6C }, { 103, 0x00, 0x00 }, { 106, 0x00, 0x00 }, { 102, 0x6C, 0x66 }, { 106, 0x03, 0x6C }, { 108, 0x00, 0x00 },
                { 107, 0x6C, 0x66 } };
            return key >= 24 && key <= 108 ? keys24[(size_t) (key - 24)] : equal (key);
        },
        [] (int key) {
            if (key < 24 || key > 108)
                return equal (key);
            // Neighbouring keys are one cent apart, counted from semitone 66, so key 67 reaches
            // 100 cents and becomes exactly semitone 67.
            const auto cents = key + 33;
            // Adding 50 before the division rounds to the nearest step. Key 24 has 57 cents, or
            // 9338.88 steps, which becomes 9339 and splits into 0x48 and 0x7B.
            const auto fraction = ((cents % 100) * 16384 + 50) / 100;
            return Expected { 66 + cents / 100, fraction >> 7, fraction & 0x7F };
        },
    };

    return rules;
}
} // namespace

TEST (TuningTemplatesTest, EveryTemplateMatchesItsTable)
{
    // Fatal, because the loop below uses the template index on this list without a bounds check.
    ASSERT_EQ (expectedTemplates().size(), 23u);
    ASSERT_EQ (TuningTemplates::getNames().size(), 23);
    // Ties the order of the names to the order of the rules: rule 13 is the descending one and
    // rule 22 the one with cent steps.
    EXPECT_EQ (TuningTemplates::getNames()[13], "Reverse");
    EXPECT_EQ (TuningTemplates::getNames()[22], "LM003");

    for (int index = 0; index < TuningTemplates::numTemplates; ++index)
    {
        const auto& block = TuningTemplates::getTemplate (index);

        for (int key = 0; key < 128; ++key)
        {
            const auto expected = expectedTemplates()[(size_t) index] (key);
            // A block holds three consecutive values per key, so key 60 starts at position 180.
            // The assertions are fatal, so a wrong template reports its first bad key and not up
            // to 384 failures.
            ASSERT_EQ (block[(size_t) key * 3], expected.semitone) << TuningTemplates::getNames()[index] << " key " << key;
            ASSERT_EQ (block[(size_t) key * 3 + 1], expected.high) << TuningTemplates::getNames()[index] << " key " << key;
            ASSERT_EQ (block[(size_t) key * 3 + 2], expected.low) << TuningTemplates::getNames()[index] << " key " << key;
        }
    }
}

TEST (TuningTemplatesTest, WrittenExamples)
{
    const auto entryOf = [] (int index, int key) {
        const auto& block = TuningTemplates::getTemplate (index);
        return std::array<int, 3> { block[(size_t) key * 3], block[(size_t) key * 3 + 1], block[(size_t) key * 3 + 2] };
    };

    EXPECT_EQ (TuningTemplates::getTemplate (0), x48061_data::TuneScaleData::getInitialBlock());
    // All five modes put key 60 on its own pitch: from key 25 it is 35 steps, five octaves of
    // seven degrees, and from key 35 it is 25 steps, five octaves of five.
    for (int index = 8; index <= 12; ++index)
        EXPECT_EQ (entryOf (index, 60), (std::array<int, 3> { 60, 0, 0 })) << index;
    EXPECT_EQ (entryOf (22, 24), (std::array<int, 3> { 66, 0x48, 0x7B }));
    EXPECT_EQ (entryOf (22, 67), (std::array<int, 3> { 67, 0x00, 0x00 }));
    // Last mapped key: 108 + 33 = 141 cents above 66, so semitone 67 and 41 cents, or 6717 steps.
    EXPECT_EQ (entryOf (22, 108), (std::array<int, 3> { 67, 0x34, 0x3D }));
}
