#pragma once

#include "data/current/CurrentProgramData.h"

#include <juce_core/juce_core.h>

#include <utility>

namespace x48061_ui
{
/** The two lines of the header's program display: the number of the current
    program ("Prog 001", "Preset 012"; "Prog ---" when none is current) and
    its name without surrounding white space (16 dashes when none). */
class ProgramDisplayText
{
public:
    static std::pair<juce::String, juce::String> makeLines (x48061_data::CurrentProgramData& current);

    /** A line with int (8 - length / 2) spaces in front (none for a long
        line), as the display stores it. */
    static juce::String pad (const juce::String& line);
};
} // namespace x48061_ui
