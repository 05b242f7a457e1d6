#pragma once

#include "midi/port/VirtualMidiService.h"
#include "midi/virtualsynth/VirtualSynthesizer.h"
#include "midi/virtualsynth/VirtualSynthesizerOptions.h"
#include "midi/virtualsynth/VirtualSynthesizerPlayer.h"

#include <memory>

namespace x48061_midi
{
/** Runs a program against the virtual synthesizer for as long as it lives:
    makes a virtual MIDI service with the synthesizer on it, configured from the
    options, and makes that service the active one, so that every port list and
    port opening of the program sees only the synthesizer's ports. With a memory
    file, the memory is loaded from it at the start and saved back when the
    session ends, so that writes persist. With --virtual-play the synthesizer
    plays its notes for as long as the session runs. Ending the session puts the real MIDI
    service back. Made and ended on the message thread, before the ports are
    opened and after they are closed. */
class VirtualSynthesizerSession
{
public:
    /** How hard the keys of --virtual-play are struck. */
    static constexpr int playVelocity = 100;

    /** Starts the session; false with a message when the memory file or the
        log file cannot be used (nothing is started then). A memory file that
        does not exist yet starts from initial memory and is created at the end. */
    bool start (const VirtualSynthesizerOptions& options, juce::String& error);

    /** Saves the memory back to the memory file, if any; false with a message
        when that fails. Once called, the end of the session does not save
        (or report) again. */
    bool saveMemory (juce::String& error);

    ~VirtualSynthesizerSession();

    bool isRunning() const noexcept { return synthesizer != nullptr; }
    VirtualSynthesizer& getSynthesizer() { return *synthesizer; }
    const std::shared_ptr<midi::VirtualMidiService>& getService() const noexcept { return service; }

private:
    std::shared_ptr<midi::VirtualMidiService> service;
    std::unique_ptr<VirtualSynthesizer> synthesizer;
    std::unique_ptr<VirtualSynthesizerPlayer> player;
    juce::File memoryFile;
    bool memorySaved = false;
};
} // namespace x48061_midi
