/*
 * Limits the length, then tests each character by its kind and position and refuses at the first
 * misfit; values are not range-checked, and an empty text passes.
 */
#include "ui/tuning/TuningTextInputFilter.h"

#include "ui/tuning/NoteTextConverter.h"

namespace x48061_ui
{
bool TuningTextInputFilter::accepts (const juce::String& text, Kind kind)
{
    if (text.length() > maxLength)
        return false;

    for (int i = 0; i < text.length(); ++i)
    {
        const auto character = text[i];
        const auto isLetter = NoteTextConverter::isNoteLetter (character);
        const auto isDigit = juce::CharacterFunctions::isDigit (character);

        switch (kind)
        {
            case Kind::relativeNote:
                if (! (isLetter || (i == 0 && (character == '+' || character == '-'))))
                    return false;
                break;

            case Kind::absoluteNote:
                // The letter must come first and cannot be repeated: "C#4" and "C-1" pass, "4C"
                // and "CC" do not.
                if (i == 0 ? ! isLetter : ! (isDigit || character == '-' || character == '#'))
                    return false;
                break;

            case Kind::number:
                if (! (isDigit || character == '-'))
                    return false;
                break;
        }
    }

    return true;
}
} // namespace x48061_ui
