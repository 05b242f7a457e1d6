#include "ui/programlist/ProgramNameInput.h"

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

    if (replaced == typed.length())
        return std::nullopt;

    return cleaned;
}
} // namespace x48061_ui
