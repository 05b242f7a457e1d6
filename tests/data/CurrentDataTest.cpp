/*
 * Exercises the current program, scale and octave objects together with the live transmission,
 * undo manager, selection and preset broadcaster they interact with. The fixture puts a
 * RecordingTarget where transmissions go and an Observers object where notifications go, so each
 * test can count both. Transmissions arrive during the call itself, while notifications arrive
 * later from the message loop and are merged per turn; a test therefore runs the loop before it
 * reads a counter. The objects are singletons shared by all tests, so TearDown has to detach the
 * target and reset them.
 */
#include "data/status/ActivePageStatus.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/current/CurrentProgramData.h"
#include "data/current/CurrentTuneOctData.h"
#include "data/current/CurrentTuneScaleData.h"
#include "data/library/DataCenter.h"
#include "data/current/LiveTransmission.h"
#include "data/status/PresetDataChangeBroadcaster.h"
#include "data/status/SelectedProgramStatus.h"
#include "data/status/SelectedTuningSlot.h"
#include "data/actions/SetProgramNameAction.h"

#include "support/MessageLoop.h"
#include "support/SharedStateReset.h"

#include <gtest/gtest.h>

using namespace x48061_data;

namespace
{
/** Stands in for the communication manager and records what it is handed. */
struct RecordingTarget : LiveTransmissionTarget
{
    bool isCommunicating() const override { return communicating; }
    // The name is enough to tell which program was handed over; the tunings below are kept whole
    // because tests compare their contents.
    void transmitCurrentProgram (const ProgramData& program) override { programs.push_back (program.getName()); }
    void transmitCurrentTuneScale (const TuneScaleData& scale) override { scales.push_back (scale); }
    void transmitCurrentTuneOct (const TuneOctData& octave) override { octaves.push_back (octave); }

    // Set by the tests to imitate a communication in progress, during which nothing may be handed
    // over.
    bool communicating = false;
    std::vector<juce::String> programs;
    std::vector<TuneScaleData> scales;
    std::vector<TuneOctData> octaves;
};

// One object listens to every source. The callbacks carry no value, so only the number of calls is
// kept.
struct Observers : CurrentProgramDataObserver, CurrentTuneScaleDataObserver, CurrentTuneOctDataObserver,
                   ui::SelectedProgramStatusObserver, data::PresetDataChangeBroadcasterObserver
{
    void currentProgramChanged() override { ++programChanges; }
    void currentTuneScaleChanged() override { ++scaleChanges; }
    void currentTuneOctChanged() override { ++octaveChanges; }
    void selectedProgramsChanged() override { ++selectionChanges; }
    void presetDataChanged() override { ++presetChanges; }

    void reset() { programChanges = scaleChanges = octaveChanges = selectionChanges = presetChanges = 0; }

    int programChanges = 0, scaleChanges = 0, octaveChanges = 0, selectionChanges = 0, presetChanges = 0;
};

class CurrentDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The singletons keep pointers to target and observers, which are members of the fixture,
        // so both must be detached before it is destroyed. The preset broadcaster is not joined
        // here; the test that needs it adds and removes the listener itself.
        LiveTransmission::setTarget (&target);
        CurrentProgramData::getInstance().addListener (&observers);
        CurrentTuneScaleData::getInstance().addListener (&observers);
        CurrentTuneOctData::getInstance().addListener (&observers);
        ui::SelectedProgramStatus::getInstance().addListener (&observers);
        // Lets pending notifications arrive now; otherwise they would be counted in the test's
        // first turn.
        test::runMessageLoopFor (50);
        observers.reset(); // the start-up notifications of the fresh objects
    }

    void TearDown() override
    {
        // Comes first, so that nothing done by the reset can reach the recording target.
        LiveTransmission::removeTarget (&target);
        // The observers go with the fixture.
        test::SharedStateReset::resetAll();
    }

    // A reference into the shared DataCenter, so a change made through it is what the current
    // objects load.
    static LibraryData& library() { return DataCenter::getInstance().getLibrary(); }

    RecordingTarget target;
    Observers observers;
};
} // namespace

TEST_F (CurrentDataTest, StartsOnTheSingleSelectedProgramWithoutTransmitting)
{
    auto& current = CurrentProgramData::getInstance();
    EXPECT_EQ (current.getMode(), CurrentProgramData::Mode::libraryProgram);
    EXPECT_EQ (current.getProgramIndex(), 0);
    EXPECT_TRUE (target.programs.empty());
}

TEST_F (CurrentDataTest, SelectingTheSameLibraryProgramTwiceNotifiesAndTransmitsOnce)
{
    // Names come back padded with spaces to 12 characters, which is why "Five" is expected with
    // eight spaces after it.
    library().getProgram (5).setName ("Five");
    auto& current = CurrentProgramData::getInstance();
    current.selectLibraryProgram (5);
    current.selectLibraryProgram (5);
    test::runMessageLoopFor (50);

    EXPECT_EQ (target.programs, std::vector<juce::String> { "Five        " });
    EXPECT_EQ (observers.programChanges, 1);
    EXPECT_EQ (current.getCurrentProgram().getName(), "Five        ");
}

TEST_F (CurrentDataTest, ClearSelectionNotifiesWithoutTransmitting)
{
    auto& current = CurrentProgramData::getInstance();
    current.clearSelection();
    // The second call finds the selection already empty; both fall into one turn and give a single
    // notification.
    current.clearSelection();
    test::runMessageLoopFor (50);

    EXPECT_TRUE (target.programs.empty());
    EXPECT_EQ (observers.programChanges, 1);
    EXPECT_EQ (current.getMode(), CurrentProgramData::Mode::none);
    // Compares addresses: with no selection the current program must be a separate object, so that
    // it does not alias library program 0.
    EXPECT_NE (&current.getCurrentProgram(), &library().getProgram (0));
}

TEST_F (CurrentDataTest, NothingIsHandedOverWhileCommunicatingOrWithoutATarget)
{
    auto& current = CurrentProgramData::getInstance();
    target.communicating = true;
    // The selection itself still takes effect and notifies; only the handover is skipped.
    // Selecting 7 and then 8 happens in one turn, hence one notification below.
    current.selectLibraryProgram (7);
    target.communicating = false;
    LiveTransmission::removeTarget (&target);
    current.selectLibraryProgram (8);
    test::runMessageLoopFor (50);

    EXPECT_TRUE (target.programs.empty());
    EXPECT_EQ (observers.programChanges, 1);
    // Without a target there is nobody to ask, and the answer is false.
    EXPECT_FALSE (LiveTransmission::isCommunicating());
}

TEST_F (CurrentDataTest, SelectingAPresetProgramEmptiesTheListSelection)
{
    // The first pack added gets preset index 0, the index used in the selections below.
    PresetData pack;
    pack.getProgram (42).setName ("Preset 42");
    DataCenter::getInstance().getPresetLibrary().addPreset (pack);

    auto& current = CurrentProgramData::getInstance();
    current.selectPresetProgram (0, 42);
    current.selectPresetProgram (0, 42);
    test::runMessageLoopFor (50);

    EXPECT_EQ (target.programs, std::vector<juce::String> { "Preset 42   " });
    EXPECT_EQ (ui::SelectedProgramStatus::getInstance().getNumSelected(), 0);
    EXPECT_EQ (observers.selectionChanges, 1);

    current.selectPresetProgram (1, 0); // no such pack
    // Read without running the message loop, since the handover is immediate. A missing pack
    // yields a default program, yet the requested index 1 is kept.
    EXPECT_EQ (target.programs.back(), "Init Program");
    EXPECT_EQ (current.getPresetIndex(), 1);
}

TEST_F (CurrentDataTest, UndoManagerChangesReachTheObserversOncePerTurn)
{
    auto& undoManager = application::ApplicationUndoManager::getInstance();
    undoManager.beginNewTransaction ("PasteProgramName");
    // juce::UndoManager takes ownership of the action, so it is not deleted here.
    undoManager.perform (new x48061_action::SetProgramNameAction (0, "A", library().getProgram (0)));
    undoManager.undo();
    test::runMessageLoopFor (50);

    // Performing and undoing are two changes in one turn, and each observer hears of them once.
    // Scale and octave observers are told too, although only a program name was touched.
    EXPECT_EQ (observers.programChanges, 1);
    EXPECT_EQ (observers.scaleChanges, 1);
    EXPECT_EQ (observers.octaveChanges, 1);
    // The undo manager is shared between tests, and its action was built on a program of the
    // shared library, so the history must not outlive this test.
    undoManager.clearUndoHistory();
}

TEST_F (CurrentDataTest, TuningsAreTransmittedOnlyWhileTheMicrotuningPageIsActive)
{
    library().getTuneScale (2).setSemitone (0, 5);
    auto& scale = CurrentTuneScaleData::getInstance();
    // Slots 0 to 5 name octaves and 6 to 11 name scales, so slot 8 is scale 8 - 6 = 2, the one
    // changed here.
    SelectedTuningSlot::getInstance().setSlot (8);

    scale.changeTuneScale (2);
    // Away from the microtuning page the scale is loaded into the edit buffer but not sent.
    EXPECT_TRUE (target.scales.empty());
    EXPECT_EQ (scale.getEditEntry (0).semitone, 5);

    ActivePageStatus::getInstance().setMicrotuningPageActive();
    scale.changeTuneScale (2);
    // ASSERT rather than EXPECT, because the next line reads element 0.
    ASSERT_EQ (target.scales.size(), 1u);
    EXPECT_EQ (target.scales[0].getSemitone (0), 5);

    target.communicating = true;
    scale.notifyCurrentTuneScale();
    scale.storeToLibrary (2);
    // Neither notifying nor storing sends anything during a communication, so the count stays at
    // 1.
    EXPECT_EQ (target.scales.size(), 1u);

    target.communicating = false;
    ActivePageStatus::getInstance().setProgramPageActive();
    scale.notifyCurrentTuneScale();
    EXPECT_EQ (target.scales.size(), 1u);
    test::runMessageLoopFor (50);
    // All the calls above ran without the message loop in between, so they collapse into one
    // notification.
    EXPECT_EQ (observers.scaleChanges, 1);
}

TEST_F (CurrentDataTest, StoreToLibraryWritesTheEditBufferAndSendsIt)
{
    ActivePageStatus::getInstance().setMicrotuningPageActive();
    // Storing must replace the tuning entries only; this text shows whether the slot's own
    // information survives.
    library().getTuneOct (4).setInformation ({ "kept", "" });
    auto& octave = CurrentTuneOctData::getInstance();
    auto entries = octave.getEditBuffer();
    // Values with the top bit set: by the time they are stored only the low 7 bits remain, so 0xFF
    // becomes 0x7F, 0xC0 becomes 0x40 and 0x81 becomes 0x01.
    entries[3] = { 0xFF, 0xC0, 0x81 };
    octave.setEditBuffer (entries);

    octave.storeToLibrary (4);

    EXPECT_EQ (library().getTuneOct (4).getEntry (3), (TuningEntry { 0x7F, 0x40, 0x01 }));
    EXPECT_EQ (library().getTuneOct (4).getInformation().Programmer, "kept");
    // After storing, the current record matches the whole library block, information included, and
    // the same block is what was sent.
    EXPECT_EQ (octave.getCurrentRecord().getBlock(), library().getTuneOct (4).getBlock());
    ASSERT_EQ (target.octaves.size(), 1u);
    EXPECT_EQ (target.octaves[0].getBlock(), library().getTuneOct (4).getBlock());

    octave.storeToLibrary (9); // out of range stores into slot 0
    EXPECT_EQ (library().getTuneOct (0).getEntry (3), (TuningEntry { 0x7F, 0x40, 0x01 }));
}

TEST_F (CurrentDataTest, NotifyTransmitsTheLibraryTuningTheSelectedSlotNames)
{
    ActivePageStatus::getInstance().setMicrotuningPageActive();
    // Gives slot i the semitone i + 1, so a transmitted record reveals which slot it came from.
    for (int i = 0; i < 6; ++i)
    {
        library().getTuneOct (i).setSemitone (0, i + 1);
        library().getTuneScale (i).setSemitone (0, i + 1);
    }

    auto& slot = SelectedTuningSlot::getInstance();
    auto& octave = CurrentTuneOctData::getInstance();
    auto& scale = CurrentTuneScaleData::getInstance();

    testing::internal::CaptureStdout();
    // One octave slot, one scale slot and one past the end. For 12 the scale number is 12 - 6 = 6,
    // one beyond the last scale, which prints the error line and still transmits a scale. The
    // octave side falls back to octave 0 for both 9 and 12 without printing.
    for (int selected : { 3, 9, 12 })
    {
        slot.setSlot (selected);
        octave.notifyCurrentTuneOct();
        scale.notifyCurrentTuneScale();
    }
    // The capture is ended before any ASSERT, so an early return cannot leave stdout redirected.
    const auto output = testing::internal::GetCapturedStdout();

    ASSERT_EQ (target.octaves.size(), 3u);
    EXPECT_EQ (target.octaves[0].getSemitone (0), 4); // slot 3: octave 3
    EXPECT_EQ (target.octaves[1].getSemitone (0), 1); // a scale slot: octave 0
    EXPECT_EQ (target.octaves[2].getSemitone (0), 1);
    ASSERT_EQ (target.scales.size(), 3u);
    EXPECT_EQ (target.scales[0].getSemitone (0), 1); // an octave slot: scale 0
    EXPECT_EQ (target.scales[1].getSemitone (0), 4); // slot 9: scale 3
    EXPECT_EQ (output, "Tune Scale Number Error: 6\n");
}

TEST_F (CurrentDataTest, ChangeToAnInvalidSlotOnlyPrints)
{
    // Marks slot 0, so that loading it by mistake would show as 9 in the edit buffer.
    library().getTuneOct (0).setSemitone (2, 9);
    auto& octave = CurrentTuneOctData::getInstance();

    testing::internal::CaptureStdout();
    octave.changeTuneOct (7);
    CurrentTuneScaleData::getInstance().changeTuneScale (12);
    const auto output = testing::internal::GetCapturedStdout();
    EXPECT_EQ (output, "TuneOct Change invalid:007\nTuneScale Change invalid:012\n");
    // Still 0: the rejected number left the edit buffer alone.
    EXPECT_EQ (octave.getEditEntry (2).semitone, 0);

    octave.changeTuneOct (6); // the slot after the last loads slot 0
    EXPECT_EQ (octave.getEditEntry (2).semitone, 9);
}

TEST_F (CurrentDataTest, PresetDataChangesAreCoalesced)
{
    auto& broadcaster = data::PresetDataChangeBroadcaster::getInstance();
    // Added here because SetUp does not register for this source, and removed again before the
    // observers are destroyed.
    broadcaster.addListener (&observers);
    broadcaster.notifyPresetDataChanged();
    broadcaster.notifyPresetDataChanged();
    test::runMessageLoopFor (50);
    broadcaster.removeListener (&observers);

    EXPECT_EQ (observers.presetChanges, 1);
}
