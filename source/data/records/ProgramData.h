#pragma once

#include "data/library/Data.h"
#include "data/records/ProgramInformation.h"
#include "data/serialization/SerializableData.h"

#include <array>
#include <cstdint>

namespace x48061_data
{
/** One program: the 448-byte block the synthesizer keeps, and its information.
    Only the name, the program tuning code and the fields read by the parameter
    table are interpreted; every other byte is carried unchanged. */
class ProgramData : public data::Data, public data::SerializableData
{
public:
    static constexpr int blockSize = 448;
    static constexpr int nameOffset = 4;
    static constexpr int nameLength = 12;
    static constexpr int tuningCodeOffset = 38;

    using Block = std::array<uint8_t, blockSize>;

    ProgramData();
    ProgramData (const ProgramData&) = default;
    ProgramData& operator= (const ProgramData&) = default;

    /** Copies min(length, 448) bytes and fills the rest of the block with zero. */
    void setBlock (const void* bytes, size_t length);
    const Block& getBlock() const noexcept { return block; }

    juce::String getName() const;
    /** Stores the name as "%-12.12s": cut to 12 characters, padded with spaces. */
    void setName (const juce::String& name);

    /** The list position 0 to 34 of the tuning code in byte 38. */
    int getProgramTuning() const;
    uint8_t getProgramTuningCode() const noexcept { return block[tuningCodeOffset]; }
    void setProgramTuningCode (uint8_t code) noexcept { block[tuningCodeOffset] = code; }

    const ProgramInformation& getInformation() const noexcept { return information; }
    void setInformation (const ProgramInformation& newInformation) { information = newInformation; }

    /** Puts the initial program block back; the information is left as it is. */
    void initialise();

    static const Block& getInitialBlock();

    /** The program container: block and information. */
    data::SerializedData serialize() const override;
    /** See ProgramDataDeserializer for what a failure leaves behind. */
    bool deserialize (const data::SerializedData& source) override;

private:
    Block block;
    ProgramInformation information;
};
} // namespace x48061_data
