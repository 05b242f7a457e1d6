#pragma once

#include "data/library/Data.h"
#include "data/records/TuningBlock.h"
#include "data/records/TuningInformation.h"
#include "data/serialization/SerializableData.h"

namespace x48061_data
{
/** What the user tuning records share: a block that starts with entry k as
    (k, 0, 0), and the information record. Assignment copies the block only,
    so information records stay with their slot; copy construction copies both. */
template <int EntryCount>
class TuningRecord : public data::Data, public data::SerializableData, public TuningBlock<EntryCount>
{
public:
    using Block = typename TuningBlock<EntryCount>::Block;

    TuningRecord (const TuningRecord&) = default;

    TuningRecord& operator= (const TuningRecord& other)
    {
        this->block = other.block;
        return *this;
    }

    void initialise() { this->block = getInitialBlock(); }

    static const Block& getInitialBlock()
    {
        static const Block initial = [] {
            Block entries {};

            for (int entry = 0; entry < EntryCount; ++entry)
                entries[(size_t) (entry * TuningEntry::size)] = (uint8_t) entry;

            return entries;
        }();

        return initial;
    }

    const TuningInformation& getInformation() const noexcept { return information; }
    void setInformation (const TuningInformation& newInformation) { information = newInformation; }

protected:
    TuningRecord() : TuningBlock<EntryCount> (getInitialBlock()) {}

private:
    TuningInformation information;
};
} // namespace x48061_data
