/*
 * Gives the preset list's items their shared look: a row height read from the preferences at each
 * call, and one line of white text.
 */
#include "ui/gui/presets/PresetListItem.h"

#include "ui/gui/fonts/FontLibrary.h"
#include "ui/preferences/PreferencesKeys.h"
#include "ui/preferences/ViewPreferences.h"

namespace
{
const juce::Colour textColour { 0xffffffff };
}

int PresetListItem::getItemHeight() const
{
    return x48061_preferences::ViewPreferences::getCurrent().getInt (x48061_preferences::PreferencesKeys::programListHeight, 0);
}

void PresetListItem::paintText (juce::Graphics& g, int width, int height, const juce::String& text)
{
    g.setColour (textColour);
    g.setFont (ui::FontLibrary::getInstance().getFont ("PresetListItemProgram"));
    // Taking the indent off the width too keeps the text's end inside the row.
    g.drawText (text, textIndent, 0, width - textIndent, height, juce::Justification::centredLeft, true);
}
