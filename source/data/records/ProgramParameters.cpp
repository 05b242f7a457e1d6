#include "data/records/ProgramParameters.h"

#include "data/records/ParameterValueNames.h"
#include "data/records/ProgramParameterTable.h"

#include <cstring>

namespace x48061_data
{
namespace
{
juce::String zeroPadded (int value, int digits)
{
    return juce::String::formatted ("%0*d", digits, value);
}

juce::String nameAt (const juce::StringArray& names, int position)
{
    return juce::isPositiveAndBelow (position, names.size()) ? names[position] : juce::String();
}
} // namespace

juce::String ProgramParameters::getParameterText (const uint8_t* block, data::ParameterReference reference)
{
    if (! juce::isPositiveAndBelow ((int) reference.kind, (int) ProgramParameterTable::numDataKinds))
        return {};

    const auto descriptors = ProgramParameterTable::getDescriptors (reference.kind);

    if (! juce::isPositiveAndBelow ((int) reference.index, (int) descriptors.size()))
        return {};

    const auto layout = ProgramParameterTable::getLayout (reference.kind);
    const auto& descriptor = descriptors[(size_t) reference.index];
    return formatParameterValue (descriptor, getParameterValue (block + layout.start, layout.length, descriptor));
}

int ProgramParameters::getParameterValue (const uint8_t* block, int blockLength, const data::ParameterDescriptor& descriptor)
{
    if (blockLength < (int) descriptor.offset + (int) descriptor.byteCount || descriptor.byteCount > 4)
        return 0;

    uint32_t bytes = 0;

    for (int i = descriptor.byteCount - 1; i >= 0; --i)
        bytes = (bytes << 8) | block[descriptor.offset + i];

    const int shift = 8 * descriptor.byteCount - descriptor.bitPosition - descriptor.bitWidth;

    if (shift < 0 || descriptor.bitWidth == 0)
        return 0;

    const auto field = (uint32_t) ((uint64_t) bytes >> shift);
    const auto mask = descriptor.bitWidth >= 32 ? 0xFFFFFFFFu : ((1u << descriptor.bitWidth) - 1u);
    const auto value = field & mask;

    if (descriptor.isSigned != 0 && descriptor.bitWidth < 32 && (value & (1u << (descriptor.bitWidth - 1))) != 0)
        return (int) (value | ~mask);

    return (int) value;
}

juce::String ProgramParameters::formatParameterValue (const data::ParameterDescriptor& descriptor, int value)
{
    if (descriptor.displayKind >= 21)
        return {};

    value = juce::jlimit ((int) descriptor.minimum, (int) descriptor.maximum, value);
    const int position = value - descriptor.minimum;

    switch (descriptor.displayKind)
    {
        case 1: case 2: case 8: return zeroPadded (value, 2);
        case 3: case 4: case 13: return zeroPadded (value, 3);
        case 5: return zeroPadded (value, 5);
        case 6: case 7: return zeroPadded (value, 1);
        case 9: case 10: case 11: case 12: return juce::String::formatted ("%+03d", value);
        case 14: return zeroPadded (value + 1, 3);
        case 15: return juce::String::charToString ((juce::juce_wchar) (uint8_t) value);
        case 16: return nameAt ({ "Disable", "Enable" }, position);
        case 17: return ParameterValueNames::getWaveName (std::strcmp (descriptor.name, "VCO1 Wave") == 0, position);
        case 18: return nameAt (ParameterValueNames::getSliderAssignNames(), position);
        case 19: return nameAt (ParameterValueNames::getMicrotuningNames(), position);
        case 20: return value == 0 ? "Off" : "On";
        default: return {};
    }
}
} // namespace x48061_data
