/*
 * Converts note numbers to names and typed names back to numbers. In relative mode a sign picks
 * the octave within -12 to 23; otherwise an octave number follows the name within 0 to 127.
 * Reading gathers letter, sharp, sign and digits in whatever order they come and skips other
 * characters, so the spaces that pad the names do not matter.
 */
#include "ui/tuning/NoteTextConverter.h"

#include <array>

namespace x48061_ui
{
namespace
{
constexpr std::array<const char*, 12> noteNames { "C ", "C#", "D ", "D#", "E ", "F ", "F#", "G ", "G#", "A ", "A#", "B " };

int semitoneOfLetter (juce::juce_wchar letter) noexcept
{
    switch (juce::CharacterFunctions::toUpperCase (letter))
    {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return -1;
    }
}

// E and B have no sharp in the name table, so a '#' typed with them is ignored.
bool takesSharp (int semitone) noexcept
{
    return semitone == 0 || semitone == 2 || semitone == 5 || semitone == 7 || semitone == 9;
}
} // namespace

juce::String NoteTextConverter::getNoteName (int semitone)
{
    return noteNames[(size_t) juce::jlimit (0, 11, semitone)];
}

bool NoteTextConverter::isNoteLetter (juce::juce_wchar character) noexcept
{
    return semitoneOfLetter (character) >= 0;
}

juce::String NoteTextConverter::getTextFromValue (double value, Mode mode)
{
    if (mode == Mode::relative)
    {
        // The inner limit comes before the cast because a double too large for an int has no
        // defined conversion. The cast then cuts towards zero, so -0.5 becomes 0.
        const auto offset = juce::jlimit (-12, 23, (int) juce::jlimit (-1000.0, 1000.0, value));

        // An offset of -1 becomes 11 and reads "-B ", and 12 reads "+C ".
        if (offset < 0)
            return "-" + getNoteName (offset + 12);

        if (offset < 12)
            return " " + getNoteName (offset);

        return "+" + getNoteName (offset - 12);
    }

    const auto note = juce::jlimit (0, 127, (int) juce::jlimit (-1000.0, 1000.0, value));
    // Note 60 gives semitone 0 and octave 60 / 12 - 1 = 4, so "C 4"; note 0 gives "C -1".
    return getNoteName (note % 12) + juce::String (note / 12 - 1);
}

int NoteTextConverter::getValueFromText (const juce::String& text, Mode mode)
{
    int semitone = -1;
    bool sharp = false;
    int signOffset = 0;
    bool signSeen = false;
    int octave = 0;

    for (auto character : text)
    {
        if (isNoteLetter (character))
        {
            // With several letters, the last one counts.
            semitone = semitoneOfLetter (character);
        }
        else if (character == '#')
        {
            sharp = true;
        }
        else if (character == '+' || character == '-')
        {
            // The first sign counts.
            if (! signSeen)
                signOffset = character == '+' ? 12 : -12;

            signSeen = true;
        }
        else if (juce::CharacterFunctions::isDigit (character))
        {
            // The cap keeps a long run of digits from overflowing the int.
            octave = juce::jmin (octave * 10 + (int) (character - '0'), 1000);
        }
    }

    if (semitone < 0)
        return 0;

    const auto note = semitone + ((sharp && takesSharp (semitone)) ? 1 : 0);

    if (mode == Mode::relative)
        return juce::jlimit (-12, 23, signOffset + note);

    // Here the sign belongs to the octave, and a plus changes nothing.
    if (signOffset < 0)
        octave = -octave;

    // "C-1" gives (-1 + 1) * 12 + 0 = 0, while "A9" gives 129 and is held at 127.
    return juce::jlimit (0, 127, (octave + 1) * 12 + note);
}
} // namespace x48061_ui
