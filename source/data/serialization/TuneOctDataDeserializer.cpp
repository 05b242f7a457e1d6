/*
 * Reads a tune octave by handing the shared record container code its tags and information
 * document class.
 */
#include "data/serialization/TuneOctDataDeserializer.h"

#include "data/serialization/TuneOctContainerFormat.h"

namespace x48061_data
{
int TuneOctDataDeserializer::deserialize (const data::SerializedData& source)
{
    return TuneOctContainerFormat::Container::deserialize (record, source, TuneOctContainerFormat::tags);
}
} // namespace x48061_data
