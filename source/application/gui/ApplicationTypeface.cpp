/*
 * Picks the one face the interface draws with, reads its regular and bold styles and makes it the
 * default. Choosing and reading only return values, so start-up can run both on another thread;
 * apply then hands the result to the look and feel, the font library and the language model. The
 * apply without arguments does all of this in one go.
 */
#include "application/gui/ApplicationTypeface.h"

#include "ui/gui/fonts/FontLibrary.h"
#include "ui/gui/fonts/FontFaceChoice.h"
#include "ui/gui/fonts/OutlineTypefaceLookAndFeel.h"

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
    // The list order is the preference: with IPAGothic and VL Gothic installed, IPAGothic is
    // taken. With none installed, Japanese too ends at the default sans-serif name.
    if (language == CurrentLanguageModel::japanese)
    {
        for (const auto& family : japaneseFamilies())
            if (installedFamilies.contains (family))
                return family;
    }

    return juce::Font::getDefaultSansSerifFontName();
}

juce::String ApplicationTypeface::chooseInstalledName (CurrentLanguageModel::Language language)
{
    juce::StringArray installed;

    // For any other language the list stays empty without a search, since chooseName reads it only
    // for Japanese.
    if (language == CurrentLanguageModel::japanese)
        for (const auto& family : japaneseFamilies())
            if (ui::FontFaceChoice::find (family, "Regular").has_value())
                installed.add (family);

    return chooseName (language, installed);
}

ui::OutlineFaceCache ApplicationTypeface::readInterfaceFaces (const juce::String& name)
{
    // JUCE's default sans-serif name is a placeholder, not an installed family, so a real family
    // is put in its place before looking for faces.
    const auto family = name == juce::Font::getDefaultSansSerifFontName() ? ui::FontFaceChoice::defaultSansSerifFamily() : name;
    ui::OutlineFaceCache faces;

    if (family.isNotEmpty())
        for (const auto* style : { "Regular", "Bold" })
            faces.find (family, style);

    return faces;
}

void ApplicationTypeface::apply (const juce::String& name, ui::OutlineFaceCache faces)
{
    // Every face is read through this look and feel from here on, before
    // any text is measured or drawn.
    ui::OutlineTypefaceLookAndFeel::install();
    auto& lookAndFeel = ui::OutlineTypefaceLookAndFeel::getInstance();
    lookAndFeel.useFaces (std::move (faces));

    ui::FontLibrary::getInstance().setDefaultTypeface (name);
    CurrentLanguageModel::getInstance().setDefaultTypefaceName (name);

    // The UI library's own controls use its sans-serif face unless given a
    // font; a named face replaces it there too.
    if (name != juce::Font::getDefaultSansSerifFontName())
        lookAndFeel.setDefaultSansSerifFamily (name);
}

void ApplicationTypeface::apply()
{
    const auto name = chooseInstalledName (CurrentLanguageModel::getInstance().getLanguage());
    apply (name, readInterfaceFaces (name));
}
} // namespace x48061_application
