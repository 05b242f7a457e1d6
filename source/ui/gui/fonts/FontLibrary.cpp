/*
 * Hands out fonts by name from one map, falling back on a default font and a line on the error
 * stream when the name is missing. setDefaultTypeface has to run before registerNamedFonts, which
 * builds its fonts from the typeface and size slots set at that moment. A later change of typeface
 * does not touch fonts already in the map.
 */
#include "ui/gui/fonts/FontLibrary.h"

#include <iostream>

namespace ui
{
namespace
{
void reportUnknownFont (const juce::String& name)
{
    std::cerr << "not found font... " << name << std::endl;
}
} // namespace

juce::Font FontLibrary::getFont (const juce::String& name) const
{
    if (const auto found = fonts.find (name); found != fonts.end())
        return found->second;

    reportUnknownFont (name);
    return defaultFont;
}

void FontLibrary::setFontHeight (const juce::String& name, float height)
{
    // The stored font itself changes, so later getFont calls see the new height, while copies
    // handed out earlier keep theirs.
    if (const auto found = fonts.find (name); found != fonts.end())
        found->second.setHeight (height);
    else
        reportUnknownFont (name);
}

void FontLibrary::registerFont (const juce::String& name, const juce::Font& font)
{
    // emplace does nothing for a name already present, so running registerNamedFonts again after a
    // change of typeface leaves the old fonts in place.
    fonts.emplace (name, font);
}

void FontLibrary::setDefaultTypeface (const juce::String& typefaceName)
{
    defaultTypefaceName = typefaceName;
    sizeSlots = { 12.0f, 14.0f, 16.0f, 18.0f, 20.0f, 22.0f };
    // Slot 2 is 16 points, so this call also replaces the 18 points the default font is
    // constructed with.
    defaultFont = juce::Font (defaultTypefaceName, sizeSlots[2], juce::Font::plain);
}

void FontLibrary::registerNamedFonts()
{
    // Size slot of each font, in registration order. "TabBarButton" appears
    // twice; the first registration (12 points) is the one that stays.
    static constexpr std::pair<const char*, int> namedFonts[] = {
        { "ProgramListNumber", 2 },
        { "ProgramListName", 3 },
        { "ProgramListVoiceMode", 2 },
        { "ProgramListSliderAssign", 2 },
        { "ProgramListVco1Wave", 2 },
        { "ProgramListVco2Wave", 2 },
        { "ProgramListCategory", 2 },
        { "FavoriteDisplayNumber", 3 },
        { "ProgramListScaleSet", 2 },
        { "FavoriteDisplayName", 2 },
        { "PresetListItemPresetData", 2 },
        { "PresetListItemProgram", 2 },
        { "MidiCommunicationDialogStatus", 3 },
        { "MidiCommunicationDialogDetail", 2 },
        { "HeaderModeButton", 0 },
        { "HeaderProgDisplay", 3 },
        { "TabBarButton", 0 },
        { "PopupMenu", 2 },
        { "TextButton", 2 },
        { "ImageTextButton", 2 },
        { "juce::Label", 2 },
        { "AlertWindow", 2 },
        { "AlertWindowTitle", 3 },
        { "AlertWindowMessage", 2 },
        { "TabButton", 3 },
        { "DialogText", 4 },
        { "TuningDisplayNumber", 2 },
        { "UserScaleButton", 2 },
        { "TabBarButton", 2 },
        { "TuningSliderCent", 2 },
        { "TuningSliderNote", 2 },
    };

    // Slot 3, as for "ProgramListName", gives 18 points. The subscript is unchecked, so slots in
    // the table must stay within 0 to 5.
    for (const auto& [name, slot] : namedFonts)
        registerFont (name, juce::Font (defaultTypefaceName, sizeSlots[(size_t) slot], juce::Font::plain));
}
} // namespace ui
