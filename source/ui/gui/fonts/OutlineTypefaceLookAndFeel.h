#pragma once

#include "data/library/Singleton.h"
#include "ui/gui/fonts/OutlineFaceCache.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** The look and feel every window falls back on, which the UI library also
    asks for the face of every font: the library's own look, with each face
    read as an OutlineTypeface. The face of a font is the one the UI library
    would choose (the same family and style, from the same file); a font
    whose face cannot be found or read so keeps the library's own face. */
class OutlineTypefaceLookAndFeel : public juce::LookAndFeel_V4,
                                   public Singleton<OutlineTypefaceLookAndFeel>
{
public:
    /** Makes it the look and feel that windows fall back on. */
    static void install();

    ~OutlineTypefaceLookAndFeel() override;

    /** Makes a family the face of the default sans-serif font, in place of
        the UI library's choice. */
    void setDefaultSansSerifFamily (const juce::String& family);

    /** Takes over faces already read elsewhere, in place of those read so far. */
    void useFaces (OutlineFaceCache faces);

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

private:
    friend class Singleton<OutlineTypefaceLookAndFeel>;
    OutlineTypefaceLookAndFeel();

    /** The family a font's face is of; empty for a generic name whose family
        only the UI library can tell. */
    juce::String familyOf (const juce::Font& font) const;

    juce::String defaultSansSerifFamily;
    OutlineFaceCache outlineFaces;
};
} // namespace ui
