/*
 * Writes a tune scale through the shared record container code, using its own tags and document
 * class.
 */
#include "data/serialization/TuneScaleDataSerializer.h"

#include "data/serialization/TuneScaleContainerFormat.h"

namespace x48061_data
{
data::SerializedData TuneScaleDataSerializer::serialize() const
{
    return TuneScaleContainerFormat::Container::serialize (record, TuneScaleContainerFormat::tags);
}
} // namespace x48061_data
