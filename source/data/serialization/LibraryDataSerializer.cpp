/*
 * Nests the complete container of each program, tune scale and tune octave in one library
 * container. Sections carry no index, so their order alone tells which record each belongs to.
 */
#include "data/serialization/LibraryDataSerializer.h"

#include "data/serialization/ProgramDataSerializer.h"
#include "data/serialization/SerializedSectionDataWriter.h"
#include "data/serialization/TuneOctDataSerializer.h"
#include "data/serialization/TuneScaleDataSerializer.h"

namespace x48061_data
{
data::SerializedData LibraryDataSerializer::serialize() const
{
    data::SerializedData result;
    data::SerializedSectionDataWriter writer (result);

    for (int i = 0; i < LibraryData::numPrograms; ++i)
        writer.writeSection ("tsrnLibP", ProgramDataSerializer (library.getProgram (i)).serialize().getBlock());

    // Only 8 characters of a tag are stored, so this one and the tune octave tag both become
    // "tsrnLibT".
    for (int i = 0; i < LibraryData::numTuneScales; ++i)
        writer.writeSection ("tsrnLibTS", TuneScaleDataSerializer (library.getTuneScale (i)).serialize().getBlock());

    for (int i = 0; i < LibraryData::numTuneOcts; ++i)
        writer.writeSection ("tsrnLibTO", TuneOctDataSerializer (library.getTuneOct (i)).serialize().getBlock());

    writer.finish ("tsrnLibD");
    return result;
}
} // namespace x48061_data
