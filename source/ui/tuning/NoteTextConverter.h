#pragma once

#include <juce_core/juce_core.h>

namespace x48061_ui
{
/** Note values as the tuning editor shows and accepts them: a MIDI note number
    0 to 127 as a note name with its octave ("C 4", "C#4"), or the semitone
    offset -12 to 23 of a user octave as a sign and a note name ("-B ", " C ",
    "+C#"). */
class NoteTextConverter
{
public:
    enum class Mode
    {
        absolute, ///< MIDI note numbers 0 to 127
        relative  ///< semitone offsets -12 to 23 of a user octave
    };

    /** The value is truncated to an integer and limited to the mode's range. */
    static juce::String getTextFromValue (double value, Mode mode);

    /** The last note letter names the note, a "#" anywhere raises C, D, F, G
        and A; without a letter the value is 0. Limited to the mode's range. */
    static int getValueFromText (const juce::String& text, Mode mode);

    /** "C " ... "B ": the two-character name of a semitone 0 to 11. */
    static juce::String getNoteName (int semitone);

    static bool isNoteLetter (juce::juce_wchar character) noexcept;
};
} // namespace x48061_ui
