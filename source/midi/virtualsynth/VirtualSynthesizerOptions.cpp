/*
 * Reads the virtual synthesizer's command-line options into one settings object. The parser picks
 * its own tokens out of the argument list by their prefix, splits each into name and value, and
 * checks the value before moving on to the next token. The first invalid option stops the reading
 * with an error text, while settings from earlier tokens stay in place. The values are merely
 * stored here for the getters; no file is opened and no synthesizer is started.
 */
#include "midi/virtualsynth/VirtualSynthesizerOptions.h"

#include <optional>

namespace x48061_midi
{
namespace
{
const juce::String prefix = "--virtual";

// Nothing for text that is not plain digits or lies outside the range, both ends included. The
// limit of nine digits keeps the conversion from overflowing before the range is checked.
std::optional<int> parseNumberInRange (const juce::String& text, int lowest, int highest)
{
    if (text.isEmpty() || text.length() > 9 || ! text.containsOnly ("0123456789"))
        return std::nullopt;

    const auto value = text.getIntValue();
    return value >= lowest && value <= highest ? std::optional<int> (value) : std::nullopt;
}

// A relative path counts from the working directory; an absolute path is taken as it stands.
juce::File fileFromArgument (const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}
} // namespace

juce::StringArray VirtualSynthesizerOptions::getHelpLines()
{
    return { "  --virtual[=FILE]             use the virtual synthesizer, its memory kept in FILE",
             "  --virtual-channel=N          its global MIDI channel, 0 to 15",
             "  --virtual-latency=MS         its delay before every answer",
             "  --virtual-baud=N             its MIDI wire speed, e.g. 31250",
             "  --virtual-log=FILE           a log of every message it receives and sends",
             "  --virtual-fault=KIND:TARGET[:COUNT]  a fault to inject",
             "  --virtual-play=N[,N...]      it plays these MIDI notes (0 to 127) in a loop" };
}

// The character after the prefix decides: --virtual-foo is claimed and later reported as an error,
// while --virtualfoo is left to other command-line processing.
bool VirtualSynthesizerOptions::isVirtualSynthesizerOption (const juce::String& token)
{
    return token == prefix || token.startsWith (prefix + "=") || token.startsWith (prefix + "-");
}

// Clears the error but not the settings, so a second call on the same object adds its faults to
// those already read.
bool VirtualSynthesizerOptions::parse (const juce::StringArray& arguments)
{
    error.clear();

    for (const auto& token : arguments)
        if (isVirtualSynthesizerOption (token) && ! parseOption (token))
            return false;

    return true;
}

// Returns false so that a caller can record the message and leave in one statement.
bool VirtualSynthesizerOptions::fail (const juce::String& message)
{
    error = message;
    return false;
}

bool VirtualSynthesizerOptions::parseOption (const juce::String& token)
{
    // Set before the value is checked, so it is true after an invalid option as well; the result
    // of parse tells whether the settings can be used.
    enabled = true;

    if (token == prefix)
        return true;

    // Splits at the first equals sign, so a value may contain more of them: --virtual-log=a=b.txt
    // gives the name --virtual-log and the value a=b.txt.
    const auto name = token.upToFirstOccurrenceOf ("=", false, false);
    const auto value = token.fromFirstOccurrenceOf ("=", false, false);
    const auto hasValue = token.contains ("=");

    if (! hasValue || value.isEmpty())
        return fail ("The option " + name + " needs a value: " + name + "=...");

    if (name == prefix)
    {
        memoryFile = fileFromArgument (value);

        // A file that does not exist yet passes this check; an existing folder is refused.
        if (memoryFile.isDirectory())
            return fail ("--virtual=FILE: \"" + value + "\" is a folder, not a library file.");

        return true;
    }

    if (name == "--virtual-channel")
    {
        // The channel as the messages carry it, 0 to 15, as the identity reply reports it.
        const auto number = parseNumberInRange (value, 0, 15);

        if (! number.has_value())
            return fail ("--virtual-channel: \"" + value + "\" is not a MIDI channel from 0 to 15.");

        channel = *number;
        return true;
    }

    if (name == "--virtual-latency")
    {
        const auto number = parseNumberInRange (value, 0, 60000);

        if (! number.has_value())
            return fail ("--virtual-latency: \"" + value + "\" is not a number of milliseconds from 0 to 60000.");

        latencyMs = *number;
        return true;
    }

    if (name == "--virtual-baud")
    {
        // The lower limit keeps 0 out, which stands for no limit and is reached by leaving the
        // option out.
        const auto number = parseNumberInRange (value, 300, 10000000);

        if (! number.has_value())
            return fail ("--virtual-baud: \"" + value + "\" is not a baud rate from 300 to 10000000 (MIDI runs at 31250).");

        baudRate = *number;
        return true;
    }

    if (name == "--virtual-log")
    {
        logFile = fileFromArgument (value);

        if (logFile.isDirectory())
            return fail ("--virtual-log: \"" + value + "\" is a folder, not a file.");

        return true;
    }

    if (name == "--virtual-fault")
    {
        // The reason already quotes the fault text and lists the accepted forms, so the message
        // below adds just the option name and a full stop.
        juce::String reason;
        const auto fault = VirtualSynthesizerFault::fromText (value, reason);

        if (! fault.has_value())
            return fail ("--virtual-fault: " + reason + ".");

        // Faults add up in the order given, unlike the single-value options, where a later one
        // replaces an earlier one.
        faults.push_back (*fault);
        return true;
    }

    if (name == "--virtual-play")
        return parsePlayNotes (value);

    return fail ("Unknown option " + name + " (the virtual synthesizer knows --virtual, --virtual=FILE, "
                 "--virtual-channel, --virtual-latency, --virtual-baud, --virtual-log, --virtual-fault "
                 "and --virtual-play).");
}

// Order and repeated notes are kept. Spaces around a number are trimmed, but an empty item, as in
// 60,,64, is an error.
bool VirtualSynthesizerOptions::parsePlayNotes (const juce::String& value)
{
    // Given twice, the later list is the one played.
    std::vector<int> notes;

    for (const auto& item : juce::StringArray::fromTokens (value, ",", {}))
    {
        const auto note = parseNumberInRange (item.trim(), 0, 127);

        if (! note.has_value())
            return fail ("--virtual-play: \"" + item + "\" is not a MIDI note number from 0 to 127 "
                         "(give them separated by commas: --virtual-play=60,64,67).");

        notes.push_back (*note);
    }

    // Stored after the whole list has been read, so an invalid item leaves the previous list
    // unchanged.
    playNotes = std::move (notes);
    return true;
}
} // namespace x48061_midi
