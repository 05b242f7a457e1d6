/*
 * Carries the dragged program rows through a drag as a juce::var: toVar writes the type name and
 * the indices, and the var constructor reads them back.
 */
#include "ui/drag/ProgramListDragItem.h"

#include <algorithm>

namespace ui
{
ProgramListDragItem::ProgramListDragItem (std::vector<int> programIndices)
    : valid (true), programs (std::move (programIndices))
{
    // DragCopyTarget and DragInsertOrder take their rows in ascending order.
    std::sort (programs.begin(), programs.end());
}

ProgramListDragItem::ProgramListDragItem (const juce::var& description)
{
    const auto* elements = description.getArray();

    // The type name is not compared here; isDescriptionOfThisKind does that separately.
    if (elements == nullptr || elements->size() < 2 || ! elements->getReference (1).isArray())
        return;

    valid = true;

    // The array's order is kept, which is ascending when toVar wrote it from a sorted item.
    for (const auto& index : *elements->getReference (1).getArray())
        programs.push_back ((int) index);
}

bool ProgramListDragItem::isDescriptionOfThisKind (const juce::var& description)
{
    const auto* elements = description.getArray();
    return elements != nullptr && ! elements->isEmpty() && elements->getReference (0).toString() == typeName;
}

juce::var ProgramListDragItem::toVar() const
{
    juce::Array<juce::var> indexList;

    for (const auto index : programs)
        indexList.add (index);

    return juce::Array<juce::var> { juce::var (typeName), juce::var (indexList) };
}
} // namespace ui
