#pragma once

#include "data/library/ListenerHolder.h"
#include "midi/live/KbdGuidDisplayComponentListener.h"
#include "midi/live/NoteEventRing.h"
#include "midi/port/CBWXMidiListener.h"

#include <juce_events/juce_events.h>

#include <array>

namespace x48061_midi
{
/** Listens to the port layer for note-on and note-off messages and keeps, for
    the keyboard displays, which keys and which pitch classes are sounding. The
    states are one set for the whole application. */
class MidiNoteReceiveTask : public juce::AsyncUpdater,
                            public CBWXMidiListener,
                            public ListenerHolder<KbdGuidDisplayComponentListener>
{
public:
    static constexpr int numKeys = 128;
    static constexpr int numPitchClasses = 12;

    /** Registers with the device manager's port layer. */
    MidiNoteReceiveTask();
    /** Unregisters from the port layer. */
    ~MidiNoteReceiveTask() override;

    /** 1 while the key is sounding, else 0; 0 for a note outside 0 to 127. */
    static uint8_t getKeyState (int note) noexcept;
    /** 1 while a note of pitch class C (0) to B (11) counts as sounding, else 0. */
    static uint8_t getPitchClassState (int pitchClass) noexcept;

    /** Message thread: every key and pitch class silent again (the tuning
        editor does so when what the displays stand for changes). */
    static void clearKeyStates() noexcept;
    static void clearPitchClassStates() noexcept;

    void OnShortMessage (CBWXMidi& midi, const CBWXMidiMessage& message) override;

protected:
    /** Whether a note also lights its pitch class, asked on the message thread. */
    virtual bool isPitchClassShown (int note) const = 0;

private:
    void handleAsyncUpdate() override;

    struct SharedStates
    {
        NoteEventRing ring;
        std::array<uint8_t, numKeys> keys {};
        std::array<uint8_t, numPitchClasses> pitchClasses {};
    };

    static SharedStates& getSharedStates() noexcept;

    JUCE_DECLARE_NON_COPYABLE (MidiNoteReceiveTask)
};
} // namespace x48061_midi
