/*
 * Turns a traffic event into the texts of one monitor row. make fills the fields, using
 * formatBytes for the hexadecimal and MidiMessageDescription for the wording, and toLogLine joins
 * them for the log file.
 */
#include "midi/sysex/MidiTrafficLine.h"

#include "midi/sysex/MidiMessageDescription.h"

namespace x48061_midi
{
namespace
{
juce::String hex (std::span<const uint8_t> bytes)
{
    juce::String text;
    // Two digits and a space for each byte, so the text need not grow while it is built.
    text.preallocateBytes (bytes.size() * 3);

    for (const auto byte : bytes)
    {
        if (text.isNotEmpty())
            text << ' ';

        text << juce::String::toHexString ((int) byte).paddedLeft ('0', 2).toUpperCase();
    }

    return text;
}
} // namespace

MidiTrafficLine MidiTrafficLine::make (const midi::MidiTrafficEvent& event)
{
    const auto received = event.direction == midi::MidiTrafficEvent::Direction::received;

    return { event.time.formatted ("%H:%M:%S.") + juce::String (event.time.getMilliseconds()).paddedLeft ('0', 3),
             received ? "IN" : "OUT",
             event.port,
             formatBytes (event.bytes),
             MidiMessageDescription::describe (event.bytes) };
}

juce::String MidiTrafficLine::formatBytes (std::span<const uint8_t> bytes)
{
    // Anything longer has at least 17 bytes, more than the 10 + 2 shown, so the two parts neither
    // overlap nor reach outside the message.
    if (bytes.size() <= maxBytesShownWhole)
        return hex (bytes);

    return hex (bytes.first (leadingBytesShown)) + " ... " + hex (bytes.last (trailingBytesShown)) + " ("
           + juce::String ((int) bytes.size()) + " bytes)";
}

juce::String MidiTrafficLine::toLogLine() const
{
    // "IN" is padded to the width of "OUT", which keeps the port column aligned.
    return time + "  " + direction.paddedRight (' ', 3) + "  " + port + "  " + description + "  " + bytes;
}
} // namespace x48061_midi
