#include "data/records/ProgramTuning.h"

namespace x48061_data
{
int ProgramTuning::listPositionFromCode (uint8_t code) noexcept
{
    if ((code & 0x80) == 0)
        return code < numFactoryTunings ? code : 0;

    const int shifted = (code + 151) & 0xFF; // code - 105 modulo 256
    return shifted < numListPositions ? shifted : 0;
}

uint8_t ProgramTuning::codeFromListPosition (int listPosition) noexcept
{
    return (uint8_t) (listPosition < numFactoryTunings ? listPosition : listPosition + 105);
}
} // namespace x48061_data
