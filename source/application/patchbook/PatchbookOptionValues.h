#pragma once

#include "application/patchbook/PatchbookArguments.h"
#include "data/status/SelectedTuningSlot.h"

#include <optional>
#include <vector>

namespace x48061_application
{
/** Reads the numbers the user types (programs 1 to 100, scales and octaves 1
    to 6) and turns them into the system's slot numbers. Each returns nullopt
    with a reason when the text does not fit. */
class PatchbookOptionValues
{
public:
    /** A whole decimal number within the range. */
    static std::optional<int> parseNumber (const juce::String& text, int minimum, int maximum);

    /** Program numbers 1 to 100 as program indices 0 to 99, in the given order. */
    static std::optional<std::vector<int>> parseProgramNumbers (const juce::StringArray& texts, juce::String& reason);

    /** Exactly one of --scale=N and --octave=N, as the selected tuning slot of
        the tuning editor: 0 to 5 the user octaves, 6 to 11 the user scales. */
    static std::optional<int> parseTuningSlot (const PatchbookArguments& arguments, juce::String& reason);

    static bool isScaleSlot (int slot) noexcept { return slot >= numOctaveSlots; }
    static int getSlotIndex (int slot) noexcept { return isScaleSlot (slot) ? slot - numOctaveSlots : slot; }

    static constexpr int numOctaveSlots = x48061_data::SelectedTuningSlot::numOctaveSlots;
};
} // namespace x48061_application
