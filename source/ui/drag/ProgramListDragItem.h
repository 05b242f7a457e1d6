#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace ui
{
/** The drag description of rows dragged out of the program list: the dragged
    program indices 0 to 99 in ascending order. As a juce::var it is an array
    of the type name and an array of the indices. */
class ProgramListDragItem
{
public:
    static constexpr const char* typeName = "ProgramListDragItem";

    /** A valid description of the given programs (sorted here). */
    explicit ProgramListDragItem (std::vector<int> programIndices);

    /** Reads a description back; it is valid only when the var is an array of
        more than one element whose second element is an array. */
    explicit ProgramListDragItem (const juce::var& description);

    /** Whether a drag description names this kind (element 0 is the type name). */
    static bool isDescriptionOfThisKind (const juce::var& description);

    bool isValid() const noexcept { return valid; }
    const std::vector<int>& getPrograms() const noexcept { return programs; }
    juce::var toVar() const;

private:
    bool valid = false;
    std::vector<int> programs;
};
} // namespace ui
