#pragma once

#include "data/library/Singleton.h"

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <map>

namespace ui
{
/** Every font of the user interface, by name ("ProgramListName",
    "HeaderModeButton" ...), all in one default typeface. Start-up sets the
    typeface and registers the named fonts; the list fonts follow the list
    row-height preference through setFontHeight. */
class FontLibrary : public Singleton<FontLibrary>
{
public:
    static constexpr int numSizeSlots = 6;

    /** The registered font, or the default font (with a diagnostic line) for a
        name that was never registered. */
    juce::Font getFont (const juce::String& name) const;

    /** Changes the height of a registered font; an unregistered name only
        gives a diagnostic line. */
    void setFontHeight (const juce::String& name, float height);

    /** Adds a font under a name that is not registered yet; an existing name
        keeps its font. */
    void registerFont (const juce::String& name, const juce::Font& font);

    bool isRegistered (const juce::String& name) const { return fonts.count (name) != 0; }

    /** Makes a typeface the default: the size slots become 12 to 22 points and
        the default font that typeface at the third slot. */
    void setDefaultTypeface (const juce::String& typefaceName);

    /** Registers the application's named fonts in the default typeface. */
    void registerNamedFonts();

    const juce::String& getDefaultTypefaceName() const noexcept { return defaultTypefaceName; }
    const juce::Font& getDefaultFont() const noexcept { return defaultFont; }
    float getSizeSlot (int index) const { return sizeSlots.at ((size_t) index); }

private:
    friend class Singleton<FontLibrary>;
    FontLibrary() = default;

    juce::String defaultTypefaceName { "Arial Unicode MS" };
    juce::Font defaultFont { "Arial Unicode MS", 18.0f, juce::Font::plain };
    std::array<float, numSizeSlots> sizeSlots { 12.0f, 14.0f, 16.0f, 18.0f, 20.0f, 22.0f };
    std::map<juce::String, juce::Font> fonts;
};
} // namespace ui
