/*
 * Builds finished steps and supplies their names and texts. Machine names and verdict names are
 * fixed strings, while titles and sentences are looked up by key in CBWXResource.
 */
#include "midi/discovery/ConnectionCheckStep.h"

#include "data/text/CBWXResource.h"

namespace x48061_midi
{
const char* ConnectionCheckStep::getName (Id id) noexcept
{
    switch (id)
    {
        case Id::ports:     return "ports";
        case Id::search:    return "search";
        case Id::identity:  return "identity";
        case Id::roundTrip: return "round-trip";
        case Id::loop:      return "loop";
        case Id::repeat:    return "repeat";
    }

    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new step is not handled.
    return "";
}

const char* ConnectionCheckStep::getVerdictName (Verdict verdict) noexcept
{
    switch (verdict)
    {
        case Verdict::ok:      return "ok";
        case Verdict::warning: return "warning";
        case Verdict::failed:  return "failed";
    }

    return "";
}

juce::String ConnectionCheckStep::getTitle (Id id)
{
    switch (id)
    {
        case Id::ports:     return getText ("ConnectionCheckPortsTitle");
        case Id::search:    return getText ("ConnectionCheckSearchTitle");
        case Id::identity:  return getText ("ConnectionCheckIdentityTitle");
        case Id::roundTrip: return getText ("ConnectionCheckRoundTripTitle");
        case Id::loop:      return getText ("ConnectionCheckLoopTitle");
        case Id::repeat:    return getText ("ConnectionCheckRepeatTitle");
    }

    return {};
}

// With the arguments 3 and 5, "%1 of %2" becomes "%1 of 5" and then "3 of 5". An argument that
// itself contains a lower placeholder would have it replaced too.
juce::String ConnectionCheckStep::getText (const char* key, const juce::StringArray& arguments)
{
    auto text = CBWXResource::getInstance().getText (key);

    // From the last, so that %1 does not take the front of %10.
    for (int i = arguments.size(); i > 0; --i)
        text = text.replace ("%" + juce::String (i), arguments[i - 1]);

    return text;
}

ConnectionCheckStep ConnectionCheckStep::make (Id id, Verdict verdict, const juce::String& detail, const juce::String& advice,
                                               juce::var values)
{
    ConnectionCheckStep step;
    step.id = id;
    step.done = true;
    step.verdict = verdict;
    step.detail = detail;
    step.advice = advice;
    // Ensures that values is an object even when the caller passes none, as makeSkipped does.
    step.values = values.isObject() ? values : juce::var (new juce::DynamicObject());
    return step;
}

// The step counts as done, so a report shows its texts and its warning raises an overall verdict
// of ok.
ConnectionCheckStep ConnectionCheckStep::makeSkipped (Id id)
{
    // Not known to be wrong, but not known to be right either.
    auto step = make (id, Verdict::warning, getText ("ConnectionCheckSkipped"), getText ("ConnectionCheckSkippedAdvice"));
    step.skipped = true;
    return step;
}
} // namespace x48061_midi
