#include "data/records/TuningTemplates.h"

#include "data/records/ParameterValueNames.h"

#include <array>
#include <vector>

namespace x48061_data
{
using x48061_data::TuneScaleData;
using x48061_data::TuningEntry;

namespace
{
using Block = TuneScaleData::Block;

// Entries are written as the semitone in decimal and the two fraction bytes in
// hexadecimal, separated by commas: "60 00 00, 63 5B 37".
std::vector<TuningEntry> entries (const char* text)
{
    std::vector<TuningEntry> result;

    for (const auto& item : juce::StringArray::fromTokens (text, ",", ""))
    {
        const auto parts = juce::StringArray::fromTokens (item.trim(), " ", "");
        jassert (parts.size() == 3);
        result.push_back ({ (uint8_t) parts[0].getIntValue(),
                            (uint8_t) parts[1].getHexValue32(),
                            (uint8_t) parts[2].getHexValue32() });
    }

    return result;
}

std::vector<int> numbers (const char* text)
{
    std::vector<int> result;

    for (const auto& item : juce::StringArray::fromTokens (text, ",", ""))
        result.push_back (item.getIntValue());

    return result;
}

int floorDivide (int value, int divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

class BlockBuilder
{
public:
    /** Every key starts as equal temperament: (k, 00, 00). */
    BlockBuilder()
    {
        for (int key = 0; key < TuneScaleData::numEntries; ++key)
            set (key, { (uint8_t) key, 0, 0 });
    }

    void set (int key, TuningEntry entry)
    {
        block[(size_t) (key * 3)] = (uint8_t) (entry.semitone & 0x7F);
        block[(size_t) (key * 3 + 1)] = (uint8_t) (entry.fractionHigh & 0x7F);
        block[(size_t) (key * 3 + 2)] = (uint8_t) (entry.fractionLow & 0x7F);
    }

    void setTop (int firstKey, int lastKey)
    {
        for (int key = firstKey; key <= lastKey; ++key)
            set (key, { 127, 0x7F, 0x7F });
    }

    void setInOrder (int firstKey, const std::vector<TuningEntry>& values)
    {
        for (size_t i = 0; i < values.size(); ++i)
            set (firstKey + (int) i, values[i]);
    }

    /** Key k takes pattern[(k - 60) mod P], shifted by 12 semitones per
        repetition of the pattern away from key 60. */
    void setPattern (int firstKey, int lastKey, const std::vector<TuningEntry>& pattern)
    {
        const auto period = (int) pattern.size();

        for (int key = firstKey; key <= lastKey; ++key)
        {
            const auto repetition = floorDivide (key - 60, period);
            auto entry = pattern[(size_t) (key - 60 - repetition * period)];
            entry.semitone = (uint8_t) (entry.semitone + 12 * repetition);
            set (key, entry);
        }
    }

    /** A temperament: every octave repeats the row of the twelve pitch classes. */
    void setTemperament (const std::vector<TuningEntry>& row)
    {
        for (int key = 0; key < TuneScaleData::numEntries; ++key)
        {
            const auto pitchClass = key % 12;
            auto entry = row[(size_t) pitchClass];
            entry.semitone = (uint8_t) (key - pitchClass + entry.semitone);
            set (key, entry);
        }
    }

    /** Successive keys from startKey on play successive degrees of the mode. */
    void setMode (const std::vector<int>& degrees, int startKey)
    {
        const auto count = (int) degrees.size();

        for (int key = startKey;; ++key)
        {
            const auto steps = key - startKey;
            const auto note = 12 * (steps / count) + degrees[(size_t) (steps % count)];

            if (note > 127 || key >= TuneScaleData::numEntries)
                break;

            set (key, { (uint8_t) note, 0, 0 });
        }
    }

    Block block {};
};

Block equalTemperament()
{
    return BlockBuilder().block;
}

Block temperament (const char* row)
{
    BlockBuilder builder;
    builder.setTemperament (entries (row));
    return builder.block;
}

Block mode (const char* degrees, int startKey)
{
    BlockBuilder builder;
    builder.setMode (numbers (degrees), startKey);
    return builder.block;
}

Block reverse()
{
    BlockBuilder builder;

    for (int key = 0; key <= 120; ++key)
        builder.set (key, { (uint8_t) (120 - key), 0, 0 });

    return builder.block;
}

Block qvx001()
{
    BlockBuilder builder;
    builder.setTop (0, 24);
    builder.setTop (99, 127);
    builder.setInOrder (25, entries ("0 00 00, 3 5B 37, 4 50 3B, 45 00 00, 45 20 00, 45 2C 66, 45 3E 5C, 57 40 00, "
                                     "60 79 4D, 61 48 7B, 64 67 57, 73 71 76, 76 65 0F, 76 7A 71, 77 10 52, "
                                     "77 43 6C, 77 6A 1F, 79 77 05, 81 6A 1F, 85 50 52, 86 6A 1F, 102 00 00, "
                                     "102 0C 66, 99 15 61, 40 00 00"));
    builder.setPattern (50, 98, entries ("60 00 00, 63 5B 37, 64 50 3B, 65 45 3E, 69 20 75, 70 15 79, 71 0A 7C"));
    return builder.block;
}

Block qvx002()
{
    BlockBuilder builder;
    builder.setPattern (25, 101, entries ("60 00 00, 60 19 4D, 60 33 1A, 60 4C 66, 66 0C 66, 66 26 33, 66 40 00"));
    builder.setInOrder (48, entries ("36 00 00, 36 5E 5C"));
    builder.setInOrder (51, entries ("42 19 4D"));
    return builder.block;
}

Block qvx003()
{
    BlockBuilder builder;
    builder.setTop (0, 24);
    builder.setTop (100, 127);
    builder.setPattern (25, 99, entries ("60 00 00, 62 05 01, 63 6E 3E, 65 73 3E, 67 02 40, 68 6B 7D, 70 70 7E"));
    builder.setInOrder (87, entries ("106 70 52"));
    return builder.block;
}

Block qvx004()
{
    BlockBuilder builder;
    builder.setPattern (5, 123, entries ("60 00 00, 62 27 74, 63 14 03, 64 2C 74, 64 7D 40, 65 69 4F, 66 16 31, "
                                         "67 02 40, 67 53 0C, 68 6B 7D, 69 58 0C"));
    return builder.block;
}

Block qvx005()
{
    BlockBuilder builder;
    builder.setPattern (0, 127, entries ("60 00 00, 61 69 3D, 62 05 01, 62 27 74, 62 55 4C, 63 14 03, 63 4C 10, "
                                         "63 6E 3E, 64 7D 40, 65 41 58, 65 69 4F, 66 16 31, 66 3E 28, 67 02 40, "
                                         "68 11 42, 68 33 70, 68 6B 7D, 69 2A 34, 69 58 0C, 69 7A 7F, 70 16 43, "
                                         "70 3F 18"));
    return builder.block;
}

Block qvx006()
{
    BlockBuilder builder;
    builder.setPattern (0, 127, entries ("60 00 00, 61 53 1A, 61 69 3D, 62 05 01, 62 27 74, 62 55 4C, 63 14 03, "
                                         "63 3C 57, 63 6E 3E, 64 16 35, 64 2C 74, 64 7D 40, 65 41 58, 65 69 4F, "
                                         "66 16 31, 66 3E 28, 67 02 40, 67 53 0C, 67 69 4B, 68 11 42, 68 43 29, "
                                         "68 6B 7D, 69 2A 34, 69 58 0C, 69 7A 7F, 70 16 43, 70 2C 66, 70 3F 18"));
    return builder.block;
}

Block lm001()
{
    BlockBuilder builder;
    const auto notes = numbers ("37, 50, 63, 76, 89, 102, 43, 44, 57, 70, 83, 84, 85, 26, 39, 52, 65, 78, 91, 104, "
                                "33, 46, 59, 60, 73, 86, 99, 28, 41, 54, 67, 80, 93, 106, 35, 36, 49, 62, 75, 88, "
                                "101, 30, 43, 56, 69, 82, 95, 96, 25, 38, 51, 64, 77, 90, 103, 32, 45, 58, 71, 72, "
                                "85, 98, 27, 40, 53, 66, 79, 92, 105, 34, 47, 48, 61, 74, 87, 100, 29, 42, 55, 68, "
                                "81, 94, 107, 24");

    for (size_t i = 0; i < notes.size(); ++i)
        builder.set (25 + (int) i, { (uint8_t) notes[i], 0, 0 });

    return builder.block;
}

Block lm002()
{
    BlockBuilder builder;
    builder.setInOrder (24, entries ("31 00 00, 24 06 33, 26 79 4D, 26 03 6C, 33 73 1A, 29 06 33, 36 00 00, "
                                     "31 00 00, 34 06 33, 25 79 4D, 31 03 6C, 39 13 1A, 35 79 4D, 38 00 00, "
                                     "34 00 00, 43 00 00, 39 00 00, 41 13 1A, 50 03 6C, 43 00 00, 46 13 1A, "
                                     "40 79 4D, 43 00 00, 48 00 00, 48 00 00, 50 00 00, 46 06 33, 51 00 00, "
                                     "50 6C 66, 53 00 00, 54 79 4D, 60 00 00, 52 6C 66, 58 00 00, 69 73 1A, "
                                     "60 00 00, 35 79 4D, 62 00 00, 55 13 1A, 65 00 00, 62 79 4D, 65 0C 66, "
                                     "64 79 4D, 67 00 00, 71 79 4D, 70 00 00, 70 13 1A, 62 6C 66, 72 03 6C, "
                                     "71 6C 66, 74 00 00, 75 00 00, 77 00 00, 85 73 1A, 77 06 33, 79 00 00, "
                                     "80 00 00, 82 06 33, 87 00 00, 81 6C 66, 84 00 00, 85 7C 14, 86 06 33, "
                                     "87 00 00, 86 13 1A, 89 00 00, 90 79 4D, 89 13 1A, 91 00 00, 94 00 00, "
                                     "96 06 33, 93 6C 66, 96 03 6C, 95 6C 66, 98 00 00, 99 00 00, 101 00 00, "
                                     "97 6C 66, 101 03 6C, 103 00 00, 106 00 00, 102 6C 66, 106 03 6C, "
                                     "108 00 00, 107 6C 66"));
    return builder.block;
}

/** Keys 24 to 108 rise by one cent per key from 57 cents above note 66. */
Block lm003()
{
    BlockBuilder builder;

    for (int key = 24; key <= 108; ++key)
    {
        const auto cents = key + 33;
        TuningEntry entry { (uint8_t) (66 + cents / 100), 0, 0 };
        entry.setFraction (TuningEntry::fractionFromCents (cents % 100));
        builder.set (key, entry);
    }

    return builder.block;
}

std::array<Block, TuningTemplates::numTemplates> makeTemplates()
{
    return { equalTemperament(),
             temperament ("0 00 00, 0 59 4D, 2 05 0F, 3 13 1A, 3 6E 0A, 4 7D 38, 5 57 05, 7 02 48, 7 5C 14, "
                          "8 6B 43, 10 15 61, 10 70 52"),
             temperament ("0 00 00, 1 2A 1F, 2 05 0F, 3 14 3D, 3 6E 0A, 4 7D 38, 6 27 57, 7 02 48, 8 11 76, "
                          "8 6B 43, 10 17 05, 10 70 52"),
             temperament ("0 00 00, 1 11 42, 2 05 01, 2 78 3F, 4 0A 01, 4 7D 40, 6 0F 02, 7 02 40, 8 14 02, "
                          "9 07 41, 9 7A 7F, 11 0C 42"),
             temperament ("0 00 00, 0 73 3E, 1 75 7F, 2 78 3F, 3 73 3E, 4 7D 40, 5 70 7E, 6 7A 7F, 7 75 7F, "
                          "8 70 7E, 9 7A 7F, 10 75 7F"),
             temperament ("0 00 00, 0 73 3E, 1 77 1F, 2 78 3F, 3 6E 3E, 4 7D 40, 5 73 3E, 6 7B 4F, 7 75 7F, "
                          "8 72 6E, 9 7A 7F, 10 70 7E"),
             temperament ("0 00 00, 1 00 00, 2 50 52, 3 00 00, 4 00 00, 4 6B 43, 6 00 00, 7 31 76, 8 00 00, "
                          "9 60 00, 10 00 00, 11 00 00"),
             temperament ("0 00 00, 1 00 00, 1 55 61, 3 00 00, 4 0F 2E, 5 2F 2E, 6 00 00, 6 6A 1F, 8 00 00, "
                          "9 2C 66, 10 00 00, 11 00 00"),
             mode ("0, 2, 4, 5, 7, 9, 11", 25),
             mode ("0, 2, 3, 5, 7, 9, 10", 25),
             mode ("0, 2, 3, 5, 7, 8, 10", 25),
             mode ("0, 2, 4, 7, 9", 35),
             mode ("0, 3, 5, 7, 10", 35),
             reverse(),
             qvx001(),
             qvx002(),
             qvx003(),
             qvx004(),
             qvx005(),
             qvx006(),
             lm001(),
             lm002(),
             lm003() };
}
} // namespace

const TuneScaleData::Block& TuningTemplates::getTemplate (int index)
{
    static const auto templates = makeTemplates();
    jassert (isValidIndex (index));
    return templates[(size_t) juce::jlimit (0, numTemplates - 1, index)];
}

const juce::StringArray& TuningTemplates::getNames()
{
    return ParameterValueNames::getFactoryTuningNames();
}
} // namespace x48061_data
