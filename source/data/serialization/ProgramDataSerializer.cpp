/*
 * Writes a program through the shared record container code, which the program's tags and document
 * class specialise.
 */
#include "data/serialization/ProgramDataSerializer.h"

#include "data/serialization/ProgramContainerFormat.h"

namespace x48061_data
{
data::SerializedData ProgramDataSerializer::serialize() const
{
    return ProgramContainerFormat::Container::serialize (record, ProgramContainerFormat::tags);
}
} // namespace x48061_data
