#pragma once

#include <cstdint>

namespace x48061_data
{
/** One microtuning choice of a program. Byte 38 of a program holds a code:
    0 to 22 the factory tunings, 128 to 133 the user scales, 134 to 139 the user
    octaves. The user picks from a list of 35 positions: the factory tunings at
    their code, the user tunings at code minus 105. */
class ProgramTuning
{
public:
    static constexpr int numListPositions = 35;
    static constexpr int numFactoryTunings = 23;

    ProgramTuning() = default;
    explicit ProgramTuning (int listPosition) : position (listPosition) {}

    int getListPosition() const noexcept { return position; }
    void setListPosition (int listPosition) noexcept { position = listPosition; }
    uint8_t getCode() const noexcept { return codeFromListPosition (position); }

    /** Invalid codes give position 0. */
    static int listPositionFromCode (uint8_t code) noexcept;
    static uint8_t codeFromListPosition (int listPosition) noexcept;

private:
    int position = 0;
};
} // namespace x48061_data
