#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace ui
{
/** The drag description of preset programs dragged from the preset window
    onto the program list. Each program travels as a 16-bit code: the pack
    index in bits 10 to 15, the program index in bits 0 to 9. As a juce::var
    the description is an array of the type name and an array of the codes. */
class PresetDataDragItem
{
public:
    static constexpr const char* typeName = "PresetDataDragItem";

    /** A valid description of the given codes. */
    explicit PresetDataDragItem (std::vector<std::uint16_t> itemCodes);

    /** Reads a description back; it is valid only when the var is an array of
        more than one element whose second element is an array. */
    explicit PresetDataDragItem (const juce::var& description);

    static std::uint16_t makeCode (int packIndex, int programIndex);
    static int getPackIndex (std::uint16_t code);
    static int getProgramIndex (std::uint16_t code);

    /** Whether a drag description names this kind (element 0 is the type name). */
    static bool isDescriptionOfThisKind (const juce::var& description);

    bool isValid() const { return valid; }
    const std::vector<std::uint16_t>& getCodes() const { return codes; }
    juce::var toVar() const;

private:
    bool valid = false;
    std::vector<std::uint16_t> codes;
};
} // namespace ui
