#include "application/gui/ApplicationTypeface.h"

#include "application/gui/FontLibrary.h"
#include "ui/gui/OutlineTypefaceLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace x48061_application
{
const juce::StringArray& ApplicationTypeface::japaneseFamilies()
{
    static const juce::StringArray families { "Noto Sans CJK JP", "IPAPGothic", "IPAGothic", "TakaoGothic", "VL Gothic" };
    return families;
}

juce::String ApplicationTypeface::chooseName (CurrentLanguageModel::Language language,
                                              const juce::StringArray& installedFamilies)
{
    if (language == CurrentLanguageModel::japanese)
    {
        for (const auto& family : japaneseFamilies())
            if (installedFamilies.contains (family))
                return family;
    }

    return juce::Font::getDefaultSansSerifFontName();
}

void ApplicationTypeface::apply()
{
    // Every face is read through this look and feel from here on, before
    // any text is measured or drawn.
    ui::OutlineTypefaceLookAndFeel::install();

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
