/*
 * Builds the two display lines from the current program's mode, index and name, and pads a line
 * towards the middle.
 */
#include "ui/programlist/ProgramDisplayText.h"

namespace x48061_ui
{
std::pair<juce::String, juce::String> ProgramDisplayText::makeLines (x48061_data::CurrentProgramData& current)
{
    using Mode = x48061_data::CurrentProgramData::Mode;

    if (current.getMode() == Mode::none)
        return { "Prog ---", juce::String::repeatedString ("-", 16) };

    const juce::String prefix (current.getMode() == Mode::presetProgram ? "Preset" : "Prog");
    return { prefix + juce::String::formatted (" %03d", current.getProgramIndex() + 1),
             current.getCurrentProgram().getName().trim() };
}

juce::String ProgramDisplayText::pad (const juce::String& line)
{
    // The cast drops the half left by an odd length: 7 characters give 4.5 and so 4 spaces, while
    // 20 give -2, which becomes none.
    const auto spaces = (int) (8.0 - line.length() * 0.5);
    return juce::String::repeatedString (" ", juce::jmax (0, spaces)) + line;
}
} // namespace x48061_ui
