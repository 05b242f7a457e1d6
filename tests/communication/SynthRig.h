#pragma once

#include "data/LibraryData.h"
#include "midi/port/VirtualMidiService.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace test
{
/** A tessarine on virtual MIDI ports: it answers the identity request, the
    device search and the dump requests from its memory, takes dumps with Ack,
    and can be told to refuse, stay silent, cut dumps short or answer late.
    It answers on its own thread, as a real instrument answers over the wire.
    The rig installs a virtual MIDI service as the active one and puts the real
    one back when it goes. */
class SynthRig
{
public:
    static constexpr int productId = 0x0144;

    SynthRig();
    ~SynthRig();

    midi::VirtualMidiService& getService() noexcept { return *service; }

    /** Adds a port pair named "<name> IN"/"<name> OUT"; returns the pair's index.
        identifiers: the driver's maker/product ids of the ports (-1 unknown). */
    int addPortPair (const juce::String& name, int manufacturerId = -1, int inputProductId = -1, int outputProductId = -1);
    /** Makes the given pair the one the synthesizer listens and answers on. */
    void attachTo (int pairIndex);
    /** Adds a port pair with nobody behind it. */
    int addSilentPortPair (const juce::String& name);

    // Behaviour of the instrument.
    std::atomic<int> channel { 0 };
    std::atomic<bool> answersIdentity { true };
    std::atomic<bool> answersSearch { true };
    std::atomic<int> identityModelLow { 0x44 };
    std::atomic<int> latencyMs { 0 };
    /** The echo byte the search reply carries instead of the request's (-1: the request's). */
    std::atomic<int> searchEchoOverride { -1 };
    /** Search reply variants: a wrong model field, or a reply one byte short. */
    std::atomic<bool> searchReplyWrongModel { false };
    std::atomic<bool> searchReplyShort { false };

    /** Refuses the next count requests for the program. */
    void refuseProgramRequests (int program, int count);
    /** Stops answering program requests from this program on. */
    void silenceFromProgram (int program);
    /** Answers requests for the program with a dump cut short. */
    void cutProgramDump (int program);
    /** Refuses every dump it is sent (program, scale or octave). */
    std::atomic<bool> refuseDumps { false };
    /** Stops answering scale requests (so a receive waits there). */
    std::atomic<bool> silentOnScales { false };

    x48061_data::LibraryData getMemory() const;
    void setMemory (const x48061_data::LibraryData& library);
    x48061_data::ProgramData getEditProgram() const;

    /** Every message that reached the instrument, in order. */
    std::vector<std::vector<uint8_t>> getReceivedMessages() const;
    int countReceived (uint8_t functionCode) const;
    /** Program numbers of the dump requests, in order. */
    std::vector<int> getRequestedPrograms() const;
    int getNumCurrentProgramDumps() const;
    void clearLog();

    /** Sends bytes from the instrument to the application. */
    void sendToApplication (const std::vector<uint8_t>& bytes, size_t chunkSize = 0);

    /** Called on the instrument's thread with every message it receives. */
    std::function<void (const std::vector<uint8_t>&)> onMessage;

private:
    void responderLoop();
    void respond (const std::vector<uint8_t>& message);
    void answerProgramRequest (int program);

    std::shared_ptr<midi::VirtualMidiService> service;
    int attachedInput = -1;

    mutable std::mutex lock;
    std::condition_variable wake;
    std::deque<std::vector<uint8_t>> incoming;
    bool stopping = false;

    x48061_data::LibraryData memory;
    x48061_data::ProgramData editProgram;
    std::vector<std::vector<uint8_t>> received;
    std::map<int, int> refusals;
    int silentFrom = 1000;
    int cutProgram = -1;

    std::thread responder;
};
} // namespace test
