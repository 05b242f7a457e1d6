#pragma once

#include "data/library/Data.h"
#include "data/records/ProgramData.h"
#include "data/serialization/SerializableData.h"
#include "data/records/TuneOctData.h"
#include "data/records/TuneScaleData.h"

#include <array>

namespace x48061_data
{
/** The user's library: 100 programs, 6 user scales and 6 user octaves. Beside
    each array lies a fallback record that out-of-range accessors hand out, so a
    wrong index never reaches outside the arrays. */
class LibraryData : public data::Data, public data::SerializableData
{
public:
    static constexpr int numPrograms = 100;
    static constexpr int numTuneScales = 6;
    static constexpr int numTuneOcts = 6;

    LibraryData() = default;
    LibraryData (const LibraryData& other);
    LibraryData& operator= (const LibraryData& other);

    ProgramData& getProgram (int index);
    const ProgramData& getProgram (int index) const;
    TuneScaleData& getTuneScale (int index);
    const TuneScaleData& getTuneScale (int index) const;
    TuneOctData& getTuneOct (int index);
    const TuneOctData& getTuneOct (int index) const;

    /** Every record (not the fallbacks) gets its initial block; information stays. */
    void initialise();

    /** Programs with their information, tunings block only; fallbacks untouched. */
    void copyFrom (const LibraryData& other);

    /** The library container of 100 programs, 6 scales and 6 octaves. */
    data::SerializedData serialize() const override;
    bool deserialize (const data::SerializedData& source) override;

private:
    std::array<ProgramData, numPrograms> programs;
    ProgramData fallbackProgram;
    std::array<TuneScaleData, numTuneScales> tuneScales;
    TuneScaleData fallbackTuneScale;
    std::array<TuneOctData, numTuneOcts> tuneOcts;
    TuneOctData fallbackTuneOct;
};
} // namespace x48061_data
