/*
 * A tree item ties one program of a preset pack to three things: its painted row, the current
 * program and the drag data. Painting and selecting use the stored indices, while the drag codes
 * are built from the items' positions in the tree.
 */
#include "ui/gui/presets/PresetDataItem.h"

#include "data/current/CurrentProgramData.h"
#include "data/library/DataCenter.h"
#include "ui/drag/PresetDataDragItem.h"

namespace
{
const juce::Colour selectedBackground { 0xff555555 };
constexpr int packNotFound = 255;
constexpr int programNotFound = 0x3FF;
} // namespace

PresetDataItem::PresetDataItem (int presetIndex_, int programIndex_)
    : presetIndex (presetIndex_), programIndex (programIndex_)
{
}

PresetDataItem::~PresetDataItem() = default;

juce::String PresetDataItem::getUniqueName() const
{
    // The hyphen keeps pairs apart: pack 1, program 11 gives "Preset:1-11", and pack 11, program 1
    // gives "Preset:11-1".
    return "Preset:" + juce::String (presetIndex) + "-" + juce::String (programIndex);
}

void PresetDataItem::paintItem (juce::Graphics& g, int width, int height)
{
    if (isSelected())
        g.fillAll (selectedBackground);

    const auto& program = x48061_data::DataCenter::getInstance().getPresetLibrary().getPreset (presetIndex).getProgram (programIndex);
    // Numbers are shown from 1 in three digits, so index 0 reads "[001] ".
    paintText (g, width, height, juce::String::formatted ("[%03d] ", programIndex + 1) + program.getName());
}

void PresetDataItem::itemSelectionChanged (bool isNowSelected)
{
    if (! isNowSelected)
        return;

    auto& current = x48061_data::CurrentProgramData::getInstance();

    // A program that is already current is not selected again, which would repeat the effects of
    // selecting it.
    if (current.getMode() != x48061_data::CurrentProgramData::Mode::presetProgram
        || current.getPresetIndex() != presetIndex || current.getProgramIndex() != programIndex)
        current.selectPresetProgram (presetIndex, programIndex);
}

juce::var PresetDataItem::describeSelectionForDrag()
{
    std::vector<std::uint16_t> codes;

    if (auto* view = getOwnerView())
    {
        for (int i = 0; i < view->getNumSelectedItems(); ++i)
        {
            const auto* program = dynamic_cast<const PresetDataItem*> (view->getSelectedItem (i));

            // The selection may hold items of other kinds, such as packs; these add no code.
            if (program == nullptr)
                continue;

            const auto* pack = program->getParentItem();
            // A pack without a parent would report index 0 and pass for the first pack, so
            // packNotFound is used instead.
            const auto packPosition = pack != nullptr && pack->getParentItem() != nullptr ? pack->getIndexInParent() : packNotFound;
            const auto programPosition = pack != nullptr ? program->getIndexInParent() : programNotFound;
            codes.push_back (ui::PresetDataDragItem::makeCode (packPosition, programPosition));
        }
    }

    return ui::PresetDataDragItem (std::move (codes)).toVar();
}
