#pragma once

#include <juce_core/juce_core.h>

namespace x48061_midi
{
/** One step of the connection check: what it looked at, its verdict, what it
    found (as a sentence and as values for scripts) and one sentence of advice. */
struct ConnectionCheckStep
{
    enum class Id
    {
        ports,
        search,
        identity,
        roundTrip,
        loop,
        repeat
    };

    enum class Verdict
    {
        ok,
        warning,
        failed
    };

    static constexpr int numSteps = 6;

    Id id = Id::ports;
    /** The step has its verdict (it ran or was skipped). */
    bool done = false;
    /** It could not run because an earlier step failed. */
    bool skipped = false;
    Verdict verdict = Verdict::ok;
    juce::String detail;
    juce::String advice;
    /** What the step measured, by name (an object; empty when skipped). */
    juce::var values;

    /** The machine name of the step: "ports", "search", "identity", "round-trip", "loop", "repeat". */
    static const char* getName (Id id) noexcept;
    /** "ok", "warning" or "failed". */
    static const char* getVerdictName (Verdict verdict) noexcept;
    /** The localised title, e.g. "MIDI ports". */
    static juce::String getTitle (Id id);

    /** The localised text of key with %1, %2 ... replaced by the arguments. */
    static juce::String getText (const char* key, const juce::StringArray& arguments = {});

    /** A finished step with its verdict and texts. */
    static ConnectionCheckStep make (Id id, Verdict verdict, const juce::String& detail, const juce::String& advice,
                                     juce::var values = {});
    /** A step that could not run because of an earlier failure. */
    static ConnectionCheckStep makeSkipped (Id id);
};
} // namespace x48061_midi
