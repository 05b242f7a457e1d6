#pragma once

#include "data/records/ParameterDescriptor.h"

#include <juce_core/juce_core.h>

namespace x48061_data
{
/** Reads parameter values out of a data block through their descriptors and
    turns them into the texts the program list shows. */
class ProgramParameters
{
public:
    /** The text of one parameter; empty for an unknown kind, a kind without a
        descriptor table or an index outside the table. The block must hold the
        kind's whole layout (448 bytes for programs). */
    static juce::String getParameterText (const uint8_t* block, data::ParameterReference reference);

    /** The raw value of a parameter in a block of the given length; 0 when the
        field lies outside the block. */
    static int getParameterValue (const uint8_t* block, int blockLength, const data::ParameterDescriptor& descriptor);

    /** The value clamped to the descriptor's range and formatted by its
        display kind. */
    static juce::String formatParameterValue (const data::ParameterDescriptor& descriptor, int value);
};
} // namespace x48061_data
