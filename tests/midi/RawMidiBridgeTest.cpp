/*
 * Tests the byte stream splitter by itself and then the bridge between a raw MIDI device and the
 * virtual synthesizer. Pipes take the place of the device: a request written to toDevice is read
 * on the bridge's thread, answered by the synthesizer and written to fromDevice, where the test
 * reads it. The bridge ends on a byte in the stop pipe or when the device fails, and its result
 * may be read only after the thread has been joined.
 */
#include "midi/sysex/DeviceIdentifiers.h"
#include "midi/sysex/MidiMessageAnalyzer.h"
#include "midi/sysex/SysExGenerator.h"
#include "midi/virtualsynth/MidiByteStreamSplitter.h"
#include "midi/virtualsynth/RawMidiBridge.h"
#include "midi/virtualsynth/SynthReplyGenerator.h"
#include "midi/virtualsynth/VirtualSynthesizer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

using x48061_midi::AnalyzedInformation;
using x48061_midi::MidiByteStreamSplitter;
using x48061_midi::RawMidiBridge;
using x48061_midi::VirtualSynthesizer;
using Bytes = std::vector<uint8_t>;

TEST (MidiByteStreamSplitterTest, CutsAStreamIntoWholeMessages)
{
    struct Case
    {
        const char* what;
        std::vector<Bytes> pieces; // fed one after another
        std::vector<Bytes> messages;
    };

    // Real-time bytes come out at once, ahead of the SysEx they interrupt. In the running status
    // case 0x90 is put back before 0x3E and again before 0x40, whose velocity arrives only in the
    // next piece. After F0 F7 the stored status is gone, so the trailing 0x3C, 0x00 yields
    // nothing.
    const Case cases[] = {
        { "SysEx across pieces", { { 0xF0, 0x42 }, { 0x30, 0x01 }, { 0xF7 } }, { { 0xF0, 0x42, 0x30, 0x01, 0xF7 } } },
        { "real-time bytes inside SysEx", { { 0xF0, 0x42, 0xF8, 0x30, 0xFE, 0xF7 } },
          { { 0xF8 }, { 0xFE }, { 0xF0, 0x42, 0x30, 0xF7 } } },
        { "running status", { { 0x90, 0x3C, 0x64, 0x3E, 0x64 }, { 0x40 }, { 0x00 } },
          { { 0x90, 0x3C, 0x64 }, { 0x90, 0x3E, 0x64 }, { 0x90, 0x40, 0x00 } } },
        { "two-byte messages", { { 0xC1, 0x05, 0x06, 0xF3, 0x02 } }, { { 0xC1, 0x05 }, { 0xC1, 0x06 }, { 0xF3, 0x02 } } },
        { "a status byte ends an unfinished SysEx", { { 0xF0, 0x42, 0x30, 0x80, 0x3C, 0x00 } }, { { 0x80, 0x3C, 0x00 } } },
        { "data without a status", { { 0x01, 0x02, 0xF0, 0x7E, 0xF7 } }, { { 0xF0, 0x7E, 0xF7 } } },
        { "SysEx clears the running status", { { 0x90, 0x3C, 0x64, 0xF0, 0xF7, 0x3C, 0x00 } },
          { { 0x90, 0x3C, 0x64 }, { 0xF0, 0xF7 } } },
    };

    for (const auto& c : cases)
    {
        std::vector<Bytes> messages;
        // A new splitter for each case, so no running status or half a SysEx is carried over.
        MidiByteStreamSplitter splitter ([&] (std::span<const uint8_t> message) { messages.emplace_back (message.begin(), message.end()); });

        for (const auto& piece : c.pieces)
            splitter.feed (piece);

        EXPECT_EQ (messages, c.messages) << c.what;
    }
}

namespace
{
/** Both ends of a pipe, closed at the end. */
struct Pipe
{
    Pipe() { EXPECT_EQ (::pipe2 (ends, O_CLOEXEC), 0); }
    ~Pipe()
    {
        closeWriteEnd();
        ::close (ends[0]);
    }
    // Sets the end to -1 so that a second call, such as the destructor's, does nothing; closing
    // the old number again could hit a descriptor opened since.
    void closeWriteEnd()
    {
        if (ends[1] >= 0)
            ::close (ends[1]);

        ends[1] = -1;
    }
    int readEnd() const { return ends[0]; }
    int writeEnd() const { return ends[1]; }

    int ends[2] { -1, -1 };
};

/** The synthesizer behind a bridge whose device is a pair of pipes: what the
    test writes to toDevice is what a program sent to the port, what comes out
    of fromDevice is what the synthesizer answered. The bridge runs on a thread
    of its own until the test stops it or closes the device. */
class RawMidiBridgeTest : public ::testing::Test
{
protected:
    void SetUp() override { midi::DeviceIdentifiers::setProductId (0x0144); }
    // The thread must be joined before the members go, since destroying a joinable std::thread
    // ends the program. The product id is global and is reset only once the bridge no longer runs.
    void TearDown() override
    {
        stopBridge();
        midi::DeviceIdentifiers::setProductId (midi::DeviceIdentifiers::unset);
    }

    // A negative writeDescriptor selects the fromDevice pipe. If the bridge is not ready, the
    // ASSERT returns before a thread is started.
    void startBridge (int clockEvery = 0, int writeDescriptor = -1)
    {
        bridge = std::make_unique<RawMidiBridge> (*service, synth.getInputPortIndex(), synth.getOutputPortIndex(),
                                                  toDevice.readEnd(),
                                                  writeDescriptor >= 0 ? writeDescriptor : fromDevice.writeEnd(), clockEvery);
        ASSERT_TRUE (bridge->isReady());
        runner = std::thread ([this] { end = bridge->run (stop.readEnd()); });
    }

    void stopBridge()
    {
        if (! runner.joinable())
            return;

        const uint8_t byte = 1;
        EXPECT_EQ (::write (stop.writeEnd(), &byte, 1), 1);
        runner.join();
    }

    void send (const Bytes& bytes) { ASSERT_EQ (::write (toDevice.writeEnd(), bytes.data(), bytes.size()), (ssize_t) bytes.size()); }

    /** Reads from the device until `count` bytes came or nothing more comes
        for two seconds. */
    Bytes receive (size_t count)
    {
        Bytes bytes;
        uint8_t buffer[1024];
        pollfd readable { fromDevice.readEnd(), POLLIN, 0 };

        while (bytes.size() < count && ::poll (&readable, 1, 2000) == 1)
        {
            // Asks for no more than is still wanted, so surplus bytes stay in the pipe. On a
            // timeout the bytes so far are returned, and the caller's comparison shows the gap.
            const auto got = ::read (fromDevice.readEnd(), buffer, std::min (sizeof (buffer), count - bytes.size()));

            if (got <= 0)
                break;

            bytes.insert (bytes.end(), buffer, buffer + got);
        }

        return bytes;
    }

    std::shared_ptr<midi::VirtualMidiService> service = std::make_shared<midi::VirtualMidiService>();
    VirtualSynthesizer synth { service };
    x48061_midi::SysExGenerator generator { 0, VirtualSynthesizer::productId, -1 };
    Pipe toDevice, fromDevice, stop;
    std::unique_ptr<RawMidiBridge> bridge;
    std::thread runner;
    RawMidiBridge::End end = RawMidiBridge::End::deviceClosed;
};
} // namespace

TEST_F (RawMidiBridgeTest, AnswersRequestsReadFromTheDeviceOnTheDevice)
{
    auto library = std::make_unique<x48061_data::LibraryData>();
    library->getProgram (12).setName ("Through Pipe");
    // Loaded before the bridge thread starts, so nothing else uses the synthesizer yet.
    synth.loadMemory (*library);
    const auto expected = generator.createProgramDataDump (12, library->getProgram (12));
    startBridge();

    // The request comes in pieces, with a real-time byte in its middle.
    auto request = generator.createProgramDataDumpRequest (12);
    request.insert (request.begin() + 3, 0xF8);
    send (Bytes (request.begin(), request.begin() + 4));
    send (Bytes (request.begin() + 4, request.end()));

    EXPECT_EQ (receive (expected.size()), expected);

    stopBridge();
    EXPECT_EQ (end, RawMidiBridge::End::stopped);
}

TEST_F (RawMidiBridgeTest, PutsATimingClockIntoSysExAfterEveryGivenNumberOfBytes)
{
    const auto expected = generator.createProgramDataDump (0, x48061_data::ProgramData());
    startBridge (7);
    send (generator.createProgramDataDumpRequest (0));

    // Not after the closing F7: the message has ended there.
    const auto clocks = (expected.size() - 1) / 7;
    // The dump has 522 bytes: 521 / 7 gives 74 clocks, 596 bytes in all. Taking off 1 matters when
    // the length is a multiple of 7: 525 bytes would get 74 clocks, not 75.
    const auto received = receive (expected.size() + clocks);
    Bytes withoutClock;

    for (size_t i = 0; i < received.size(); ++i)
    {
        // Data bytes inside SysEx are below 0x80, so 0xF8 can only be a clock.
        if (received[i] == 0xF8)
            EXPECT_EQ (withoutClock.size() % 7, 0u) << "clock after byte " << withoutClock.size();
        else
            withoutClock.push_back (received[i]);
    }

    EXPECT_EQ (withoutClock, expected);
    EXPECT_EQ (received.size(), expected.size() + clocks);
}

TEST_F (RawMidiBridgeTest, EndsWhenTheDeviceCloses)
{
    startBridge();
    toDevice.closeWriteEnd();
    // No stop byte is sent: closing the only write end must be enough to make run return, or this
    // join waits forever. TearDown then finds nothing to join.
    runner.join();
    EXPECT_EQ (end, RawMidiBridge::End::deviceClosed);
}

TEST_F (RawMidiBridgeTest, EndsWhenWritingToTheDeviceFails)
{
    // A descriptor that cannot be written, as a device whose driver went away.
    const auto readOnly = ::open ("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE (readOnly, 0);
    startBridge (0, readOnly);
    // The request is needed because the failure shows only when the bridge tries to write an
    // answer.
    send (generator.createDeviceInquiry());
    runner.join();
    EXPECT_EQ (end, RawMidiBridge::End::deviceClosed);
    // The bridge was given this descriptor, so it goes before the descriptor is closed.
    bridge.reset();
    ::close (readOnly);
}
