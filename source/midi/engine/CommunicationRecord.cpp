/*
 * Builds the user's sentences about exchanged records from localised patterns. Parts are finished
 * first and then inserted into larger patterns: numbers into a record or group name, names into a
 * list, the list into the sentence. Word order and separators therefore stay with the texts.
 * Record numbers are kept from 0 and raised by one where they are turned into text.
 */
#include "midi/engine/CommunicationRecord.h"

#include "data/text/CBWXResource.h"
#include "midi/engine/MidiCommunicationResult.h"

namespace x48061_midi
{
namespace
{
// Fills the placeholders by position: arguments[0] replaces %1, arguments[1] replaces %2.
juce::String text (const char* key, const juce::StringArray& arguments = {})
{
    auto result = CBWXResource::getInstance().getText (key);

    // From the last, so that %1 does not take the front of %10.
    for (int i = arguments.size(); i > 0; --i)
        result = result.replace ("%" + juce::String (i), arguments[i - 1]);

    return result;
}

const char* nameKey (CommunicationRecord::Kind kind, bool several)
{
    switch (kind)
    {
        case CommunicationRecord::Kind::program: return several ? "CommunicationRecordPrograms" : "CommunicationRecordProgram";
        case CommunicationRecord::Kind::scale:   return several ? "CommunicationRecordScales" : "CommunicationRecordScale";
        case CommunicationRecord::Kind::octave:  return several ? "CommunicationRecordOctaves" : "CommunicationRecordOctave";
    }

    // Each kind returns above, so this is reached only by a value outside the enumeration.
    return "";
}

/** "1 to 4, 7, 8": runs of three or more consecutive numbers as ranges,
    counted from 1. */
juce::String describeNumbers (const std::vector<int>& numbers)
{
    juce::StringArray parts;

    for (size_t i = 0; i < numbers.size();)
    {
        auto last = i;

        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
            ++last;

        // For 0, 1, 2, 3, 6, 7 the first run spans indices 0 to 3 and becomes a range; 6 and 7
        // differ by one index and are listed singly as 7 and 8.
        if (last - i >= 2)
        {
            parts.add (text ("CommunicationRecordRange", { juce::String (numbers[i] + 1), juce::String (numbers[last] + 1) }));
        }
        else
        {
            for (auto k = i; k <= last; ++k)
                parts.add (juce::String (numbers[k] + 1));
        }

        // last is at least i, so the loop moves on even when a repeated or smaller number ends the
        // run at once.
        i = last + 1;
    }

    return parts.joinIntoString (text ("CommunicationRecordListSeparator"));
}
} // namespace

juce::String CommunicationRecord::getName() const
{
    return text (nameKey (kind, false), { juce::String (number + 1) });
}

juce::String CommunicationRecord::describeFailure (int code) const
{
    using Result = midi::MidiCommunicationResult;

    switch (code)
    {
        case Result::timeout:             return text ("CommunicationRecordNoAnswer", { getName() });
        case Result::receiveNakOnReceive:
        case Result::receiveNakOnWrite:   return text ("CommunicationRecordRefused", { getName() });
        case Result::messageBroken:       return text ("CommunicationRecordBroken", { getName() });
        // Any other code gets the general sentence.
        default:                          return text ("CommunicationRecordNotExchanged", { getName() });
    }
}

juce::String CommunicationRecord::describeRetry (int code, int attempt, int attempts) const
{
    using Result = midi::MidiCommunicationResult;

    // The reason is a text of its own, inserted into the status line; codes other than these two
    // read as a refusal. The attempt numbers already count from 1 and go in unchanged.
    const auto* reasonKey = code == Result::timeout ? "CommunicationRecordRetryNoAnswer"
                            : code == Result::messageBroken ? "CommunicationRecordRetryBroken"
                                                            : "CommunicationRecordRetryRefused";
    return text ("CommunicationRecordRetry", { getName(), text (reasonKey), juce::String (attempt), juce::String (attempts) });
}

juce::String CommunicationRecord::describeWritten (const std::vector<CommunicationRecord>& written)
{
    // Also guarantees at least one group below, where the last one is taken by index.
    if (written.empty())
        return text ("CommunicationRecordNothingWritten");

    // One group per kind, in the order written: "Programs 1 to 100 and User Scale 1".
    juce::StringArray groups;

    for (size_t i = 0; i < written.size();)
    {
        std::vector<int> numbers;
        auto end = i;

        // The first test compares the record with itself, so a group has at least one number. Only
        // neighbours are joined: program, scale, program gives three groups.
        for (; end < written.size() && written[end].kind == written[i].kind; ++end)
            numbers.push_back (written[end].number);

        groups.add (text (nameKey (written[i].kind, numbers.size() > 1), { describeNumbers (numbers) }));
        i = end;
    }

    auto list = groups[groups.size() - 1];

    if (groups.size() > 1)
    {
        // The last group is joined by a pattern of its own: of A, B and C, the first two are
        // joined by the separator and C becomes the second argument.
        groups.remove (groups.size() - 1);
        list = text ("CommunicationRecordListLast", { groups.joinIntoString (text ("CommunicationRecordListSeparator")), list });
    }

    // Chosen by the number of records, not groups: one program and one scale take the plural
    // sentence although both names are singular.
    return text (written.size() > 1 ? "CommunicationRecordWrittenSeveral" : "CommunicationRecordWrittenOne", { list });
}

juce::String CommunicationRecord::describeLibraryUnchanged()
{
    return text ("CommunicationRecordLibraryUnchanged");
}
} // namespace x48061_midi
