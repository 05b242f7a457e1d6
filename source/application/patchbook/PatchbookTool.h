#pragma once

#include "application/patchbook/PatchbookCommand.h"

#include <vector>

namespace x48061_application
{
/** The command-line librarian "patchbook": finds the command, checks its
    arguments and runs it. The exit status tells success (0), wrong usage (2)
    or the failure's family and result code. */
class PatchbookTool
{
public:
    PatchbookTool();

    int run (const juce::StringArray& arguments);

    /** Runs the command line as main() receives it. Arguments must be UTF-8
        text: file names that are not are refused (status 2) for every
        command, as no command could name the file again. */
    int run (int argc, const char* const* argv);

    juce::String getUsageText() const;
    static juce::String getVersionText();

private:
    const PatchbookCommand* findCommand (const juce::String& name) const;
    static int checkArguments (const PatchbookCommand& command, const PatchbookArguments& arguments);

    std::vector<PatchbookCommand> commands;
};
} // namespace x48061_application
