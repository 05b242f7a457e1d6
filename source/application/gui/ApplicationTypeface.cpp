#include "application/gui/ApplicationTypeface.h"

#include "application/gui/FontLibrary.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace x48061_application
{
juce::String ApplicationTypeface::chooseName (CurrentLanguageModel::Language language,
                                              const juce::StringArray& installedFamilies)
{
    if (language == CurrentLanguageModel::japanese)
    {
        // Faces that hold both Latin and Japanese glyphs, the best first; a
        // proportional face before its fixed-width sibling.
        for (const auto* family : { "Noto Sans CJK JP", "IPAPGothic", "IPAGothic", "TakaoGothic", "VL Gothic" })
            if (installedFamilies.contains (family))
                return family;
    }

    return juce::Font::getDefaultSansSerifFontName();
}

void ApplicationTypeface::apply()
{
    auto& languageModel = CurrentLanguageModel::getInstance();
    const auto name = chooseName (languageModel.getLanguage(), juce::Font::findAllTypefaceNames());

    ui::FontLibrary::getInstance().setDefaultTypeface (name);
    languageModel.setDefaultTypefaceName (name);

    // The UI library's own controls use its sans-serif face unless given a
    // font; a named face replaces it there too.
    if (name != juce::Font::getDefaultSansSerifFontName())
        juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypefaceName (name);
}
} // namespace x48061_application
