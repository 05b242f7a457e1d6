/*
 * Rebuilds a library from one container whose sections are themselves complete record containers.
 * The outer reader splits the container, and each section's payload goes to the deserializer of
 * its kind, which fills the next record of that kind.
 */
#include "data/serialization/LibraryDataDeserializer.h"

#include "data/serialization/DeserializeResult.h"
#include "data/serialization/ProgramDataDeserializer.h"
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/serialization/TuneOctDataDeserializer.h"
#include "data/serialization/TuneScaleDataDeserializer.h"

namespace x48061_data
{
int LibraryDataDeserializer::deserialize (const data::SerializedData& source)
{
    data::SerializedSectionDataReader reader;

    if (! reader.parse (source) || reader.getTag() != "tsrnLibD")
        return data::deserializeBadContainer;

    // Done only once the outer container is accepted, so a refused one leaves the library as it
    // was.
    library.initialise();
    int programIndex = 0, scaleIndex = 0, octaveIndex = 0;

    for (int i = 0; i < reader.getNumSections(); ++i)
    {
        const auto& section = reader.getSection (i);
        const data::SerializedData nested (section.payload);
        int result = data::deserializeOk;

        if (section.tag == "tsrnLibP")
        {
            // Sections carry no index: the third program section fills program 2, whatever lies
            // between.
            result = ProgramDataDeserializer (library.getProgram (programIndex++)).deserialize (nested);
        }
        else if (section.tag == "tsrnLibT")
        {
            // Tune scale and tune octave sections share their stored tag; the
            // nested container's own tag tells them apart.
            data::SerializedSectionDataReader nestedReader;

            if (! nestedReader.parse (nested))
                result = data::deserializeBadContent;
            else if (nestedReader.getTag() == "tsrnTunS")
                result = TuneScaleDataDeserializer (library.getTuneScale (scaleIndex++)).deserialize (nested);
            else if (nestedReader.getTag() == "tsrnTunO")
                result = TuneOctDataDeserializer (library.getTuneOct (octaveIndex++)).deserialize (nested);
        }

        // A nested code 2 becomes 3 here, because the library has already been initialised. A
        // section with an unknown tag keeps deserializeOk and is skipped.
        if (result != data::deserializeOk)
            return data::deserializeBadContent;
    }

    return data::deserializeOk;
}
} // namespace x48061_data
