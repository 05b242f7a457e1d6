/*
 * Packs pack and program indices into 16-bit codes and carries lists of them through a drag as a
 * juce::var. The source builds an item from codes and calls toVar; the drop side checks the kind,
 * then reads the var back.
 */
#include "ui/drag/PresetDataDragItem.h"

namespace ui
{
PresetDataDragItem::PresetDataDragItem (std::vector<std::uint16_t> itemCodes)
    : valid (true), codes (std::move (itemCodes))
{
}

PresetDataDragItem::PresetDataDragItem (const juce::var& description)
{
    const auto* elements = description.getArray();

    // getArray gives null for a var that is no array; the item then stays invalid with no codes.
    if (elements == nullptr || elements->size() < 2 || ! elements->getReference (1).isArray())
        return;

    valid = true;

    for (const auto& code : *elements->getReference (1).getArray())
        codes.push_back ((std::uint16_t) ((int) code & 0xFFFF));
}

std::uint16_t PresetDataDragItem::makeCode (int packIndex, int programIndex)
{
    // Pack 2, program 5 gives 2 * 1024 + 5 = 2053. Only six bits are left for the pack, so pack 64
    // wraps to 0.
    return (std::uint16_t) ((packIndex * 1024 + (programIndex & 0x3FF)) & 0xFFFF);
}

int PresetDataDragItem::getPackIndex (std::uint16_t code)
{
    return code >> 10;
}

int PresetDataDragItem::getProgramIndex (std::uint16_t code)
{
    return code & 0x3FF;
}

bool PresetDataDragItem::isDescriptionOfThisKind (const juce::var& description)
{
    const auto* elements = description.getArray();
    return elements != nullptr && ! elements->isEmpty() && elements->getReference (0).toString() == typeName;
}

juce::var PresetDataDragItem::toVar() const
{
    juce::Array<juce::var> codeList;

    for (const auto code : codes)
        codeList.add ((int) code);

    return juce::Array<juce::var> { juce::var (typeName), juce::var (codeList) };
}
} // namespace ui
