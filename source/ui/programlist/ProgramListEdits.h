#pragma once

#include <juce_core/juce_core.h>

namespace x48061_ui
{
/** The two edits made in the program list's cells, each one undo step on the
    data center's library. */
class ProgramListEdits
{
public:
    /** Renames a program to the typed text, cleaned by ProgramNameInput.
        False (nothing changed) when the text equals the current name or holds
        no allowed character. */
    static bool rename (int programIndex, const juce::String& typed);

    /** Chooses the microtuning of a program by the drop-down's item id 1 to 35.
        False (no undo step) when the program already has that tuning code. */
    static bool chooseTuning (int programIndex, int itemId);

    /** The drop-down item id 1 to 35 that shows a program's tuning code. */
    static int getTuningItemId (int programIndex);
};
} // namespace x48061_ui
