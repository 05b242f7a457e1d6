/*
 * Tests typed names character by character against the allowed set. lossOf() takes its refusal
 * from clean(), then judges the part that fits the name and the part beyond it separately.
 */
#include "ui/programlist/ProgramNameInput.h"

#include "data/records/ProgramData.h"

namespace x48061_ui
{
std::optional<juce::String> ProgramNameInput::clean (const juce::String& typed)
{
    const juce::String allowed (allowedCharacters);
    juce::String cleaned;
    int replaced = 0;

    for (auto character : typed)
    {
        if (allowed.containsChar (character))
        {
            cleaned += juce::String::charToString (character);
        }
        else
        {
            cleaned += ' ';
            ++replaced;
        }
    }

    // An empty text is refused here too, as 0 equals 0. A text of spaces passes, because a space
    // is an allowed character.
    if (replaced == typed.length())
        return std::nullopt;

    return cleaned;
}

ProgramNameInput::Loss ProgramNameInput::lossOf (const juce::String& typed)
{
    constexpr auto length = x48061_data::ProgramData::nameLength;
    Loss loss;

    if (! clean (typed).has_value())
    {
        loss.refused = true;
        return loss;
    }

    const juce::String allowed (allowedCharacters);

    // Looks only at the part that is kept; what lies beyond it can count only as cut.
    for (auto character : typed.substring (0, length))
        loss.replaced = loss.replaced || ! allowed.containsChar (character);

    loss.cut = typed.substring (length).containsNonWhitespaceChars();
    return loss;
}
} // namespace x48061_ui
