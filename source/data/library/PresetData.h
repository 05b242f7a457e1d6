/*
 * Holds a whole pack by value, so copying a PresetData duplicates its programs, its fallback and
 * its information.
 */
#pragma once

#include "data/library/Data.h"
#include "data/library/LibraryData.h"
#include "data/library/PresetInformation.h"
#include "data/records/ProgramData.h"

#include <array>

namespace x48061_data
{
/** One installed preset pack: 100 programs and the pack's information. */
class PresetData : public data::Data
{
public:
    // Taken from the library, so that an index valid in a pack is also valid in the user's
    // library.
    static constexpr int numPrograms = LibraryData::numPrograms;

    ProgramData& getProgram (int index);
    const ProgramData& getProgram (int index) const;

    const PresetInformation& getInformation() const noexcept { return information; }
    void setInformation (const PresetInformation& newInformation) { information = newInformation; }

private:
    std::array<ProgramData, numPrograms> programs;
    ProgramData fallbackProgram;
    PresetInformation information;
};
} // namespace x48061_data
