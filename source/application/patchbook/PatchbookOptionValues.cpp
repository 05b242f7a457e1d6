/*
 * Checks numbers typed by the user and converts them from counting from 1 to the program's indices
 * and slots. The two longer parsers build on parseNumber and add the reason for a refusal.
 */
#include "application/patchbook/PatchbookOptionValues.h"

#include "data/library/LibraryData.h"

namespace x48061_application
{
std::optional<int> PatchbookOptionValues::parseNumber (const juce::String& text, int minimum, int maximum)
{
    const auto trimmed = text.trim();

    // Nine digits fit an int, so the conversion below cannot overflow. A minus sign fails the
    // digit test.
    if (trimmed.isEmpty() || trimmed.length() > 9 || ! trimmed.containsOnly ("0123456789"))
        return std::nullopt;

    const auto value = trimmed.getIntValue();

    if (value < minimum || value > maximum)
        return std::nullopt;

    return value;
}

std::optional<std::vector<int>> PatchbookOptionValues::parseProgramNumbers (const juce::StringArray& texts, juce::String& reason)
{
    if (texts.isEmpty())
    {
        reason = "no program numbers given";
        return std::nullopt;
    }

    std::vector<int> programs;

    // One bad number rejects the whole list; duplicates are kept.
    for (const auto& text : texts)
    {
        const auto number = parseNumber (text, 1, x48061_data::LibraryData::numPrograms);

        if (! number.has_value())
        {
            reason = "'" + text + "' is not a program number from 1 to 100";
            return std::nullopt;
        }

        programs.push_back (*number - 1);
    }

    return programs;
}

std::optional<int> PatchbookOptionValues::parseTuningSlot (const PatchbookArguments& arguments, juce::String& reason)
{
    const auto scale = arguments.getOptionValue ("scale");
    const auto octave = arguments.getOptionValue ("octave");

    // Equal means that both options are given or neither is.
    if (scale.has_value() == octave.has_value())
    {
        reason = "give exactly one of --scale=N and --octave=N";
        return std::nullopt;
    }

    const auto& text = scale.has_value() ? *scale : *octave;
    const auto number = parseNumber (text, 1, x48061_data::LibraryData::numTuneScales);

    if (! number.has_value())
    {
        reason = "'" + text + "' is not a " + (scale.has_value() ? "scale" : "octave") + " number from 1 to 6";
        return std::nullopt;
    }

    // Octaves come first in the slot order: --octave=2 gives slot 1, --scale=2 gives 6 + 2 - 1 =
    // 7.
    return scale.has_value() ? numOctaveSlots + *number - 1 : *number - 1;
}
} // namespace x48061_application
