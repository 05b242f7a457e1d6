#include "CommunicationFixture.h"
#include "support/MessageLoop.h"

#include "midi/discovery/MidiDeviceManager.h"
#include "midi/live/NoteOnOffReceiver.h"

namespace
{
class TuningEditorStandIn : public x48061_midi::NoteOnOffReceiver::Owner, public x48061_midi::KbdGuidDisplayComponentListener
{
public:
    int getSelectedTuning() const override { return selectedTuning; }
    int getDisplayedOctave() const override { return displayedOctave; }
    // Note-ons and note-offs are recorded alike, and the list is never cleared, so its size counts
    // all events of a test.
    void noteChanged (int note) override { notes.push_back (note); }

    int selectedTuning = 0;
    int displayedOctave = 4;
    std::vector<int> notes;
};

class NoteReceptionTest : public test::CommunicationFixture
{
protected:
    void SetUp() override
    {
        CommunicationFixture::SetUp();
        useManualPorts();
        ASSERT_TRUE (midi::MidiDeviceManager::getInstance().openPorts());
        receiver = std::make_unique<x48061_midi::NoteOnOffReceiver> (editor);
        receiver->addListener (&editor);
    }

    void TearDown() override
    {
        // The receiver goes before the fixture's own teardown, while what the fixture set up is
        // still there.
        receiver.reset();
        CommunicationFixture::TearDown();
    }

    /** Waits until the editor has heard of that many notes in all. */
    void waitForNotes (size_t expectedNotes)
    {
        ASSERT_TRUE (test::runMessageLoopUntil ([&] { return editor.notes.size() >= expectedNotes; }, patienceMs));
    }

    using Receive = x48061_midi::MidiNoteReceiveTask;

    // Declared before the receiver, which is given this object as owner and listener, so it is
    // also destroyed after it.
    TuningEditorStandIn editor;
    std::unique_ptr<x48061_midi::NoteOnOffReceiver> receiver;
};

TEST_F (NoteReceptionTest, NotesLightAndClearTheirKeysInArrivalOrder)
{
    // Across channels, with a zero-velocity note-on as note-off.
    const struct
    {
        int channel, note, velocity; // velocity -1: note-off
    } played[] = { { 0, 60, 100 }, { 5, 64, 90 }, { 0, 60, -1 }, { 15, 64, 0 }, { 1, 67, 1 } };

    for (const auto& event : played)
    {
        synth().setChannel (event.channel);

        if (event.velocity < 0)
            synth().releaseNote (event.note);
        else
            synth().playNote (event.note, event.velocity);
    }

    waitForNotes (5);

    // Key 64 goes on through channel 5 and off through channel 15, so a key's state is shared by
    // the channels. Key 67 stays lit, as velocity 1 still counts as on.
    EXPECT_EQ (editor.notes, (std::vector<int> { 60, 64, 60, 64, 67 }));
    EXPECT_EQ (Receive::getKeyState (60), 0);
    EXPECT_EQ (Receive::getKeyState (64), 0);
    EXPECT_EQ (Receive::getKeyState (67), 1);
    // MIDI notes end at 127; a number past that reads as off.
    EXPECT_EQ (Receive::getKeyState (128), 0);

    synth().releaseNote (67);
    waitForNotes (6);
    EXPECT_EQ (Receive::getKeyState (67), 0);
}

TEST_F (NoteReceptionTest, PitchClassesFollowTheSelectedTuning)
{
    // All notes here are pitch class 2: 50 is 4 * 12 + 2, 62 is 5 * 12 + 2, and 2 is in octave 0.
    // So 50 alone lies in displayed octave 4.
    const struct
    {
        int selectedTuning;
        int note;
        uint8_t pitchClassTwo;
    } cases[] = {
        { 7, 50, 1 }, // scale 2, displayed octave 4: note 50 is in it
        { 7, 62, 0 }, // the octave above lights only its key
        { 1, 62, 1 }, // an octave tuning repeats everywhere
        { 1, 2, 1 },
    };

    size_t played = 0;

    for (const auto& expected : cases)
    {
        editor.selectedTuning = expected.selectedTuning;
        synth().playNote (expected.note, 100);
        waitForNotes (++played);

        EXPECT_EQ (Receive::getKeyState (expected.note), 1);
        EXPECT_EQ (Receive::getPitchClassState (2), expected.pitchClassTwo) << expected.note;

        // Two cases in a row play note 62, so the key must be off again before the next one. The
        // release is an event too, hence two counts per case.
        synth().releaseNote (expected.note);
        waitForNotes (++played);
        EXPECT_EQ (Receive::getKeyState (expected.note), 0);
    }
}
} // namespace
