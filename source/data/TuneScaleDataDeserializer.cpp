/*
 * Reads container bytes into the referenced record by handing them, with the scale tags, to the
 * shared container template.
 */
#include "data/TuneScaleDataDeserializer.h"

#include "data/TuneScaleContainerFormat.h"

namespace x48061_data
{
int TuneScaleDataDeserializer::deserialize (const data::SerializedData& source)
{
    return TuneScaleContainerFormat::Container::deserialize (record, source, TuneScaleContainerFormat::tags);
}
} // namespace x48061_data
