#pragma once

#include "data/serialization/SerializedData.h"

namespace data
{
/** A record that can be turned into a serialized container and read back. */
class SerializableData
{
public:
    virtual ~SerializableData() = default;

    virtual SerializedData serialize() const = 0;
    /** True on success; see each record for what a failure leaves behind. */
    virtual bool deserialize (const SerializedData& source) = 0;
};
} // namespace data
