/*
 * Writes a tune octave through the shared record container code, using its own tags and document
 * class.
 */
#include "data/serialization/TuneOctDataSerializer.h"

#include "data/serialization/TuneOctContainerFormat.h"

namespace x48061_data
{
data::SerializedData TuneOctDataSerializer::serialize() const
{
    return TuneOctContainerFormat::Container::serialize (record, TuneOctContainerFormat::tags);
}
} // namespace x48061_data
