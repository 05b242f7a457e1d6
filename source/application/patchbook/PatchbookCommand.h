#pragma once

#include "application/patchbook/PatchbookArguments.h"

#include <functional>

namespace x48061_application
{
/** One command of the command-line tool: its name, what --help says about it,
    the arguments it takes and the function that runs it. */
struct PatchbookCommand
{
    static constexpr int anyNumber = -1;

    juce::String name;
    juce::String usage;
    juce::String summary;
    int minimumPositionals = 0;
    int maximumPositionals = 0; ///< anyNumber: no upper limit
    juce::StringArray options;
    bool talksToSynthesizer = false;
    std::function<int (const PatchbookArguments&)> run;
    /** What it does with the files it is given (see PatchbookFileUses). */
    juce::String fileRoles;
};
} // namespace x48061_application
