#pragma once

#include "application/CurrentLanguageModel.h"

#include <juce_core/juce_core.h>

namespace x48061_application
{
/** The one typeface of the user interface. JUCE draws a text in one face
    without falling back per character, so a Japanese interface needs a face
    that covers Latin and Japanese; an English one uses the system's
    sans-serif face. */
class ApplicationTypeface
{
public:
    /** The faces that hold both Latin and Japanese glyphs, the best first; a
        proportional face before its fixed-width sibling. */
    static const juce::StringArray& japaneseFamilies();

    /** The face for a language, given the font families installed. */
    static juce::String chooseName (CurrentLanguageModel::Language language, const juce::StringArray& installedFamilies);

    /** Chooses the face for the current language and makes it the default of
        the font library, the language model and the UI library's controls,
        whose faces are read as outline faces. */
    static void apply();
};
} // namespace x48061_application
