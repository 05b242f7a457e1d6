#pragma once

#include "midi/discovery/ConnectionCheckStep.h"

#include <vector>

namespace x48061_midi
{
/** The connection check's steps as a plain-text report (what the terminal
    prints and the window copies) and as data for --json. */
class ConnectionCheckReport
{
public:
    explicit ConnectionCheckReport (std::vector<ConnectionCheckStep> stepsToReport);

    /** The worst verdict of the steps. */
    ConnectionCheckStep::Verdict getVerdict() const;

    /** One block per step: "1. MIDI ports: ok", the detail, the advice; then the overall verdict. */
    juce::String toText() const;

    /** {"verdict": ..., "steps": [{"step", "title", "verdict", "skipped", "detail", "advice", "values"}, ...]} */
    juce::var toData() const;

private:
    std::vector<ConnectionCheckStep> steps;
};
} // namespace x48061_midi
