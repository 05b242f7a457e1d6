#pragma once

#include "ui/gui/fonts/OutlineFaceCache.h"
#include "ui/language/CurrentLanguageModel.h"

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

    /** The face for a language among the families installed. */
    static juce::String chooseInstalledName (CurrentLanguageModel::Language language);

    /** Reads the styles of the face named that the main window draws with.
        Safe on any thread: start-up reads them while the desktop is set up. */
    static ui::OutlineFaceCache readInterfaceFaces (const juce::String& name);

    /** Makes the face named the default of the font library, the language
        model and the UI library's controls, whose faces are read as outline
        faces, starting with those given. */
    static void apply (const juce::String& name, ui::OutlineFaceCache faces);

    /** Chooses the face for the current language and applies it. */
    static void apply();
};
} // namespace x48061_application
