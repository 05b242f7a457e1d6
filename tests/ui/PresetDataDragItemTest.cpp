/*
 * Checks how dragged presets are packed into 16-bit codes and carried through a juce::var. A code
 * holds the pack index in its upper six bits and the program index in its lower ten; the var is an
 * array of a kind name followed by the list of codes. Reading back is tested apart from
 * recognising the kind, since the two look at different elements.
 */
#include "ui/drag/PresetDataDragItem.h"

#include <gtest/gtest.h>

namespace
{
TEST (PresetDataDragItemTest, CodesSurviveTheTripThroughAVar)
{
    // The second code is 1 * 1024 + 79 = 1103; the third sets all sixteen bits, the largest value
    // of both parts.
    const std::vector<std::uint16_t> codes { ui::PresetDataDragItem::makeCode (0, 0),
                                             ui::PresetDataDragItem::makeCode (1, 79),
                                             ui::PresetDataDragItem::makeCode (63, 0x3FF) };
    const ui::PresetDataDragItem readBack (ui::PresetDataDragItem (codes).toVar());

    ASSERT_TRUE (readBack.isValid());
    EXPECT_EQ (readBack.getCodes(), codes);
    EXPECT_EQ (ui::PresetDataDragItem::getPackIndex (codes[1]), 1);
    EXPECT_EQ (ui::PresetDataDragItem::getProgramIndex (codes[1]), 79);
    EXPECT_EQ (codes[2], 0xFFFF);
}

TEST (PresetDataDragItemTest, PackIndicesBeyondSixBitsAndLongProgramIndicesAreCutToTheirBits)
{
    // A program whose pack is not found travels with pack 255, which keeps
    // only its low six bits; the program index keeps ten.
    EXPECT_EQ (ui::PresetDataDragItem::makeCode (255, 0x3FF), 0xFFFF);
    // 0x401 is cut to 1. Uncut, its eleventh bit would carry into the pack part and turn pack 2
    // into pack 3.
    EXPECT_EQ (ui::PresetDataDragItem::makeCode (2, 0x401), 2 * 1024 + 1);
}

TEST (PresetDataDragItemTest, OnlyAnArrayWithAnArraySecondIsAValidDescription)
{
    juce::Array<juce::var> noList { juce::var ("PresetDataDragItem"), juce::var (3) };
    juce::Array<juce::var> onlyName { juce::var ("PresetDataDragItem") };

    EXPECT_FALSE (ui::PresetDataDragItem (juce::var ("PresetDataDragItem")).isValid());
    EXPECT_FALSE (ui::PresetDataDragItem (juce::var (noList)).isValid());
    EXPECT_FALSE (ui::PresetDataDragItem (juce::var (onlyName)).isValid());
    // Validity ignores the name and accepts an empty list, so a receiver must also ask
    // isDescriptionOfThisKind().
    EXPECT_TRUE (ui::PresetDataDragItem (juce::var (juce::Array<juce::var> { juce::var ("x"), juce::var (juce::Array<juce::var>()) })).isValid());
}

TEST (PresetDataDragItemTest, TheKindIsRecognisedByTheFirstElement)
{
    EXPECT_TRUE (ui::PresetDataDragItem::isDescriptionOfThisKind (ui::PresetDataDragItem ({ 1, 2 }).toVar()));
    EXPECT_FALSE (ui::PresetDataDragItem::isDescriptionOfThisKind (juce::var (juce::Array<juce::var> { juce::var ("ProgramListDragItem"), juce::var (juce::Array<juce::var>()) })));
    EXPECT_FALSE (ui::PresetDataDragItem::isDescriptionOfThisKind (juce::var ("PresetDataDragItem")));
}
} // namespace
