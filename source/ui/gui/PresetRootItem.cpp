/*
 * Draws and identifies a pack by looking it up in the preset library on each call; the item itself
 * stores only the index, which must stay valid there.
 */
#include "ui/gui/PresetRootItem.h"

#include "data/DataCenter.h"

namespace
{
const x48061_data::PresetData& presetAt (int index)
{
    return x48061_data::DataCenter::getInstance().getPresetLibrary().getPreset (index);
}
} // namespace

PresetRootItem::PresetRootItem (int index)
    : presetIndex (index)
{
}

PresetRootItem::~PresetRootItem() = default;

juce::String PresetRootItem::getUniqueName() const
{
    // Uses the DataID, not the displayed name.
    return presetAt (presetIndex).getInformation().DataID;
}

void PresetRootItem::paintItem (juce::Graphics& g, int width, int height)
{
    paintText (g, width, height, presetAt (presetIndex).getInformation().Name);
}
