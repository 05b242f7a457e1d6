/*
 * Carries MIDI between two file descriptors and the synthesizer's ports. run reads on the caller's
 * thread and feeds the splitter, which sends whole messages on, while handleIncomingBytes writes
 * the synthesizer's bytes out as they come. A failed write there sets a flag and wakes run through
 * a pipe, so that run can end.
 */
#include "midi/virtualsynth/RawMidiBridge.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace x48061_midi
{
namespace
{
constexpr uint8_t timingClock = 0xF8;
} // namespace

RawMidiBridge::RawMidiBridge (midi::VirtualMidiService& service, int synthInput, int synthOutput, int readFd,
                              int writeFd, int clockEverySysExBytes)
    : readDescriptor (readFd), writeDescriptor (writeFd), clockEvery (clockEverySysExBytes),
      splitter ([this] (std::span<const uint8_t> message) { toSynthesizer->send (message); })
{
    // Without the pipe neither port is opened, so isReady returns false.
    if (::pipe2 (wakePipe, O_CLOEXEC) != 0)
        return;

    toSynthesizer = service.openOutput (synthOutput);
    auto input = service.openInput (synthInput, *this);

    // The handle is kept only once it has started, so isReady also covers a failed start.
    if (input != nullptr && input->start())
        fromSynthesizer = std::move (input);
}

RawMidiBridge::~RawMidiBridge()
{
    // No byte reaches this object once its input handle is stopped and gone.
    if (fromSynthesizer != nullptr)
        fromSynthesizer->stop();

    fromSynthesizer.reset();
    toSynthesizer.reset();

    for (const auto descriptor : wakePipe)
        if (descriptor >= 0)
            ::close (descriptor);
}

RawMidiBridge::End RawMidiBridge::run (int stopDescriptor)
{
    std::vector<uint8_t> buffer (4096);

    for (;;)
    {
        pollfd descriptors[] { { readDescriptor, POLLIN, 0 }, { stopDescriptor, POLLIN, 0 }, { wakePipe[0], POLLIN, 0 } };

        if (::poll (descriptors, 3, -1) < 0)
        {
            if (errno == EINTR)
                continue;

            return End::deviceClosed;
        }

        // Tested first, so a stop request wins over waiting data. Any event counts, since poll
        // also reports hang-ups and errors that were not asked for.
        if (descriptors[1].revents != 0)
            return End::stopped;

        if (descriptors[2].revents != 0 || writeFailed)
            return End::deviceClosed;

        if (descriptors[0].revents == 0)
            continue;

        const auto count = ::read (readDescriptor, buffer.data(), buffer.size());

        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;

        // Zero is the end of the file, a negative count an error other than the two retried above.
        if (count <= 0)
            return End::deviceClosed;

        splitter.feed (std::span (buffer).first ((size_t) count));
    }
}

void RawMidiBridge::handleIncomingBytes (std::span<const uint8_t> bytes)
{
    if (clockEvery <= 0)
    {
        if (! writeAll (bytes))
            reportWriteFailure();

        return;
    }

    std::vector<uint8_t> paced;
    // Room for the bytes and the clocks among them: 10 bytes with a clock after every 4 need at
    // most 10 + 2 + 1.
    paced.reserve (bytes.size() + bytes.size() / (size_t) clockEvery + 1);

    for (const auto byte : bytes)
    {
        if (byte == 0xF0)
        {
            sendingSysEx = true;
            sysExBytesSinceClock = 0;
        }

        paced.push_back (byte);

        // F7 or another status below F8 ends the message before the count, so no clock follows its
        // last byte. Real-time bytes leave it open and are counted.
        if (byte == 0xF7 || (byte >= 0x80 && byte < timingClock && byte != 0xF0))
            sendingSysEx = false;

        // F0 counts as the first byte: with clockEvery 3, F0 42 30 is followed by F8. The count
        // lives in the object, so it runs on when a message arrives in several pieces.
        if (sendingSysEx && ++sysExBytesSinceClock == clockEvery)
        {
            paced.push_back (timingClock);
            sysExBytesSinceClock = 0;
        }
    }

    if (! writeAll (paced))
        reportWriteFailure();
}

bool RawMidiBridge::writeAll (std::span<const uint8_t> bytes)
{
    while (! bytes.empty())
    {
        const auto written = ::write (writeDescriptor, bytes.data(), bytes.size());

        if (written < 0 && errno == EINTR)
            continue;

        if (written <= 0)
            return false;

        // write may take fewer bytes than offered; the loop goes on with the rest.
        bytes = bytes.subspan ((size_t) written);
    }

    return true;
}

void RawMidiBridge::reportWriteFailure()
{
    // Only the first failure writes to the pipe; one unread byte is enough to keep it readable.
    if (writeFailed.exchange (true))
        return;

    const uint8_t wake = 1;
    [[maybe_unused]] const auto ignored = ::write (wakePipe[1], &wake, 1);
}
} // namespace x48061_midi
