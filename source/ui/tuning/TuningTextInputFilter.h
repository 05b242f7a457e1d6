#pragma once

#include <juce_core/juce_core.h>

namespace x48061_ui
{
/** Decides whether a text typed into a tuning control's text box is taken:
    at most three characters, note texts made of note letters (relative, with
    a leading sign) or a letter followed by an octave (absolute), other values
    made of digits and "-". A refused text is discarded and the box shows the
    current value again. */
class TuningTextInputFilter
{
public:
    static constexpr int maxLength = 3;

    enum class Kind
    {
        relativeNote,
        absoluteNote,
        number
    };

    static bool accepts (const juce::String& text, Kind kind);
};
} // namespace x48061_ui
