/*
 * Turns one user-typed fault text into a fault value, or into nothing plus an error sentence. The
 * text is split at colons and read from left to right: kind, target, a slot number where the
 * target needs one, then an optional count. The first part that does not fit ends the reading, and
 * a part left over at the end is an error too.
 */
#include "midi/virtualsynth/VirtualSynthesizerFault.h"

namespace x48061_midi
{
namespace
{
// Takes plain digits alone, so a sign, a space or an empty part gives nothing. Nine digits at most
// keep the value within a 32-bit int.
std::optional<int> parseWholeNumber (const juce::String& text)
{
    if (text.isEmpty() || text.length() > 9 || ! text.containsOnly ("0123456789"))
        return std::nullopt;

    return text.getIntValue();
}
} // namespace

std::optional<VirtualSynthesizerFault> VirtualSynthesizerFault::fromText (const juce::String& text, juce::String& error)
{
    auto parts = juce::StringArray::fromTokens (text, ":", "");
    VirtualSynthesizerFault fault;

    // Sets the error and returns the empty result in one step. On success the error keeps its old
    // text, so callers must test the result instead.
    const auto fail = [&] (const juce::String& reason)
    {
        error = "invalid fault \"" + text + "\": " + reason
                + " (expected KIND:TARGET[:COUNT], KIND nak, silent, broken, late, unrequested or echo, TARGET "
                  "identity, search, program:1-100, scale:1-6, octave:1-6, current, all or any)";
        return std::nullopt;
    };

    if (parts.size() < 2)
        return fail ("missing target");

    if (parts[0] == "nak")
        fault.kind = Kind::nak;
    else if (parts[0] == "silent")
        fault.kind = Kind::silent;
    else if (parts[0] == "broken")
        fault.kind = Kind::broken;
    else if (parts[0] == "late")
        fault.kind = Kind::late;
    else if (parts[0] == "unrequested")
        fault.kind = Kind::unrequested;
    else if (parts[0] == "echo")
        fault.kind = Kind::echo;
    else
        return fail ("unknown kind \"" + parts[0] + "\"");

    // Index of the next unread part. A slot number moves it on, so nak:program:12:2 gives slot 11
    // and count 2, while silent:search:3 has its count at index 2.
    int next = 2;
    const auto readSlot = [&] (int highest) -> bool
    {
        if (parts.size() <= next)
            return false;

        const auto number = parseWholeNumber (parts[next++]);

        if (! number.has_value() || *number < 1 || *number > highest)
            return false;

        fault.slot = *number - 1;
        return true;
    };

    if (parts[1] == "identity")
        fault.target = Target::identity;
    else if (parts[1] == "search")
        fault.target = Target::search;
    else if (parts[1] == "current")
        fault.target = Target::current;
    else if (parts[1] == "all")
        fault.target = Target::all;
    else if (parts[1] == "any")
        fault.target = Target::any;
    else if (parts[1] == "program")
    {
        fault.target = Target::program;

        if (! readSlot (100))
            return fail ("program needs a number from 1 to 100");
    }
    else if (parts[1] == "scale" || parts[1] == "octave")
    {
        fault.target = parts[1] == "scale" ? Target::scale : Target::octave;

        if (! readSlot (6))
            return fail (parts[1] + " needs a number from 1 to 6");
    }
    else
        return fail ("unknown target \"" + parts[1] + "\"");

    // Without a count the fault keeps its default, always. Zero is refused, and -1 cannot be typed
    // because of its sign.
    if (parts.size() > next)
    {
        const auto count = parseWholeNumber (parts[next++]);

        if (! count.has_value() || *count < 1)
            return fail ("the count must be a positive number");

        fault.count = *count;
    }

    if (parts.size() > next)
        return fail ("too many parts");

    return fault;
}
} // namespace x48061_midi
