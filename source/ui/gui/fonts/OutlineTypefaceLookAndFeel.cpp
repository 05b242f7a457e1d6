/*
 * Answers JUCE's request for a font's typeface by turning the font's name into a family and
 * looking that up in the outline faces. When there is no family or no face, the request goes on to
 * LookAndFeel_V4. install makes the single instance the desktop's default, and its destructor
 * withdraws it.
 */
#include "ui/gui/fonts/OutlineTypefaceLookAndFeel.h"

#include "ui/gui/fonts/FontFaceChoice.h"

namespace ui
{
void OutlineTypefaceLookAndFeel::install()
{
    juce::Desktop::getInstance().setDefaultLookAndFeel (&getInstance());
}

OutlineTypefaceLookAndFeel::OutlineTypefaceLookAndFeel()
{
    // The desktop is made first, so that it is deleted after this look and
    // feel and can let go of it then.
    juce::Desktop::getInstance();
}

OutlineTypefaceLookAndFeel::~OutlineTypefaceLookAndFeel()
{
    auto& desktop = juce::Desktop::getInstance();

    // Another look and feel may have been installed since; that one is left in place.
    if (&desktop.getDefaultLookAndFeel() == this)
        desktop.setDefaultLookAndFeel (nullptr);
}

void OutlineTypefaceLookAndFeel::setDefaultSansSerifFamily (const juce::String& family)
{
    defaultSansSerifFamily = family;
    setDefaultSansSerifTypefaceName (family);
}

void OutlineTypefaceLookAndFeel::useFaces (OutlineFaceCache faces)
{
    outlineFaces = std::move (faces);
    // JUCE caches typefaces it has already been given, so they are dropped once the new faces are
    // in place, and fonts ask again.
    juce::Typeface::clearTypefaceCache();
}

juce::String OutlineTypefaceLookAndFeel::familyOf (const juce::Font& font) const
{
    const auto name = font.getTypefaceName();

    if (name == juce::Font::getDefaultSansSerifFontName())
        return defaultSansSerifFamily.isNotEmpty() ? defaultSansSerifFamily : FontFaceChoice::defaultSansSerifFamily();

    // The empty name sends getTypefaceForFont straight to the library's own choice.
    if (name == juce::Font::getDefaultSerifFontName() || name == juce::Font::getDefaultMonospacedFontName())
        return {};

    return name;
}

juce::Typeface::Ptr OutlineTypefaceLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    if (const auto family = familyOf (font); family.isNotEmpty())
        if (auto face = outlineFaces.find (family, font.getTypefaceStyle()))
            return face;

    return juce::LookAndFeel_V4::getTypefaceForFont (font);
}
} // namespace ui
