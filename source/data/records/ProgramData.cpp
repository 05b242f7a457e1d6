/*
 * Interprets the few known fields of a program directly inside its raw block, so no separate copy
 * of the name or tuning code can get out of step. New and reset programs both copy one shared
 * initial block, and container conversion is delegated to serializer objects.
 */
#include "data/records/ProgramData.h"

#include "data/serialization/ProgramDataDeserializer.h"
#include "data/serialization/ProgramDataSerializer.h"
#include "data/records/ProgramTuning.h"

#include <algorithm>
#include <cstring>

namespace x48061_data
{
namespace
{
ProgramData::Block makeInitialBlock()
{
    ProgramData::Block initial {};
    // Copies 16 characters without a terminator: "PROG" fills bytes 0 to 3 and "Init Program"
    // exactly the 12 name bytes from offset 4.
    std::memcpy (initial.data(), "PROGInit Program", 16);

    const uint8_t bytes16to31[] = { 0x80, 0x00, 0x80, 0x00, 0xFF, 0x00, 0xFF, 0x00,
                                    0x00, 0x00, 0x80, 0x80, 0x80, 0x00, 0x90, 0x90 };
    const uint8_t bytes32to46[] = { 0x00, 0x33, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00,
                                    0x00, 0x00, 0x38, 0x22, 0x00, 0x66, 0x00 };
    std::memcpy (initial.data() + 16, bytes16to31, sizeof (bytes16to31));
    std::memcpy (initial.data() + 32, bytes32to46, sizeof (bytes32to46));
    // Fills bytes 47 to 95; "SEQD" follows at 96 to 99, and everything from byte 100 on stays zero
    // from the value initialisation.
    std::fill (initial.begin() + 47, initial.begin() + 96, uint8_t { 0xFF });
    std::memcpy (initial.data() + 96, "SEQD", 4);
    return initial;
}
} // namespace

const ProgramData::Block& ProgramData::getInitialBlock()
{
    static const Block initial = makeInitialBlock();
    return initial;
}

ProgramData::ProgramData() : block (getInitialBlock())
{
}

void ProgramData::setBlock (const void* bytes, size_t length)
{
    const auto count = std::min (length, (size_t) blockSize);

    // With length 0 the source is not touched and the whole block is cleared.
    if (count > 0)
        std::memcpy (block.data(), bytes, count);

    // Clears the remainder so that no bytes of the previous program survive a short input: 100
    // bytes given means 100 to 447 become zero.
    std::fill (block.begin() + (std::ptrdiff_t) count, block.end(), uint8_t { 0 });
}

juce::String ProgramData::getName() const
{
    juce::String name;

    for (int i = 0; i < nameLength; ++i)
    {
        const auto byte = block[(size_t) (nameOffset + i)];

        // The name ends at the first zero or non-ASCII byte. Padding spaces are not trimmed, so
        // "Bass" stored by setName() comes back with eight trailing spaces.
        if (byte == 0 || (byte & 0x80) != 0)
            break;

        name += juce::String::charToString ((juce::juce_wchar) byte);
    }

    return name;
}

void ProgramData::setName (const juce::String& name)
{
    const auto text = name.toStdString();

    // The limit of 12 counts UTF-8 bytes, and no terminator is written.
    for (int i = 0; i < nameLength; ++i)
        block[(size_t) (nameOffset + i)] = i < (int) text.size() ? (uint8_t) text[(size_t) i] : uint8_t { ' ' };
}

int ProgramData::getProgramTuning() const
{
    // Translates the raw code on every call, so the result follows setProgramTuningCode() at once.
    return ProgramTuning::listPositionFromCode (getProgramTuningCode());
}

void ProgramData::initialise()
{
    block = getInitialBlock();
}

data::SerializedData ProgramData::serialize() const
{
    return ProgramDataSerializer (*this).serialize();
}

bool ProgramData::deserialize (const data::SerializedData& source)
{
    return ProgramDataDeserializer (*this).deserialize (source) == 0;
}
} // namespace x48061_data
