#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace x48061_midi
{
/** One record that a communication exchanges with the synthesizer (a program,
    a user scale or a user octave), and the sentences that tell the user what
    happened to it: which record failed, which were written, retries under way.
    The texts are localised; safe on the communication thread. */
class CommunicationRecord
{
public:
    enum class Kind
    {
        program,
        scale,
        octave
    };

    /** number: 0-based, as the exchanges count; the texts count from 1. */
    CommunicationRecord (Kind recordKind, int recordNumber) noexcept : kind (recordKind), number (recordNumber) {}

    Kind getKind() const noexcept { return kind; }
    int getNumber() const noexcept { return number; }

    /** "Program 7", "User Scale 3". */
    juce::String getName() const;

    /** What went wrong with this record, for an exchange's result code:
        "Program 7 did not answer.". */
    juce::String describeFailure (int code) const;

    /** The status line while the exchange is tried again after code:
        "Program 7: no answer, trying again (2 of 6)". */
    juce::String describeRetry (int code, int attempt, int attempts) const;

    /** What reached the synthesizer, in their order: "Programs 1 to 4 were
        written." or "No record was confirmed as written.". */
    static juce::String describeWritten (const std::vector<CommunicationRecord>& written);

    /** A receive that did not succeed leaves the library as it was. */
    static juce::String describeLibraryUnchanged();

private:
    Kind kind;
    int number;
};
} // namespace x48061_midi
