#pragma once

#include "data/library/LibraryData.h"
#include "midi/sysex/DeviceIdentifiers.h"
#include "midi/port/VirtualMidiService.h"
#include "midi/virtualsynth/VirtualSynthesizerFault.h"
#include "midi/virtualsynth/VirtualSynthesizerLog.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace x48061_midi
{
class SysExGenerator;
class SynthReplyGenerator;

/** An emulated tessarine behind a pair of virtual MIDI ports: it answers the
    identity request and the device search, sends its programs, scales and
    octaves when asked, takes dumps into its memory and current (edit buffer)
    program and tunings and acknowledges them, and can play notes. Faults can be
    injected, answers can be delayed, and its output can run at MIDI wire speed.
    Everything it received and sent is logged.

    It only talks on its own global channel, as the instrument does; the
    identity request and the device search carry no channel and are always
    answered. A message is handled on the synthesizer's own thread, after the
    time its bytes take on the wire (at the set baud rate) and the latency. */
class VirtualSynthesizer
{
public:
    static constexpr int productId = midi::DeviceIdentifiers::tessarineModelId;
    static constexpr int midiBaudRate = 31250;

    struct Settings
    {
        int channel = 0;      ///< global MIDI channel, 0 to 15
        int latencyMs = 0;    ///< delay before every answer
        int baudRate = 0;     ///< wire speed in bits per second (10 bits a byte); 0: no limit
        size_t chunkSize = 0; ///< deliver answers in chunks of this size; 0: whole
        juce::String portName = "tessarine (virtual)";
        /** Give the ports the identifiers of the maker's USB-MIDI driver. */
        bool vendorDriverIdentifiers = true;
    };

    VirtualSynthesizer (std::shared_ptr<midi::VirtualMidiService> service, Settings settings);
    explicit VirtualSynthesizer (std::shared_ptr<midi::VirtualMidiService> service);
    ~VirtualSynthesizer();

    /** The application's side of the port pair: the input that receives what
        the synthesizer sends, and the output the synthesizer listens to. */
    int getInputPortIndex() const noexcept { return inputPort; }
    int getOutputPortIndex() const noexcept { return outputPort; }

    void setChannel (int channel);
    int getChannel() const;
    void setLatency (int milliseconds);
    void setBaudRate (int bitsPerSecond);
    void setChunkSize (size_t bytes);

    void addFault (const VirtualSynthesizerFault& fault);
    void clearFaults();

    void loadMemory (const x48061_data::LibraryData& library);
    std::unique_ptr<x48061_data::LibraryData> getMemory() const;
    x48061_data::ProgramData getCurrentProgram() const;
    x48061_data::TuneScaleData getCurrentTuneScale() const;
    x48061_data::TuneOctData getCurrentTuneOct() const;

    /** Sends note-on or note-off on the global channel, after earlier answers. */
    void playNote (int note, int velocity);
    void releaseNote (int note);

    VirtualSynthesizerLog& getLog() noexcept { return log; }

    /** Called with every message the synthesizer receives, on the sender's
        thread, before the synthesizer handles it: lets a caller act at an exact
        moment of an exchange. An empty function removes the observer. */
    using MessageObserver = std::function<void (std::span<const uint8_t>)>;
    void setMessageObserver (MessageObserver observer);

    /** Waits until everything received and queued has been answered. */
    bool waitUntilIdle (int timeoutMs);

private:
    using Clock = std::chrono::steady_clock;

    struct Job
    {
        bool received = false; ///< a message from the application, else bytes to send
        std::vector<uint8_t> bytes;
        Clock::time_point arrival;
    };

    void receive (std::span<const uint8_t> bytes);
    void enqueue (Job job);
    void run();
    bool sleepUntil (Clock::time_point time);
    void handleJob (const Job& job);
    int getLatency() const;
    std::vector<std::vector<uint8_t>> answer (const std::vector<uint8_t>& message);
    std::vector<std::vector<uint8_t>> answerSynthMessage (const std::vector<uint8_t>& message,
                                                          const SysExGenerator& generator,
                                                          const SynthReplyGenerator& replies);
    /** The normal reply, or what the fault makes of it; cutForm is what a
        broken answer is cut from, unrequested makes the dump nobody asked for.
        A late answer is kept in heldBack. */
    std::vector<std::vector<uint8_t>> withFault (std::optional<VirtualSynthesizerFault::Kind> fault,
                                                 std::vector<uint8_t> reply, const std::vector<uint8_t>& cutForm,
                                                 const std::vector<uint8_t>& nak,
                                                 const std::function<std::vector<uint8_t>()>& unrequested);
    std::optional<VirtualSynthesizerFault::Kind> takeFault (VirtualSynthesizerFault::Target target, int slot);
    /** Whether an echo fault applies to this received message (and counts it). */
    bool takeEcho (const std::vector<uint8_t>& message);
    void transmit (const std::vector<uint8_t>& bytes);
    Clock::duration byteTime() const;

    const std::shared_ptr<midi::VirtualMidiService> service;
    int inputPort = -1;
    int outputPort = -1;
    VirtualSynthesizerLog log;

    mutable std::mutex lock; // settings, faults, memory
    Settings settings;
    std::vector<VirtualSynthesizerFault> faults;
    std::shared_ptr<const MessageObserver> observer;
    std::unique_ptr<x48061_data::LibraryData> memory;
    x48061_data::ProgramData currentProgram;
    x48061_data::TuneScaleData currentTuneScale;
    x48061_data::TuneOctData currentTuneOct;
    std::array<uint8_t, 3> version { 1, 0, 0 };

    std::mutex jobLock;
    std::condition_variable jobsChanged;
    std::deque<Job> jobs;
    bool busy = false;
    bool stopping = false;
    Clock::time_point wireFreeAt; // when the incoming wire is free again
    std::vector<std::vector<uint8_t>> heldBack; // late answers; the synthesizer's thread only
    std::thread thread;
};
} // namespace x48061_midi
