#pragma once

#include "application/patchbook/PatchbookArguments.h"

namespace x48061_application
{
/** The microtuning commands on a library file: Scala import and export and
    the tuning templates, done as the tuning editor does them on the selected
    user tuning. Each returns the exit status. */
class PatchbookTuningCommands
{
public:
    static int importScala (const PatchbookArguments& arguments);
    static int exportScala (const PatchbookArguments& arguments);
    static int applyTemplate (const PatchbookArguments& arguments);

    /** A template by its name ("Equal Temp" ... "LM003", ignoring case) or its
        number 1 to 23: the identifier 1 to 23, or 0 when there is none. */
    static int findTemplate (const juce::String& text);
};
} // namespace x48061_application
