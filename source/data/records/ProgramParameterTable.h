#pragma once

#include "data/records/ParameterDescriptor.h"

#include <span>

namespace x48061_data
{
/** The data kinds that parameters can be read from, and the descriptor table
    of the program block (kind 0): the name characters, the two oscillator
    waves, the slider assignment and the microtuning. */
class ProgramParameterTable
{
public:
    enum DataKind
    {
        programKind = 0,
        globalKind = 1,
        tuningEntryKind = 2,
        tuningEntryAltKind = 3,
        numDataKinds = 4
    };

    enum ProgramParameterIndex
    {
        firstNameCharacter = 0,
        vco1Wave = 12,
        vco2Wave = 13,
        sliderAssign = 14,
        scaleSet = 15,
        numProgramParameters = 16
    };

    struct DataKindLayout
    {
        int start;
        int length;
    };

    /** The block layout of a kind; kind must be 0 to 3. */
    static DataKindLayout getLayout (int kind);

    /** The descriptor table of a kind: the program table for kind 0, empty for
        the other kinds. */
    static std::span<const data::ParameterDescriptor> getDescriptors (int kind);
};
} // namespace x48061_data
