/*
 * Supplies what tuning tests share: a live-transmission target that keeps the tunings handed to
 * it, and a gtest fixture that registers this target around each test. Code under test reaches the
 * target through the LiveTransmission singleton, and the test then reads the recorded lists from
 * its own fixture member. The static accessors shorten the way to the other singletons, whose
 * state outlives a single test.
 */
#pragma once

#include "data/status/ActivePageStatus.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/current/CurrentTuneOctData.h"
#include "data/current/CurrentTuneScaleData.h"
#include "data/library/DataCenter.h"
#include "data/status/DataEditStatus.h"
#include "data/current/LiveTransmission.h"
#include "data/status/SelectedTuningSlot.h"
#include "file/scala/ScalaState.h"

#include <gtest/gtest.h>

namespace test
{
/** Counts what would be sent to the synthesizer live. */
class RecordingTransmission : public x48061_data::LiveTransmissionTarget
{
public:
    bool isCommunicating() const override { return false; }
    void transmitCurrentProgram (const x48061_data::ProgramData&) override {}
    // Kept by value in order of arrival, so a test can check how many scales went out as well as
    // what they held.
    void transmitCurrentTuneScale (const x48061_data::TuneScaleData& scale) override { scales.push_back (scale); }
    void transmitCurrentTuneOct (const x48061_data::TuneOctData& octave) override { octaves.push_back (octave); }

    std::vector<x48061_data::TuneScaleData> scales;
    std::vector<x48061_data::TuneOctData> octaves;
};

/** A fresh library, tuning selection, Scala state and undo history per test. */
class TuningModelFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        undoManager().applyApplicationLimits();
        x48061_data::LiveTransmission::setTarget (&transmission);
    }

    void TearDown() override
    {
        // The target was registered by address and is a member of this fixture, which gtest
        // destroys after each test, so it must be taken out before that pointer dangles.
        x48061_data::LiveTransmission::removeTarget (&transmission);
        undoManager().clearUndoHistory();
    }

    static application::ApplicationUndoManager& undoManager() { return application::ApplicationUndoManager::getInstance(); }
    static x48061_data::LibraryData& library() { return x48061_data::DataCenter::getInstance().getLibrary(); }
    static x48061_data::CurrentTuneScaleData& currentScale() { return x48061_data::CurrentTuneScaleData::getInstance(); }
    static x48061_data::CurrentTuneOctData& currentOctave() { return x48061_data::CurrentTuneOctData::getInstance(); }
    static void selectSlot (int slot) { x48061_data::SelectedTuningSlot::getInstance().setSlot (slot); }

    RecordingTransmission transmission;
};
} // namespace test
