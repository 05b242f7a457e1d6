#pragma once

#include "midi/port/CBWXMidi.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace midi
{
/** One process's claim on a port pair. The MIDI service lets any number of
    programs use a port, and two of ours on one pair would take each other's
    answers, so a process talks to the synthesizer only while it holds the
    pair's lock: a lock file in the user's runtime folder, held with flock.
    Every holder in this process shares one claim; the system drops it when
    the process ends, however it ends. */
class MidiPortLock
{
public:
    /** Tries once and never waits. An empty key (no ports open) needs no
        lock, and a runtime folder that cannot be used gives none: both count
        as held. */
    explicit MidiPortLock (const juce::String& portPairKey);
    ~MidiPortLock();

    /** False when another program holds the pair. */
    bool isHeld() const noexcept { return held; }

    /** Which ports count as the same pair: the one place that says it. */
    static juce::String getKey (const juce::String& outputName, const juce::String& inputName);
    /** The key of the pair the port layer has open; empty when one is closed. */
    static juce::String getKeyOfOpenPorts (const CBWXMidi& midi);
    static juce::File getLockFile (const juce::String& portPairKey);

    /** Waits until the pair is free (another program's command is left to
        end), looking again at intervals; gives up when the thread is asked to
        exit. Never null. */
    static std::unique_ptr<MidiPortLock> waitUntilFree (const juce::String& portPairKey, juce::Thread& thread);

    static constexpr int retryIntervalMs = 100;

private:
    class Claim;

    std::shared_ptr<Claim> claim;
    bool held = false;

    JUCE_DECLARE_NON_COPYABLE (MidiPortLock)
};
} // namespace midi
