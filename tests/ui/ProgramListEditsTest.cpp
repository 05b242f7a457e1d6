/*
 * Checks the edits ProgramListEdits makes to a single program: renaming it and choosing its tuning
 * by menu item. The returned bool tells whether the edit was carried out, and an accepted edit
 * must leave one undo step while a refused or unchanged one leaves none. The fixture gives program
 * 3 a known name and starts with an empty undo history.
 */
#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "ui/programlist/ProgramListEdits.h"
#include "ui/programlist/ProgramNameInput.h"

#include <gtest/gtest.h>

namespace
{
using application::ApplicationUndoManager;
using x48061_ui::ProgramListEdits;

x48061_data::ProgramData& program (int index)
{
    return x48061_data::DataCenter::getInstance().getLibrary().getProgram (index);
}

class ProgramListEditsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        x48061_data::DataCenter::getInstance().getLibrary().initialise();
        program (3).setName ("Old name");
        ApplicationUndoManager::getInstance().clearUndoHistory();
    }

    void TearDown() override { ApplicationUndoManager::getInstance().clearUndoHistory(); }
};

TEST_F (ProgramListEditsTest, RenamingFollowsTheCharacterRules)
{
    struct Case
    {
        const char* typed;
        bool accepted;
        const char* stored;
    };

    // Stored names have exactly twelve characters, cut or padded with blanks. An underscore and
    // each of the three Japanese characters become a blank, yet underscores alone are refused like
    // empty input, while typed blanks are accepted.
    const Case cases[] = {
        { "Bass#1", true, "Bass#1      " },
        { "A fifteen chars", true, "A fifteen ch" },
        { "Pad_1", true, "Pad 1       " },
        { "___", false, "Old name    " },
        { "", false, "Old name    " },
        { "   ", true, "            " },
        { "\xe3\x83\x99\xe3\x83\xbc\xe3\x82\xb9 1", true, "    1       " },
        { "!?#$%&'()*+,", true, "!?#$%&'()*+," },
    };

    for (const auto& c : cases)
    {
        // Each case starts from the same name and no history, so canUndo() answers for this rename
        // alone.
        program (3).setName ("Old name");
        ApplicationUndoManager::getInstance().clearUndoHistory();

        EXPECT_EQ (ProgramListEdits::rename (3, juce::String::fromUTF8 (c.typed)), c.accepted) << c.typed;
        EXPECT_EQ (program (3).getName(), c.stored) << c.typed;
        EXPECT_EQ (ApplicationUndoManager::getInstance().canUndo(), c.accepted) << c.typed;
    }
}

TEST_F (ProgramListEditsTest, ARenameIsOneUndoStepAndTheSameNameNone)
{
    // The name is passed back with its padding and counts as unchanged.
    EXPECT_FALSE (ProgramListEdits::rename (3, program (3).getName()));
    EXPECT_FALSE (ApplicationUndoManager::getInstance().canUndo());

    EXPECT_TRUE (ProgramListEdits::rename (3, "New"));
    EXPECT_EQ (ApplicationUndoManager::getInstance().getUndoDescription(), "PasteProgramName");
    ApplicationUndoManager::getInstance().undo();
    EXPECT_EQ (program (3).getName().trimEnd(), "Old name");
    EXPECT_FALSE (ApplicationUndoManager::getInstance().canUndo());
}

TEST_F (ProgramListEditsTest, TheTuningItemsMapToTheirCodesBothWays)
{
    struct Case
    {
        int itemId;
        int code;
    };

    // Items 1 to 23 stand for codes 0 to 22, and items 24 to 35 for codes 128 to 139, an offset of
    // 104. The cases are the ends of these runs and the step from 29 to 30.
    const Case cases[] = { { 1, 0 }, { 23, 22 }, { 24, 128 }, { 29, 133 }, { 30, 134 }, { 35, 139 } };

    for (const auto& c : cases)
    {
        // Starts from a different code, because choosing the tuning already set would return
        // false.
        program (5).setProgramTuningCode (c.code == 0 ? 1 : 0);
        EXPECT_TRUE (ProgramListEdits::chooseTuning (5, c.itemId)) << c.itemId;
        EXPECT_EQ (program (5).getProgramTuningCode(), c.code) << c.itemId;
        EXPECT_EQ (ProgramListEdits::getTuningItemId (5), c.itemId) << c.itemId;
        EXPECT_EQ (ApplicationUndoManager::getInstance().getUndoDescription(), "PasteProgramTuning");
    }

    // Codes on either side of the two runs have no item of their own and show as item 1, the same
    // as code 0.
    for (const int unknownCode : { 23, 127, 140, 255 })
    {
        program (5).setProgramTuningCode ((uint8_t) unknownCode);
        EXPECT_EQ (ProgramListEdits::getTuningItemId (5), 1) << unknownCode;
    }
}

TEST_F (ProgramListEditsTest, ChoosingTheShownTuningRecordsNoUndoStep)
{
    // Code 134 is item 30, so this choice changes nothing.
    program (5).setProgramTuningCode (134);
    EXPECT_FALSE (ProgramListEdits::chooseTuning (5, 30));
    EXPECT_FALSE (ApplicationUndoManager::getInstance().canUndo());
}
} // namespace
