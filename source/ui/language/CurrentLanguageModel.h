#pragma once

#include "data/library/Singleton.h"

#include <juce_core/juce_core.h>

namespace x48061_application
{
/** The language of the user interface, decided once at start-up, and the
    typeface chosen for it. */
class CurrentLanguageModel : public Singleton<CurrentLanguageModel>
{
public:
    enum Language
    {
        english = 0,
        japanese = 1
    };

    Language getLanguage() const noexcept { return language; }
    void setLanguage (Language newLanguage) noexcept { language = newLanguage; }

    /** English, unless the localisation document in use says it is Japanese. */
    void detectLanguage();

    const juce::String& getDefaultTypefaceName() const noexcept { return defaultTypefaceName; }
    void setDefaultTypefaceName (const juce::String& name) { defaultTypefaceName = name; }

private:
    friend class Singleton<CurrentLanguageModel>;
    CurrentLanguageModel() = default;

    Language language = english;
    juce::String defaultTypefaceName;
};
} // namespace x48061_application
