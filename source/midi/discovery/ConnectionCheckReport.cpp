/*
 * Turns a list of connection check steps into one overall verdict, a numbered text and a
 * structured object. Both outputs take their overall line from getVerdict, so they agree on it.
 */
#include "midi/discovery/ConnectionCheckReport.h"

namespace x48061_midi
{
using Step = ConnectionCheckStep;
using Verdict = ConnectionCheckStep::Verdict;

ConnectionCheckReport::ConnectionCheckReport (std::vector<ConnectionCheckStep> stepsToReport) : steps (std::move (stepsToReport))
{
}

// Relies on the enum order ok, warning, failed: a higher number is worse. Steps not done are left
// out, skipped ones count as the warning they carry, and an empty list gives ok.
Verdict ConnectionCheckReport::getVerdict() const
{
    auto worst = Verdict::ok;

    for (const auto& step : steps)
        if (step.done && (int) step.verdict > (int) worst)
            worst = step.verdict;

    return worst;
}

juce::String ConnectionCheckReport::toText() const
{
    juce::StringArray lines;
    int number = 0;

    for (const auto& step : steps)
    {
        const auto heading = juce::String (++number) + ". " + Step::getTitle (step.id) + ": ";

        // A step without a verdict keeps its number but gets a single line, as it has no detail or
        // advice yet.
        if (! step.done)
        {
            lines.add (heading + "...");
            continue;
        }

        lines.add (heading + Step::getVerdictName (step.verdict));
        lines.add ("   " + step.detail);
        lines.add ("   " + step.advice);
    }

    lines.add (Step::getText ("ConnectionCheckOverall", { Step::getVerdictName (getVerdict()) }));
    return lines.joinIntoString ("\n");
}

juce::var ConnectionCheckReport::toData() const
{
    juce::Array<juce::var> items;

    for (const auto& step : steps)
    {
        auto* item = new juce::DynamicObject();
        item->setProperty ("step", Step::getName (step.id));
        item->setProperty ("title", Step::getTitle (step.id));
        item->setProperty ("verdict", Step::getVerdictName (step.verdict));
        item->setProperty ("skipped", step.skipped);
        item->setProperty ("detail", step.detail);
        item->setProperty ("advice", step.advice);
        // A step that was not built by make may hold an empty var; an empty object is put in its
        // place so that readers find an object here.
        item->setProperty ("values", step.values.isObject() ? step.values : juce::var (new juce::DynamicObject()));
        items.add (juce::var (item));
    }

    auto* report = new juce::DynamicObject();
    report->setProperty ("verdict", Step::getVerdictName (getVerdict()));
    report->setProperty ("steps", items);
    return report;
}
} // namespace x48061_midi
