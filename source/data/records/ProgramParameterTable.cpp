#include "data/records/ProgramParameterTable.h"

#include <array>

namespace x48061_data
{
namespace
{
constexpr uint32_t nameCategory = 2;
constexpr uint32_t programCategory = 3;

constexpr data::ParameterDescriptor nameCharacter (const char* name, uint16_t offset)
{
    return { name, "", "", 32, 125, 0, 0, offset, 1, 0, 8, 0, nameCategory, 15 };
}

constexpr std::array<data::ParameterDescriptor, ProgramParameterTable::numProgramParameters> programDescriptors {
    nameCharacter ("Program Name 1", 4),
    nameCharacter ("Program Name 2", 5),
    nameCharacter ("Program Name 3", 6),
    nameCharacter ("Program Name 4", 7),
    nameCharacter ("Program Name 5", 8),
    nameCharacter ("Program Name 6", 9),
    nameCharacter ("Program Name 7", 10),
    nameCharacter ("Program Name 8", 11),
    nameCharacter ("Program Name 9", 12),
    nameCharacter ("Program Name 10", 13),
    nameCharacter ("Program Name 11", 14),
    nameCharacter ("Program Name 12", 15),
    data::ParameterDescriptor { "VCO1 Wave", "Wave", "", 0, 2, 0, 0, 30, 1, 0, 2, 0, programCategory, 17 },
    data::ParameterDescriptor { "VCO2 Wave", "Wave", "", 0, 2, 0, 0, 31, 1, 0, 2, 0, programCategory, 17 },
    data::ParameterDescriptor { "Slider Assign", "Slider", "", 0, 78, 0, 0, 42, 1, 0, 8, 0, programCategory, 18 },
    data::ParameterDescriptor { "Scale Set", "Scale", "", 0, 139, 0, 0, 38, 1, 0, 8, 0, programCategory, 19 },
};

constexpr std::array<ProgramParameterTable::DataKindLayout, ProgramParameterTable::numDataKinds> layouts { {
    { 0, 448 }, // program block
    { 0, 96 },  // global data block
    { 0, 3 },   // one tuning entry
    { 0, 3 },   // one tuning entry
} };
} // namespace

ProgramParameterTable::DataKindLayout ProgramParameterTable::getLayout (int kind)
{
    return layouts[(size_t) kind];
}

std::span<const data::ParameterDescriptor> ProgramParameterTable::getDescriptors (int kind)
{
    if (kind == programKind)
        return programDescriptors;

    return {};
}
} // namespace x48061_data
