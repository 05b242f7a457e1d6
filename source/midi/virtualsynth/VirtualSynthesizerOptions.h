#pragma once

#include "midi/virtualsynth/VirtualSynthesizerFault.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace x48061_midi
{
/** The command-line options that run the application or the command-line tool
    against the virtual synthesizer instead of a real one. Each option is one
    token, so other command-line processing can skip it:

        --virtual                     virtual synthesizer with initial memory
        --virtual=FILE                memory loaded from FILE, saved back at the end
        --virtual-channel=N           global channel 0 to 15 (default 0)
        --virtual-latency=MS          delay before every answer, 0 to 60000 ms
        --virtual-baud=N              wire speed in baud, e.g. 31250 (default: no limit)
        --virtual-log=FILE            one line per message: "> " received, "< " sent
        --virtual-fault=KIND:TARGET[:COUNT]   repeatable, see VirtualSynthesizerFault
        --virtual-play=N[,N...]       plays MIDI notes 0 to 127 in a loop, see VirtualPlayPattern

    Any of them turns the virtual synthesizer on. */
class VirtualSynthesizerOptions
{
public:
    static bool isVirtualSynthesizerOption (const juce::String& token);

    /** The options as both executables' help texts list them, one per line. */
    static juce::StringArray getHelpLines();

    /** Reads the options among the arguments and ignores everything else.
        False when an option is invalid; getError() then says which and why. */
    bool parse (const juce::StringArray& arguments);

    const juce::String& getError() const noexcept { return error; }

    bool isEnabled() const noexcept { return enabled; }
    /** Empty unless --virtual=FILE was given. */
    const juce::File& getMemoryFile() const noexcept { return memoryFile; }
    /** 0 to 15. */
    int getChannel() const noexcept { return channel; }
    int getLatencyMs() const noexcept { return latencyMs; }
    /** 0: no limit. */
    int getBaudRate() const noexcept { return baudRate; }
    const juce::File& getLogFile() const noexcept { return logFile; }
    const std::vector<VirtualSynthesizerFault>& getFaults() const noexcept { return faults; }
    /** The notes of --virtual-play; empty when it was not given. */
    const std::vector<int>& getPlayNotes() const noexcept { return playNotes; }

private:
    bool parseOption (const juce::String& token);
    bool parsePlayNotes (const juce::String& value);
    bool fail (const juce::String& message);

    juce::String error;
    bool enabled = false;
    juce::File memoryFile;
    int channel = 0;
    int latencyMs = 0;
    int baudRate = 0;
    juce::File logFile;
    std::vector<VirtualSynthesizerFault> faults;
    std::vector<int> playNotes;
};
} // namespace x48061_midi
