/*
 * Pins down how note values become text and back, and which texts an input field accepts, through
 * tables of cases and two round trips. Relative notes are offsets from -12 to 23; absolute ones
 * run from 0 to 127, with 60 as C 4.
 */
#include "ui/tuning/NoteTextConverter.h"
#include "ui/tuning/TuningTextInputFilter.h"

#include <gtest/gtest.h>

using x48061_ui::NoteTextConverter;
using x48061_ui::TuningTextInputFilter;
using Mode = NoteTextConverter::Mode;
using Kind = TuningTextInputFilter::Kind;

// Relative text has three places: sign or space, letter, sharp or space. Values outside the range
// are clamped (30 reads as 23, -40 as -12) and fractions are dropped: 11.7 gives B, not the C
// above it, and 69.9 stays A 4. The absolute octave is the note divided by 12, minus 1, so 11 is B
// -1 and 12 is C 0.
TEST (NoteTextConverterTest, ValueToText)
{
    struct Case
    {
        double value;
        Mode mode;
        const char* text;
    };

    const Case cases[] = {
        { -1, Mode::relative, "-B " },  { 0, Mode::relative, " C " },   { 13, Mode::relative, "+C#" },
        { 23, Mode::relative, "+B " },  { -12, Mode::relative, "-C " }, { 30, Mode::relative, "+B " },
        { -40, Mode::relative, "-C " }, { 11.7, Mode::relative, " B " },
        { 0, Mode::absolute, "C -1" },  { 60, Mode::absolute, "C 4" },  { 61, Mode::absolute, "C#4" },
        { 127, Mode::absolute, "G 9" }, { 200, Mode::absolute, "G 9" }, { -3, Mode::absolute, "C -1" },
        { 11, Mode::absolute, "B -1" }, { 12, Mode::absolute, "C 0" },  { 69.9, Mode::absolute, "A 4" },
    };

    for (const auto& testCase : cases)
        EXPECT_EQ (NoteTextConverter::getTextFromValue (testCase.value, testCase.mode), testCase.text) << testCase.value;
}

// In DC4 the last letter counts, but of two signs the first does: -+D is -12 + 2 = -10. The sharp
// in E#4 and B#4 is ignored, giving 64 and 71. C10 would be 132 and is clamped to 127; text
// without a note letter gives 0.
TEST (NoteTextConverterTest, TextToValue)
{
    struct Case
    {
        const char* text;
        Mode mode;
        int value;
    };

    const Case cases[] = {
        { "C4", Mode::absolute, 60 },    { "c4", Mode::absolute, 60 },    { "c#-1", Mode::absolute, 1 },
        { "G9", Mode::absolute, 127 },   { "E#4", Mode::absolute, 64 },   { "C10", Mode::absolute, 127 },
        { "B#4", Mode::absolute, 71 },   { "A04", Mode::absolute, 69 },   { "", Mode::absolute, 0 },
        { "42", Mode::absolute, 0 },     { "DC4", Mode::absolute, 60 },   { "C-9", Mode::absolute, 0 },
        { "+C", Mode::relative, 12 },    { "-B", Mode::relative, -1 },    { "C", Mode::relative, 0 },
        { "+B", Mode::relative, 23 },    { "-C", Mode::relative, -12 },   { "+-D", Mode::relative, 14 },
        { "-+D", Mode::relative, -10 },  { "+C#", Mode::relative, 13 },   { "x", Mode::relative, 0 },
    };

    for (const auto& testCase : cases)
        EXPECT_EQ (NoteTextConverter::getValueFromText (testCase.text, testCase.mode), testCase.value) << testCase.text;

    // Each of the 128 notes must survive the trip through text, including the space that
    // getTextFromValue puts in names such as C 4.
    for (int note = 0; note < 128; ++note)
        EXPECT_EQ (NoteTextConverter::getValueFromText (NoteTextConverter::getTextFromValue (note, Mode::absolute), Mode::absolute), note);
    for (int offset = -12; offset <= 23; ++offset)
        EXPECT_EQ (NoteTextConverter::getValueFromText (NoteTextConverter::getTextFromValue (offset, Mode::relative), Mode::relative), offset);
}

// A relative note must begin with its sign, and a second letter passes there (+CD) but not in an
// absolute note (CD). C10 is taken while C#10 is refused, and a number may have a leading minus
// but no decimal point. Empty text is accepted for a number.
TEST (TuningTextInputFilterTest, AcceptsOnlyWhatTheControlCanTake)
{
    struct Case
    {
        const char* text;
        Kind kind;
        bool accepted;
    };

    const Case cases[] = {
        { "+C", Kind::relativeNote, true },   { "-B", Kind::relativeNote, true },   { "C#", Kind::relativeNote, false },
        { "C+", Kind::relativeNote, false },  { "+CD", Kind::relativeNote, true },  { "+C D", Kind::relativeNote, false },
        { "E#4", Kind::absoluteNote, true },  { "c4", Kind::absoluteNote, true },   { "C10", Kind::absoluteNote, true },
        { "C-1", Kind::absoluteNote, true },  { "4C", Kind::absoluteNote, false },  { "C#10", Kind::absoluteNote, false },
        { "CD", Kind::absoluteNote, false },  { "-5", Kind::number, true },         { "1234", Kind::number, false },
        { "49", Kind::number, true },         { "4.5", Kind::number, false },       { "", Kind::number, true },
    };

    for (const auto& testCase : cases)
        EXPECT_EQ (TuningTextInputFilter::accepts (testCase.text, testCase.kind), testCase.accepted) << testCase.text;
}
