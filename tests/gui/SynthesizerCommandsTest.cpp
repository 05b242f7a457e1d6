/*
 * Runs the receive, write and transmit commands through the command manager and checks their
 * effect on the library and on the virtual synthesizer. A headless presenter takes the place of
 * the progress windows and reports each finished process, which the fixture collects as a title
 * and a success flag. Transmitting the current tuning is checked differently, by watching the
 * synthesizer's edit buffer.
 */
#include "SynthesizerCommandFixture.h"

#include "application/PreferencesTestFolder.h"
#include "ui/window/ApplicationCommandIds.h"
#include "application/gui/ApplicationMenuManager.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/library/DataCenter.h"
#include "data/status/SelectedProgramStatus.h"
#include "data/status/SelectedTuningSlot.h"
#include "midi/engine/ExchangeTimeouts.h"
#include "midi/engine/HeadlessCommunicationPresenter.h"
#include "midi/engine/MidiCommunicationManager.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
using x48061_menu::ApplicationMenuManager;
namespace CommandIds = x48061_menu::CommandIds;

/** The synthesizer commands invoked through the command manager, run against
    the virtual synthesizer on the real port layer without windows. */
class SynthesizerCommandsTest : public test::SynthesizerCommandFixture
{
protected:
    void SetUp() override
    {
        // The base class resets the library and the undo history; as this override replaces its
        // SetUp, it has to be called explicitly.
        SynthesizerCommandFixture::SetUp();
        presenter.onFinished = [this] (const auto& state, bool succeeded) { finished.push_back ({ state.title, succeeded }); };
        x48061_midi::MidiCommunicationManager::getInstance().setPresenter (&presenter);
    }

    x48061_midi::HeadlessCommunicationPresenter presenter;
    std::vector<std::pair<juce::String, bool>> finished;
};

TEST_F (SynthesizerCommandsTest, EachCommandRunsItsProcess)
{
    // The memory is loaded with two recognisable values, a program name and one semitone, which
    // the initial library does not share, so finding them in the library later proves that a
    // transfer took place.
    x48061_data::LibraryData onSynthesizer;
    onSynthesizer.getProgram (3).setName ("From synth");
    onSynthesizer.getTuneScale (2).setSemitone (10, 5);
    synthesizer->loadMemory (onSynthesizer);

    struct Case
    {
        int command;
        std::vector<int> selection;
        int tuningSlot;
        const char* title;
    };

    // The tuning slot decides between scale and octave: slot 8 runs the scale process and slot 1
    // the octave process. The order matters too, since receiveAll fills the library before
    // writeAll sends it back.
    const Case cases[] = {
        { CommandIds::receiveAll, { 0 }, 6, "Receive Library Data" },
        { CommandIds::writeAll, { 0 }, 6, "Write Library Data" },
        { CommandIds::receiveSelectedPrograms, { 3, 7 }, 6, "Receive Program Data" },
        { CommandIds::writeSelectedPrograms, { 5 }, 6, "Write Program Data" },
        { CommandIds::receiveTuning, { 0 }, 8, "Receive Tuning Scale" },
        { CommandIds::writeTuning, { 0 }, 1, "Write Tuning Octave" },
    };

    for (const auto& c : cases)
    {
        ui::SelectedProgramStatus::getInstance().setSelectedPrograms (c.selection);
        x48061_data::SelectedTuningSlot::getInstance().setSlot (c.tuningSlot);
        // Cleared for each case, so that the size of 1 below counts this command's process alone.
        finished.clear();

        invoke (c.command);

        // The command is invoked synchronously, so its process has to be finished here without any
        // further message loop. A fatal check is needed because the next lines read element 0.
        ASSERT_EQ (finished.size(), 1u) << c.command;
        EXPECT_EQ (finished[0].first, c.title) << c.command;
        EXPECT_TRUE (finished[0].second) << c.command;
    }

    EXPECT_EQ (library().getProgram (3).getName().trimEnd(), "From synth");
    EXPECT_EQ (library().getTuneScale (2).getSemitone (10), 5);
}

TEST_F (SynthesizerCommandsTest, TransmitCurrentTuningSendsTheSelectedSlotToTheEditBuffer)
{
    // Live data goes out on the ports the main window keeps open.
    ASSERT_TRUE (midi::MidiDeviceManager::getInstance().openPorts());
    // Slot 8 selects tune scale 2, so the value 9 set on semitone 20 of that scale is what the
    // edit buffer has to show.
    library().getTuneScale (2).setSemitone (20, 9);
    x48061_data::SelectedTuningSlot::getInstance().setSlot (8);

    invoke (CommandIds::transmitCurrentTuning);

    EXPECT_TRUE (synthesizer->waitUntilIdle (5000));
    EXPECT_TRUE (test::runMessageLoopUntil ([this] { return synthesizer->getCurrentTuneScale().getSemitone (20) == 9; }, 10000));
}
} // namespace
