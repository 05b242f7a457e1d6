/*
 * Exercises copy, cut, paste and clear of library programs with a plain string standing in for the
 * system clipboard. The transport encodes bytes to text on the way in and decodes them on the way
 * out, so the text form lies in the path of copying and pasting. Library, selection and undo
 * history are singletons that outlive a test; SetUp therefore renames all hundred programs and
 * empties the history, and TearDown puts the selection back to slot 0.
 */
#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "data/library/LibraryData.h"
#include "data/clipboard/ProgramClipboard.h"
#include "data/clipboard/ProgramClipboardText.h"
#include "data/status/SelectedProgramStatus.h"

#include <gtest/gtest.h>

namespace
{
using application::ApplicationUndoManager;
using x48061_data::ProgramClipboardText;

/** The clipboard as text, as the system clipboard carries it. */
class TextClipboard : public x48061_data::ProgramClipboardTransport
{
public:
    void putData (const juce::MemoryBlock& bytes) override { text = ProgramClipboardText::encode (bytes); }

    // Text that does not decode turns into an empty block, so a paste sees it just like an empty
    // clipboard.
    juce::MemoryBlock getData() override { return ProgramClipboardText::decode (text).value_or (juce::MemoryBlock()); }

    juce::String text;
};

TEST (ProgramClipboardTextTest, EncodesAsThePrefixAndStandardBase64)
{
    // The three bytes split into the 6-bit values 62, 63, 60 and 1. The first two are where the
    // standard alphabet (+ and /) differs from the URL-safe one (- and _).
    const juce::MemoryBlock bytes ("\xfb\xff\x01", 3);
    EXPECT_EQ (ProgramClipboardText::encode (bytes), "x48061_ProgramData+/8B");
    // Two bytes fill only three characters, so one padding sign must follow.
    EXPECT_EQ (ProgramClipboardText::encode (juce::MemoryBlock ("ab", 2)), "x48061_ProgramDataYWI=");

    // Whitespace around the text is tolerated; whitespace inside it is not, as the next test
    // shows.
    EXPECT_EQ (ProgramClipboardText::decode ("  x48061_ProgramData+/8B\r\n"), bytes);
    EXPECT_EQ (ProgramClipboardText::decode ("x48061_ProgramDataYWI="), juce::MemoryBlock ("ab", 2));
}

TEST (ProgramClipboardTextTest, RefusesEveryOtherText)
{
    for (const char* text : { "", "hello", "x48061_ProgramData", "x48061_ProgramDataYWI", "x48061_ProgramDataYW==",
                              "x48061_ProgramDataYWJ=", "x48061_ProgramData-_8B", "x48061_ProgramData+/8B+/8B\n+/8B",
                              "x48061_ProgramData+/8 B", "x48061_ProgramData=YWI", "X48061_PROGRAMDATA+/8B",
                              "x48061_TuneScaleData+/8B", "tsrnProg" })
        EXPECT_FALSE (ProgramClipboardText::decode (text).has_value()) << text;
}

class ProgramClipboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        library().initialise();

        // Distinct names make it visible which slot a program came from and whether a slot was
        // touched.
        for (int i = 0; i < 100; ++i)
            library().getProgram (i).setName ("Prog " + juce::String (i));

        // Steps left over from earlier work would break the checks that canUndo is false.
        ApplicationUndoManager::getInstance().clearUndoHistory();
    }

    void TearDown() override
    {
        ApplicationUndoManager::getInstance().clearUndoHistory();
        select ({ 0 });
    }

    static x48061_data::LibraryData& library() { return x48061_data::DataCenter::getInstance().getLibrary(); }
    static void select (const std::vector<int>& programs) { ui::SelectedProgramStatus::getInstance().setSelectedPrograms (programs); }
    // Names come back padded with spaces to twelve characters, so they are trimmed before
    // comparing.
    static juce::String nameOf (int slot) { return library().getProgram (slot).getName().trimEnd(); }

    TextClipboard transport;
    // Must stay below transport: members are constructed in declaration order, and this
    // initialiser uses it.
    x48061_data::ProgramClipboard clipboard { transport };
};

TEST_F (ProgramClipboardTest, CopyTakesTheFirstSelectedProgramAndPasteReplacesTheFirstSelected)
{
    select ({ 3, 7, 9 });
    ASSERT_TRUE (clipboard.copyPrograms());
    EXPECT_TRUE (transport.text.startsWith ("x48061_ProgramData"));

    // The clipboard carries a complete serialized program, so an ordinary ProgramData can read it
    // back.
    x48061_data::ProgramData copied;
    ASSERT_TRUE (copied.deserialize (data::SerializedData (transport.getData())));
    EXPECT_EQ (copied.getName().trimEnd(), "Prog 3");

    // With 10 and 11 selected only slot 10 is replaced; slot 11 keeps its name.
    select ({ 10, 11 });
    ASSERT_TRUE (clipboard.pastePrograms());
    EXPECT_EQ (nameOf (10), "Prog 3");
    EXPECT_EQ (nameOf (11), "Prog 11");
    EXPECT_EQ (ApplicationUndoManager::getInstance().getUndoDescription(), "PasteProgramData");

    ApplicationUndoManager::getInstance().undo();
    EXPECT_EQ (nameOf (10), "Prog 10");
    // One undo empties the history, which proves the paste was recorded as a single step.
    EXPECT_FALSE (ApplicationUndoManager::getInstance().canUndo());
}

TEST_F (ProgramClipboardTest, NothingHappensWithoutASelection)
{
    select ({});
    // A marker text: had the refused copy or cut written to the transport, it would be gone.
    transport.text = "untouched";

    EXPECT_FALSE (clipboard.copyPrograms());
    EXPECT_FALSE (clipboard.cutPrograms());
    EXPECT_FALSE (clipboard.clearPrograms());
    EXPECT_EQ (transport.text, "untouched");
    EXPECT_FALSE (ApplicationUndoManager::getInstance().canUndo());
}

TEST_F (ProgramClipboardTest, PasteRefusesTextAndOtherContainers)
{
    const auto otherContainer = library().serialize();
    // The four texts fail for different reasons: no prefix, invalid Base64, a container with a
    // library's contents, and eight bytes that hold a program tag but no complete 32-byte header.
    const juce::String refused[] = { "Just text", "x48061_ProgramData!!!!",
                                     ProgramClipboardText::encode (otherContainer.getBlock()),
                                     ProgramClipboardText::encode (juce::MemoryBlock ("tsrnProg", 8)) };
    select ({ 4 });

    for (const auto& text : refused)
    {
        transport.text = text;
        EXPECT_FALSE (clipboard.pastePrograms()) << text.substring (0, 40);
    }

    EXPECT_EQ (nameOf (4), "Prog 4");
    EXPECT_FALSE (ApplicationUndoManager::getInstance().canUndo());
}

TEST_F (ProgramClipboardTest, CutAndClearInitialiseAndAreOneUndoStepEach)
{
    select ({ 6 });
    ASSERT_TRUE (clipboard.cutPrograms());
    EXPECT_EQ (library().getProgram (6).getBlock(), x48061_data::ProgramData::getInitialBlock());
    EXPECT_EQ (ApplicationUndoManager::getInstance().getUndoDescription(), "CutProgramData");

    // The slots are deliberately out of order; one clear covers all three, and the single undo
    // below restores them together.
    select ({ 20, 2, 40 });
    ASSERT_TRUE (clipboard.clearPrograms());

    for (const int slot : { 20, 2, 40 })
        EXPECT_EQ (library().getProgram (slot).getBlock(), x48061_data::ProgramData::getInitialBlock()) << slot;

    ApplicationUndoManager::getInstance().undo();

    for (const int slot : { 20, 2, 40 })
        EXPECT_EQ (nameOf (slot), "Prog " + juce::String (slot)) << slot;

    // The second undo reaches the older step, the cut of slot 6.
    ApplicationUndoManager::getInstance().undo();
    EXPECT_EQ (nameOf (6), "Prog 6");

    // Neither the clear nor the undos changed the clipboard, so it still holds the program that
    // was cut from slot 6.
    select ({ 8 });
    ASSERT_TRUE (clipboard.pastePrograms());
    EXPECT_EQ (nameOf (8), "Prog 6");
}
} // namespace
