/*
 * Draws a pack's row as a box strip followed by the pack's name, and opens or closes the pack on
 * clicks. Painting and both click handlers take the strip's width from getBoxWidth, so the drawn
 * box and the area that reacts agree. The item holds only an index and looks the pack up each
 * time.
 */
#include "ui/gui/presets/PresetRootItem.h"

#include "data/library/DataCenter.h"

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
    return presetAt (presetIndex).getInformation().DataID;
}

int PresetRootItem::getBoxWidth() const
{
    auto* view = getOwnerView();
    // Without an owner view the strip has no width, and the whole row counts as the name.
    return view != nullptr ? view->getIndentSize() : 0;
}

void PresetRootItem::paintItem (juce::Graphics& g, int width, int height)
{
    const auto boxWidth = getBoxWidth();

    if (auto* view = getOwnerView())
        view->getLookAndFeel().drawTreeviewPlusMinusBox (g, juce::Rectangle<int> (boxWidth, height).toFloat(),
                                                         view->findColour (juce::TreeView::backgroundColourId), isOpen(), false);

    g.setOrigin (boxWidth, 0);
    paintText (g, width - boxWidth, height, presetAt (presetIndex).getInformation().Name);
}

void PresetRootItem::itemClicked (const juce::MouseEvent& e)
{
    if (e.x < getBoxWidth())
        setOpen (! isOpen());
}

void PresetRootItem::itemDoubleClicked (const juce::MouseEvent& e)
{
    if (e.x >= getBoxWidth())
        setOpen (! isOpen());
}
