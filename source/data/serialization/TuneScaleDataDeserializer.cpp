/*
 * Reads a tune scale by handing the shared record container code its tags and information document
 * class.
 */
#include "data/serialization/TuneScaleDataDeserializer.h"

#include "data/serialization/TuneScaleContainerFormat.h"

namespace x48061_data
{
int TuneScaleDataDeserializer::deserialize (const data::SerializedData& source)
{
    return TuneScaleContainerFormat::Container::deserialize (record, source, TuneScaleContainerFormat::tags);
}
} // namespace x48061_data
