/*
 * Keeps the records in fixed arrays and hands them out by reference, so callers edit the library
 * in place. Copying, resetting and serializing work on the same arrays, and converting to and from
 * the container is left to helper objects that exist for one call.
 */
#include "data/library/LibraryData.h"

#include "data/records/IndexDiagnostics.h"
#include "data/serialization/LibraryDataDeserializer.h"
#include "data/serialization/LibraryDataSerializer.h"

namespace x48061_data
{
// The fallback records start from their defaults here, because copyFrom() leaves them out.
LibraryData::LibraryData (const LibraryData& other) : data::Data(), data::SerializableData()
{
    copyFrom (other);
}

LibraryData& LibraryData::operator= (const LibraryData& other)
{
    if (this != &other)
        copyFrom (other);

    return *this;
}

ProgramData& LibraryData::getProgram (int index)
{
    if (index >= 0 && index < numPrograms)
        return programs[(size_t) index];

    // Valid indices are 0 to 99, so -1 and 100 both end here. The fallback is one shared record:
    // what a caller writes into it is still there for the next wrong index.
    IndexDiagnostics::print ("Program Number Error: %d\n", index);
    return fallbackProgram;
}

const ProgramData& LibraryData::getProgram (int index) const
{
    // Casting const away keeps the range check in one place; the result is const again for the
    // caller.
    return const_cast<LibraryData*> (this)->getProgram (index);
}

TuneScaleData& LibraryData::getTuneScale (int index)
{
    if (index >= 0 && index < numTuneScales)
        return tuneScales[(size_t) index];

    IndexDiagnostics::print ("Tune Scale Number Error: %d\n", index);
    return fallbackTuneScale;
}

const TuneScaleData& LibraryData::getTuneScale (int index) const
{
    return const_cast<LibraryData*> (this)->getTuneScale (index);
}

TuneOctData& LibraryData::getTuneOct (int index)
{
    if (index >= 0 && index < numTuneOcts)
        return tuneOcts[(size_t) index];

    IndexDiagnostics::print ("Tune Oct Number Error: %d\n", index);
    return fallbackTuneOct;
}

const TuneOctData& LibraryData::getTuneOct (int index) const
{
    return const_cast<LibraryData*> (this)->getTuneOct (index);
}

void LibraryData::initialise()
{
    for (auto& program : programs)
        program.initialise();

    for (auto& scale : tuneScales)
        scale.initialise();

    for (auto& octave : tuneOcts)
        octave.initialise();
}

void LibraryData::copyFrom (const LibraryData& other)
{
    // ProgramData has a defaulted copy assignment, so this takes each program's information along
    // with its block.
    programs = other.programs;

    for (int i = 0; i < numTuneScales; ++i)
        tuneScales[(size_t) i] = other.tuneScales[(size_t) i];

    for (int i = 0; i < numTuneOcts; ++i)
        tuneOcts[(size_t) i] = other.tuneOcts[(size_t) i];
}

data::SerializedData LibraryData::serialize() const
{
    return LibraryDataSerializer (*this).serialize();
}

bool LibraryData::deserialize (const data::SerializedData& source)
{
    // The deserializer reports a status number, of which only 0 counts as success.
    return LibraryDataDeserializer (*this).deserialize (source) == 0;
}
} // namespace x48061_data
