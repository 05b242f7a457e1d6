#include "ui/gui/OutlineTypefaceLookAndFeel.h"

#include "ui/gui/FontFaceFiles.h"
#include "ui/gui/OutlineTypeface.h"

namespace ui
{
namespace
{
/** The style whose face the UI library opens for a style asked for: that
    style, else "Regular", else the family's first. */
juce::String styleOpenedFor (const juce::String& family, const juce::String& style)
{
    const auto styles = juce::Font::findAllTypefaceStyles (family);

    for (const auto& candidate : { style, juce::String ("Regular") })
        for (const auto& installed : styles)
            if (installed.equalsIgnoreCase (candidate))
                return installed;

    return styles[0];
}
} // namespace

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

    // Cleared only if still the default, so that a look and feel set later stays in place.
    if (&desktop.getDefaultLookAndFeel() == this)
        desktop.setDefaultLookAndFeel (nullptr);
}

juce::Typeface::Ptr OutlineTypefaceLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    // The library's own face tells the family behind a generic name such as
    // the default sans-serif; its glyphs are never read.
    auto libraryFace = juce::LookAndFeel_V4::getTypefaceForFont (font);

    if (libraryFace == nullptr)
        return libraryFace;

    const auto family = libraryFace->getName();
    const auto style = styleOpenedFor (family, libraryFace->getStyle());
    auto& face = faces[{ family, style }];

    if (face != nullptr)
        return face;

    for (const auto& [file, index] : FontFaceFiles::find (family, style))
        if ((face = OutlineTypeface::open (file, index, family, style)) != nullptr)
            return face;

    face = libraryFace;
    return face;
}
} // namespace ui
