/*
 * Drives the tuning edit model as the page's controls would and checks the library, the edit
 * buffers, the undo history and the sent data. A test picks a slot, 0 to 5 for octave tunings and
 * from 6 for scales, then changes notes or cents by position on the page. Unfinished drags stay in
 * the edit buffer; finished edits reach the library as an undo step. Undo changes the library
 * first, and the edit buffer follows once the message loop has delivered the notification.
 */
#include "ScalaTestText.h"
#include "TuningModelFixture.h"

#include "data/status/DataChangeBroadcaster.h"
#include "data/status/SelectedProgramStatus.h"
#include "support/MessageLoop.h"
#include "ui/programlist/ProgramTuningChoice.h"
#include "ui/tuning/TuningEditModel.h"
#include "ui/tuning/TuningEntryDisplay.h"

using x48061_ui::TuningEditModel;
using x48061_ui::TuningEntryDisplay;
using Shown = TuningEntryDisplay::Shown;
using test::entry;

namespace
{
class TuningEditModelTest : public test::TuningModelFixture
{
protected:
    // The model is made after the base fixture is set up and destroyed before it is torn down, so
    // it lives entirely within the fixture's state. Its refresh requests are counted and not
    // carried out; tests call refresh themselves.
    void SetUp() override
    {
        TuningModelFixture::SetUp();
        model = std::make_unique<TuningEditModel>();
        model->onRefreshRequested = [this] { ++refreshRequests; };
    }

    void TearDown() override
    {
        model.reset();
        TuningModelFixture::TearDown();
    }

    /** Lets the data change notification of the last edit arrive. */
    static void deliverNotifications() { test::runMessageLoopFor (30); }

    std::unique_ptr<TuningEditModel> model;
    int refreshRequests = 0;
};
} // namespace

TEST (TuningEntryDisplayTest, DisplayAndWritingRules)
{
    using Kind = TuningEntryDisplay::Kind;

    // From 50 cents up an entry is shown as the next note with negative cents, and the flag marks
    // this shift. The rounded cents decide: 0x3F 0x7F is 49.99 cents, so it shows as 61 -50, while
    // 0x3F 0x00 is 49.2 and stays 60 +49. A fraction of 99.99 cents shows as 61 with 0 cents,
    // still shifted.
    EXPECT_EQ (TuningEntryDisplay::show (entry (60, 0x40, 0x00), Kind::scale), (Shown { 61, -50, true }));
    EXPECT_EQ (TuningEntryDisplay::show (entry (60, 0x3F, 0x7F), Kind::scale), (Shown { 61, -50, true }));
    EXPECT_EQ (TuningEntryDisplay::show (entry (60, 0x3F, 0x00), Kind::scale), (Shown { 60, 49, false }));
    EXPECT_EQ (TuningEntryDisplay::show (entry (60, 0x7F, 0x7F), Kind::scale), (Shown { 61, 0, true }));
    EXPECT_EQ (TuningEntryDisplay::show (entry (0x74, 0, 0), Kind::octave), (Shown { -12, 0, false }));
    EXPECT_EQ (TuningEntryDisplay::show (entry (0x7F, 0x40, 0), Kind::octave), (Shown { 0, -50, true }));

    auto value = entry (60, 0x40, 0x00);
    // writeCents changes the fraction and returns whether the note is now shifted; writeNote needs
    // that answer, because a shifted note is stored one semitone lower. For 61 -25 the fraction is
    // 75 cents and the semitone 60.
    EXPECT_FALSE (TuningEntryDisplay::writeCents (value, 0));
    TuningEntryDisplay::writeNote (value, 61, false, Kind::scale);
    EXPECT_EQ (value, entry (61, 0, 0));

    EXPECT_TRUE (TuningEntryDisplay::writeCents (value, -25));
    EXPECT_EQ (value.getFraction(), (75 * 16384 + 50) / 100);
    TuningEntryDisplay::writeNote (value, 61, true, Kind::scale);
    EXPECT_EQ (value.semitone, 60);
    // At the bottom there is no lower semitone to store, so note 0 stays 0. In an octave -11 is
    // stored as -12, or 0x74, and -12 stays there as well.
    TuningEntryDisplay::writeNote (value, 0, true, Kind::scale);
    EXPECT_EQ (value.semitone, 0);

    TuningEntryDisplay::writeNote (value, -11, true, Kind::octave);
    EXPECT_EQ (value.semitone, 0x74);
    TuningEntryDisplay::writeNote (value, -12, true, Kind::octave);
    EXPECT_EQ (value.semitone, 0x74);
}

TEST_F (TuningEditModelTest, StartsOnUserScaleOneAtPageFiveWithoutStoring)
{
    EXPECT_EQ (model->getSelectedTuningSlot(), 6);
    EXPECT_EQ (model->getScalePage(), 5);
    EXPECT_EQ (model->getPageBase(), 60);
    EXPECT_FALSE (model->isStorePending());

    // Changed behind the model's back: with no store pending, refresh must not write the edit
    // buffer over the 99.
    library().getTuneScale (0).setSemitone (60, 99);
    model->refresh();
    EXPECT_EQ (library().getTuneScale (0).getSemitone (60), 99);
}

TEST_F (TuningEditModelTest, ShiftedEntryAndCentDrag)
{
    library().getTuneScale (0).setFractionHigh (60, 0x40);
    model->pickSlot (6);

    auto pairs = model->refresh();
    EXPECT_EQ (pairs[0].value, (Shown { 61, -50, true }));
    EXPECT_TRUE (currentScale().isShifted (60));

    // Dragging the cent control of C4 to 0, then letting go.
    model->centsChanged (0, -20, 61, false);
    // 61 -20 is stored as semitone 60 plus 80 cents, a fraction of 13107, split into its upper and
    // lower seven bits.
    EXPECT_EQ (currentScale().getEditEntry (60), entry (60, (80 * 16384 + 50) / 100 >> 7, (80 * 16384 + 50) / 100 & 0x7F));
    model->centsChanged (0, 0, 61, false);
    EXPECT_EQ (currentScale().getEditEntry (60), entry (61, 0, 0));
    // The last argument says whether the change is final. While it is false the edit buffer alone
    // moves, so a whole drag leaves one undo step.
    EXPECT_FALSE (undoManager().canUndo());

    model->centsChanged (0, 0, 61, true);
    EXPECT_EQ (undoManager().getUndoDescription(), "PasteTuneScale");
    EXPECT_EQ (library().getTuneScale (0).getEntry (60), entry (61, 0, 0));

    const auto before = refreshRequests;
    model->dragEnded();
    EXPECT_EQ (refreshRequests, before + 1);
    EXPECT_FALSE (model->isEdited());

    pairs = model->refresh();
    EXPECT_EQ (pairs[0].value, (Shown { 61, 0, false }));
}

TEST_F (TuningEditModelTest, LowestNoteKeepsCentsFromGoingNegative)
{
    library().getTuneOct (1).setSemitone (4, 0x74);
    model->pickSlot (1);
    EXPECT_EQ (model->refresh()[4].value, (Shown { -12, 0, false }));

    // -10 cents below -12 would need semitone -13, so the entry stays as it was.
    model->centsChanged (4, -10, -12, true);
    EXPECT_EQ (library().getTuneOct (1).getEntry (4), entry (0x74, 0, 0));

    // A scale note dragged down to 0 loses its negative cents.
    model->pickSlot (6);
    model->setScalePage (0);
    model->centsChanged (3, -30, 3, true);
    EXPECT_TRUE (currentScale().isShifted (3));
    // 3 -30 is stored as 2 plus 70 cents. At note 0 this is no longer possible, and the fraction
    // is dropped along with the shift.
    model->noteChanged (3, 0, -30, true);
    EXPECT_EQ (library().getTuneScale (0).getEntry (3), entry (0, 0, 0));
}

TEST_F (TuningEditModelTest, PageTenShowsEightNotes)
{
    model->pickSlot (6);
    model->setScalePage (9);
    EXPECT_TRUE (model->showNextPage());
    // Page 10 is the last one; the call still succeeds but the page stays. It starts at 120, which
    // leaves 8 notes up to 127.
    EXPECT_TRUE (model->showNextPage());
    EXPECT_EQ (model->getScalePage(), 10);

    auto pairs = model->refresh();
    for (int pair = 0; pair < 8; ++pair)
    {
        EXPECT_TRUE (pairs[(size_t) pair].inUse);
        EXPECT_EQ (pairs[(size_t) pair].value.note, 120 + pair);
    }
    for (int pair = 8; pair < 12; ++pair)
        EXPECT_FALSE (pairs[(size_t) pair].inUse);

    // Writing beyond note 127 does nothing.
    model->setNote (5, model->getPageBase(), 9);
    EXPECT_FALSE (undoManager().canUndo());

    EXPECT_TRUE (model->showPreviousPage());
    pairs = model->refresh();
    for (int pair = 0; pair < 12; ++pair)
        EXPECT_EQ (pairs[(size_t) pair].value.note, 108 + pair);

    // An octave tuning fits on one page, so there is no next page and the base is 0.
    model->pickSlot (3);
    EXPECT_FALSE (model->showNextPage());
    EXPECT_EQ (model->getPageBase(), 0);
}

TEST_F (TuningEditModelTest, UndoAndRedoOfNoteEditsReachTheEditBuffer)
{
    model->pickSlot (7);
    model->setScalePage (5);
    // Position 2 on page 5 is note 60 + 2 = 62.
    model->noteChanged (2, 70, 0, true);
    EXPECT_EQ (library().getTuneScale (1).getSemitone (62), 70);
    deliverNotifications();

    ASSERT_TRUE (undoManager().undo());
    // Without running the message loop here the edit buffer would still hold 70.
    deliverNotifications();
    EXPECT_EQ (library().getTuneScale (1).getSemitone (62), 62);
    EXPECT_EQ (currentScale().getEditEntry (62), entry (62, 0, 0));
    EXPECT_EQ (model->refresh()[2].value.note, 62);

    ASSERT_TRUE (undoManager().redo());
    deliverNotifications();
    EXPECT_EQ (library().getTuneScale (1).getSemitone (62), 70);
    EXPECT_EQ (currentScale().getEditEntry (62), entry (70, 0, 0));

    // An octave edit alike.
    model->pickSlot (5);
    model->noteChanged (11, 23, 0, true);
    EXPECT_EQ (undoManager().getUndoDescription(), "PasteTuneOct");
    EXPECT_EQ (library().getTuneOct (5).getSemitone (11), 23);
    ASSERT_TRUE (undoManager().undo());
    deliverNotifications();
    EXPECT_EQ (currentOctave().getEditEntry (11), entry (11, 0, 0));
}

TEST_F (TuningEditModelTest, RefreshAfterAPickStoresAndSendsOnTheMicrotuningPage)
{
    model->microtuningPageActivated();
    const auto sentOnActivation = transmission.scales.size();
    EXPECT_GE (sentOnActivation, 1u);

    model->pickSlot (8);
    // Written straight into the edit buffer, past the model's edit methods. The pick has left a
    // store pending, so refresh carries the entry to the library and sends it.
    currentScale().setEditEntry (10, entry (3, 0, 0));
    model->refresh();
    EXPECT_EQ (library().getTuneScale (2).getEntry (10), entry (3, 0, 0));
    EXPECT_EQ (transmission.scales.back().getEntry (10), entry (3, 0, 0));
}

TEST_F (TuningEditModelTest, InitialiseResetsTheTuningAsOneStep)
{
    library().getTuneOct (0).setSemitone (3, 20);
    model->pickSlot (0);
    model->initialiseTuning();
    EXPECT_EQ (library().getTuneOct (0).getBlock(), x48061_data::TuneOctData::getInitialBlock());
    EXPECT_EQ (undoManager().getUndoDescription(), "PasteTuneOct");

    library().getTuneScale (5).setSemitone (3, 20);
    model->pickSlot (11);
    model->initialiseTuning();
    EXPECT_EQ (library().getTuneScale (5).getBlock(), x48061_data::TuneScaleData::getInitialBlock());
    EXPECT_EQ (undoManager().getUndoDescription(), "PasteTuneScale");
}

TEST_F (TuningEditModelTest, OctaveTemplatesFoldIntoTheOctaveRange)
{
    model->pickSlot (2);

    model->chooseTemplate (14); // Reverse
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
        EXPECT_EQ (x48061_data::TuneOctData::relativeSemitoneFromByte (library().getTuneOct (2).getSemitone (pitchClass)), -pitchClass);

    model->chooseTemplate (12); // Major Penta
    // The pattern 0 2 4 7 9 rises by 12 every five keys, so the last two would be 24 and 26. An
    // octave entry ends at 23, and they are brought down an octave to 12 and 14.
    const int folded[] = { 0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 12, 14 };
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass)
        EXPECT_EQ (library().getTuneOct (2).getEntry (pitchClass), entry (folded[pitchClass], 0, 0));

    model->chooseTemplate (2); // Pure Major: fractions kept
    // 0x59 * 128 + 0x4D is 11469, about 70 cents above semitone 0.
    EXPECT_EQ (library().getTuneOct (2).getEntry (1), entry (0, 0x59, 0x4D));

    // An identifier outside 1 to 23 changes nothing.
    const auto before = library().getTuneOct (2).getBlock();
    model->chooseTemplate (24);
    EXPECT_EQ (library().getTuneOct (2).getBlock(), before);
}

TEST_F (TuningEditModelTest, ThreeTemplatesUndoneTwiceLeaveTheFirst)
{
    model->pickSlot (9);
    model->chooseTemplate (4); // Pythagorean
    model->chooseTemplate (7); // Slendro
    model->chooseTemplate (21); // LM001
    EXPECT_EQ (library().getTuneScale (3).getEntry (25), entry (37, 0, 0));

    // Each template is its own undo step, so two undos bring back the first one: note 61 is 2242 /
    // 16384, or 13.7 cents, high. The third undo leads to the initial tuning.
    ASSERT_TRUE (undoManager().undo());
    ASSERT_TRUE (undoManager().undo());
    deliverNotifications();

    EXPECT_EQ (library().getTuneScale (3).getEntry (61), entry (61, 0x11, 0x42));
    EXPECT_EQ (currentScale().getEditEntry (61), entry (61, 0x11, 0x42));
    ASSERT_TRUE (undoManager().undo());
    EXPECT_EQ (library().getTuneScale (3).getBlock(), x48061_data::TuneScaleData::getInitialBlock());
}

TEST_F (TuningEditModelTest, ProgramTuningChoiceStoresTheCode)
{
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({ 4, 9 });
    library().getProgram (4).setProgramTuningCode (5);
    EXPECT_EQ (x48061_ui::ProgramTuningChoice::getCurrentPosition(), 5);

    // Positions up to 22 are the code itself; from 23 on the code is the position plus 105, so 23
    // gives 128 and 34 gives 139.
    const struct
    {
        int position;
        int code;
    } cases[] = { { 23, 128 }, { 22, 22 }, { 34, 139 }, { 29, 134 }, { 0, 0 } };

    for (const auto& testCase : cases)
    {
        ASSERT_TRUE (x48061_ui::ProgramTuningChoice::choose (testCase.position));
        EXPECT_EQ (library().getProgram (4).getProgramTuningCode(), testCase.code);
        EXPECT_EQ (undoManager().getUndoDescription(), "PasteProgramData");
    }

    // Program 9 is selected too, but the choice is written to program 4 alone.
    EXPECT_EQ (library().getProgram (9).getProgramTuningCode(), 0);

    // The last choice was position 0, so one undo returns to the 134 before it.
    ASSERT_TRUE (undoManager().undo());
    EXPECT_EQ (library().getProgram (4).getProgramTuningCode(), 134);

    // With nothing selected there is no position to show, and choosing one reports failure.
    ui::SelectedProgramStatus::getInstance().setSelectedPrograms ({});
    EXPECT_FALSE (x48061_ui::ProgramTuningChoice::getCurrentPosition().has_value());
    EXPECT_FALSE (x48061_ui::ProgramTuningChoice::choose (23));
}
