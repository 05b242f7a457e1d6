/*
 * Reads a program by handing the shared record container code the program's tags and information
 * document class.
 */
#include "data/serialization/ProgramDataDeserializer.h"

#include "data/serialization/ProgramContainerFormat.h"

namespace x48061_data
{
int ProgramDataDeserializer::deserialize (const data::SerializedData& source)
{
    return ProgramContainerFormat::Container::deserialize (record, source, ProgramContainerFormat::tags);
}
} // namespace x48061_data
