/*
 * Turns note messages from the port layer into on/off states for keys and pitch classes.
 * OnShortMessage packs a note into the shared ring and triggers an update; handleAsyncUpdate later
 * drains the ring on the message thread, stores the states and tells the listeners. Ring and
 * states are static, so they outlive a receiver.
 */
#include "midi/live/MidiNoteReceiveTask.h"

#include "midi/discovery/MidiDeviceManager.h"

namespace x48061_midi
{
MidiNoteReceiveTask::MidiNoteReceiveTask()
{
    // Reset before registering, so that this receiver pushes nothing meanwhile and events left by
    // an earlier one are dropped.
    getSharedStates().ring.reset();
    midi::MidiDeviceManager::getInstance().getMidi().AddListener (this);
}

MidiNoteReceiveTask::~MidiNoteReceiveTask()
{
    // Unregister first: a message arriving after cancelPendingUpdate would trigger a new update.
    if (auto* deviceManager = midi::MidiDeviceManager::getInstanceWithoutCreating())
        deviceManager->getMidi().RemoveListener (this);

    cancelPendingUpdate();
}

MidiNoteReceiveTask::SharedStates& MidiNoteReceiveTask::getSharedStates() noexcept
{
    static SharedStates states;
    return states;
}

uint8_t MidiNoteReceiveTask::getKeyState (int note) noexcept
{
    return note >= 0 && note < numKeys ? getSharedStates().keys[(size_t) note] : uint8_t { 0 };
}

uint8_t MidiNoteReceiveTask::getPitchClassState (int pitchClass) noexcept
{
    return pitchClass >= 0 && pitchClass < numPitchClasses ? getSharedStates().pitchClasses[(size_t) pitchClass]
                                                           : uint8_t { 0 };
}

void MidiNoteReceiveTask::clearKeyStates() noexcept
{
    getSharedStates().keys.fill (0);
}

void MidiNoteReceiveTask::clearPitchClassStates() noexcept
{
    getSharedStates().pitchClasses.fill (0);
}

void MidiNoteReceiveTask::OnShortMessage (CBWXMidi&, const CBWXMidiMessage& message)
{
    // The low nibble is the channel. A note-on with velocity 0 counts as a note-off: 0x93 0x3C
    // 0x00 is pushed as 0x803C.
    const auto status = message.GetStatus() & 0xF0;
    const auto note = (uint16_t) (message.GetData1() & 0x7F);

    // The channel is not looked at: every note of the synthesizer counts.
    if (status == 0x90)
        getSharedStates().ring.push ((uint16_t) ((message.GetData2() != 0 ? 0x9000 : 0x8000) | note));
    else if (status == 0x80)
        getSharedStates().ring.push ((uint16_t) (0x8000 | note));
    else
        return;

    triggerAsyncUpdate();
}

void MidiNoteReceiveTask::handleAsyncUpdate()
{
    auto& states = getSharedStates();
    uint16_t event = 0;

    // Several triggers can merge into one update, so the ring is drained completely.
    while (states.ring.pop (event))
    {
        const auto note = event & 0x7F;
        const auto type = event & 0xF000;

        if (type != 0x8000 && type != 0x9000)
            continue;

        const auto state = (uint8_t) (type == 0x9000 ? 1 : 0);
        states.keys[(size_t) note] = state;

        if (isPitchClassShown (note))
            states.pitchClasses[(size_t) (note % numPitchClasses)] = state;

        callListeners ([note] (KbdGuidDisplayComponentListener& listener) { listener.noteChanged (note); });
    }
}
} // namespace x48061_midi
