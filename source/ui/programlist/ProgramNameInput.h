#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace x48061_ui
{
/** The characters a program name may hold, as the synthesizer shows them:
    space, letters, digits and "!?#$%&'()*+,-./:;<=>@". */
class ProgramNameInput
{
public:
    static constexpr const char* allowedCharacters =
        " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!?#$%&'()*+,-./:;<=>@";

    /** The typed text with every other character replaced by a space; empty
        when no character was allowed (which includes an empty text). */
    static std::optional<juce::String> clean (const juce::String& typed);

    /** What storing the typed text as a name does not keep. */
    struct Loss
    {
        bool refused = false;  // no allowed character: the old name stays
        bool replaced = false; // characters among the first twelve became spaces
        bool cut = false;      // something other than spaces beyond the twelfth is dropped
    };

    static Loss lossOf (const juce::String& typed);
};
} // namespace x48061_ui
