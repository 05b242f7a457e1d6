#pragma once

#include "data/Singleton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>

namespace ui
{
/** The look and feel every window falls back on, which the UI library also
    asks for the face of every font: the library's own look, with each face
    read as an OutlineTypeface. The face of a font is the one the UI library
    would choose (the same family and style, from the same file); a face that
    cannot be read so stays the library's own. */
class OutlineTypefaceLookAndFeel : public juce::LookAndFeel_V4,
                                   public Singleton<OutlineTypefaceLookAndFeel>
{
public:
    /** Makes it the look and feel that windows fall back on. */
    static void install();

    ~OutlineTypefaceLookAndFeel() override;

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

private:
    friend class Singleton<OutlineTypefaceLookAndFeel>;
    OutlineTypefaceLookAndFeel();

    /** Faces already read, by family and style, so that their glyphs are read
        once for the whole run. */
    std::map<std::pair<juce::String, juce::String>, juce::Typeface::Ptr> faces;
};
} // namespace ui
