// tessarine-virtual-synth: the virtual synthesizer behind a raw MIDI device
// file, so that programs reach it through the operating system's MIDI ports
// (the raw side of a virtual sound card) like the instrument itself.

#include "application/LibraryFileMemoryStore.h"
#include "midi/virtualsynth/RawMidiBridge.h"
#include "midi/virtualsynth/VirtualSynthesizerOptions.h"
#include "midi/virtualsynth/VirtualSynthesizerSession.h"

#include <juce_events/juce_events.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace
{
constexpr int statusStopped = 0;
// Returned not only when the device goes away while running, but also when a device cannot be
// opened, the bridge or signal descriptor is not ready, or the final memory save fails.
constexpr int statusDeviceGone = 1;
constexpr int statusUsage = 2;

const char* const usage =
    "Usage: tessarine-virtual-synth --rawmidi=DEVICE [--rawmidi-out=DEVICE] [--clock-in-sysex=N] [--virtual-... options]\n"
    "  --rawmidi=DEVICE       the raw MIDI device file it listens on and answers on, e.g. /dev/snd/midiC0D0\n"
    "  --rawmidi-out=DEVICE   answer on this device instead (a cross-wired interface)\n"
    "  --clock-in-sysex=N     put a timing clock byte into its SysEx messages after every N bytes\n"
    "  --virtual=FILE and the other --virtual-... options of patchbook set its memory, faults and latency.\n"
    "Runs until SIGINT or SIGTERM (exit 0, memory saved) or until the device goes away (exit 1);\n"
    "exit 2: a wrong option or a memory or log file it cannot use.\n";

// For mistakes in the arguments: the usage text follows the message. Later failures print their
// own single line, since the usage would not help there.
int fail (const juce::String& message)
{
    std::fprintf (stderr, "tessarine-virtual-synth: %s\n%s", message.toRawUTF8(), usage);
    return statusUsage;
}

/** A file descriptor closed at the end of its scope. */
struct Descriptor
{
    // A negative value is allowed and means that nothing is open; the destructor then closes
    // nothing, and callers test value themselves.
    explicit Descriptor (int opened) : value (opened) {}
    ~Descriptor()
    {
        if (value >= 0)
            ::close (value);
    }
    // A copy would close the same descriptor number a second time, possibly after the system has
    // given it to another file.
    Descriptor (const Descriptor&) = delete;
    Descriptor& operator= (const Descriptor&) = delete;

    const int value;
};

int run (const juce::StringArray& arguments)
{
    juce::String inputDevice, outputDevice;
    int clockEvery = 0;

    // Tested before the other arguments, so --help works even beside wrong or missing ones.
    if (arguments.contains ("--help"))
    {
        std::printf ("%s", usage);
        return statusStopped;
    }

    for (const auto& argument : arguments)
    {
        // Only the first "=" separates name and value, so a device path may itself contain "=".
        const auto value = argument.fromFirstOccurrenceOf ("=", false, false);

        // The "=" is part of each prefix, which keeps "--rawmidi=" from matching "--rawmidi-out=".
        // When an option is repeated, the last value wins.
        if (argument.startsWith ("--rawmidi="))
            inputDevice = value;
        else if (argument.startsWith ("--rawmidi-out="))
            outputDevice = value;
        else if (argument.startsWith ("--clock-in-sysex="))
        {
            clockEvery = value.getIntValue();

            // Both tests are needed: "12x" converts to 12 and is caught by the digit test, while
            // an empty value passes the digit test but converts to 0 and is caught by the range.
            if (! value.containsOnly ("0123456789") || clockEvery < 1 || clockEvery > 100000)
                return fail ("--clock-in-sysex: \"" + value + "\" is not a number of bytes from 1 to 100000.");
        }
        else if (! x48061_midi::VirtualSynthesizerOptions::isVirtualSynthesizerOption (argument))
            return fail ("unknown argument \"" + argument + "\".");
    }

    if (inputDevice.isEmpty())
        return fail ("--rawmidi=DEVICE is missing.");

    x48061_midi::VirtualSynthesizerOptions options;

    // The loop above only recognised the virtual synthesizer options by name; their values are
    // checked here, before any device is opened.
    if (! options.parse (arguments))
        return fail (options.getError());

    // One descriptor when both directions use the same device: a raw MIDI
    // device may refuse a second opening.
    const auto sameDevice = outputDevice.isEmpty() || outputDevice == inputDevice;
    // With one device this descriptor carries both directions and needs O_RDWR; with two it only
    // reads, and the second one only writes.
    const Descriptor input (::open (inputDevice.toRawUTF8(), (sameDevice ? O_RDWR : O_RDONLY) | O_CLOEXEC));
    const Descriptor output (sameDevice ? -1 : ::open (outputDevice.toRawUTF8(), O_WRONLY | O_CLOEXEC));

    // With a single device, output is deliberately -1, so its value counts as a failure only when
    // a separate device was named.
    if (input.value < 0 || (! sameDevice && output.value < 0))
    {
        std::fprintf (stderr, "tessarine-virtual-synth: cannot open \"%s\".\n",
                      (input.value < 0 ? inputDevice : outputDevice).toRawUTF8());
        return statusDeviceGone;
    }

    // Signals are taken from a descriptor, so that the bridge's wait ends on them.
    sigset_t stopSignals;
    sigemptyset (&stopSignals);
    sigaddset (&stopSignals, SIGINT);
    sigaddset (&stopSignals, SIGTERM);
    // Works only because main has blocked both signals: unblocked, they would take their default
    // action and end the process before the memory is saved.
    const Descriptor stop (::signalfd (-1, &stopSignals, SFD_CLOEXEC));

    juce::String error;
    // Declared after the descriptors and before the bridge, so at the end of the scope the bridge
    // is destroyed first, then the session it refers to, and the devices are closed last.
    x48061_midi::VirtualSynthesizerSession session;

    if (! session.start (options, error))
    {
        std::fprintf (stderr, "tessarine-virtual-synth: %s\n", error.toRawUTF8());
        return statusUsage;
    }

    auto& synthesizer = session.getSynthesizer();
    x48061_midi::RawMidiBridge bridge (*session.getService(), synthesizer.getInputPortIndex(),
                                       synthesizer.getOutputPortIndex(), input.value,
                                       sameDevice ? input.value : output.value, clockEvery);

    if (! bridge.isReady() || stop.value < 0)
    {
        std::fprintf (stderr, "tessarine-virtual-synth: cannot attach the synthesizer to the device.\n");
        return statusDeviceGone;
    }

    // Tells a waiting program that the devices are open and the bridge is attached. The flush
    // matters when standard output is a pipe, where the line would otherwise stay in the buffer.
    std::printf ("ready\n");
    std::fflush (stdout);

    if (bridge.run (stop.value) != x48061_midi::RawMidiBridge::End::stopped)
    {
        std::fprintf (stderr, "tessarine-virtual-synth: the MIDI device is gone.\n");
        return statusDeviceGone;
    }

    // Reached only after a stop signal. A failed save changes the status to 1, so status 0 means
    // that this save succeeded.
    if (! session.saveMemory (error))
    {
        std::fprintf (stderr, "tessarine-virtual-synth: %s\n", error.toRawUTF8());
        return statusDeviceGone;
    }

    return statusStopped;
}
} // namespace

int main (int argc, char* argv[])
{
    // Blocked before any thread starts, so that every thread leaves them to
    // the signal descriptor.
    sigset_t stopSignals;
    sigemptyset (&stopSignals);
    sigaddset (&stopSignals, SIGINT);
    sigaddset (&stopSignals, SIGTERM);
    pthread_sigmask (SIG_BLOCK, &stopSignals, nullptr);

    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    x48061_midi::VirtualSynthesizerMemoryStore::setActive (std::make_unique<x48061_application::LibraryFileMemoryStore>());

    juce::StringArray arguments;

    // Starts at 1 to leave out the program name. The arguments are decoded as UTF-8 because device
    // paths are turned back into UTF-8 when they are opened.
    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    const auto status = run (arguments);

    // By now run has returned, so its bridge and session are already destroyed when the shared
    // objects go. The memory store is released after them.
    juce::DeletedAtShutdown::deleteAll();
    x48061_midi::VirtualSynthesizerMemoryStore::setActive (nullptr);
    return status;
}
