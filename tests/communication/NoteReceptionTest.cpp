#include "CommunicationFixture.h"
#include "support/MessageLoop.h"

#include "midi/MidiDeviceManager.h"
#include "midi/NoteOnOffReceiver.h"

namespace
{
class TuningEditorStandIn : public x48061_midi::NoteOnOffReceiver::Owner, public x48061_midi::KbdGuidDisplayComponentListener
{
public:
    int getSelectedTuning() const override { return selectedTuning; }
    int getDisplayedOctave() const override { return displayedOctave; }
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
        receiver.reset();
        CommunicationFixture::TearDown();
    }

    void play (std::vector<uint8_t> bytes, size_t expectedNotes)
    {
        rig.sendToApplication (bytes);
        ASSERT_TRUE (test::runMessageLoopUntil ([&] { return editor.notes.size() >= expectedNotes; }));
    }

    using Receive = x48061_midi::MidiNoteReceiveTask;

    TuningEditorStandIn editor;
    std::unique_ptr<x48061_midi::NoteOnOffReceiver> receiver;
};

TEST_F (NoteReceptionTest, NotesLightAndClearTheirKeysInArrivalOrder)
{
    // Running across channels, with a zero-velocity note-on as note-off.
    play ({ 0x90, 60, 100, 0x95, 64, 90, 0x80, 60, 0, 0x9F, 64, 0, 0xB0, 7, 100, 0x91, 67, 1 }, 5);

    EXPECT_EQ (editor.notes, (std::vector<int> { 60, 64, 60, 64, 67 }));
    EXPECT_EQ (Receive::getKeyState (60), 0);
    EXPECT_EQ (Receive::getKeyState (64), 0);
    EXPECT_EQ (Receive::getKeyState (67), 1);
    EXPECT_EQ (Receive::getKeyState (128), 0);

    play ({ 0x81, 67, 0 }, 6);
    EXPECT_EQ (Receive::getKeyState (67), 0);
}

TEST_F (NoteReceptionTest, PitchClassesFollowTheSelectedTuning)
{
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
        play ({ 0x90, (uint8_t) expected.note, 100 }, ++played);

        EXPECT_EQ (Receive::getKeyState (expected.note), 1);
        EXPECT_EQ (Receive::getPitchClassState (2), expected.pitchClassTwo) << expected.note;

        play ({ 0x80, (uint8_t) expected.note, 0 }, ++played);
        EXPECT_EQ (Receive::getKeyState (expected.note), 0);
    }
}
} // namespace
