#pragma once

#include "data/library/LibraryData.h"
#include "data/library/Singleton.h"

namespace x48061_data
{
/** The user tuning that the tuning editor works on: slots 0 to 5 are the
    user octaves 1 to 6, slots 6 to 11 the user scales 1 to 6. The tuning
    editor sets it when a slot is picked; the current tuning objects, the file
    operations and the synthesizer commands read it. Starts on slot 6 (user
    scale 1). */
class SelectedTuningSlot : public Singleton<SelectedTuningSlot>
{
public:
    static constexpr int numOctaveSlots = LibraryData::numTuneOcts;
    static constexpr int firstScaleSlot = numOctaveSlots;
    static constexpr int numSlots = numOctaveSlots + LibraryData::numTuneScales;
    static constexpr int initialSlot = firstScaleSlot;

    int getSlot() const noexcept { return slot; }
    /** Stores any number; values outside 0 to 11 are kept and handled by the readers. */
    void setSlot (int newSlot) noexcept { slot = newSlot; }

    bool isOctaveSlot() const noexcept { return slot >= 0 && slot < numOctaveSlots; }
    bool isScaleSlot() const noexcept { return slot >= firstScaleSlot && slot < numSlots; }

private:
    friend class Singleton<SelectedTuningSlot>;
    SelectedTuningSlot() = default;

    int slot = initialSlot;
};
} // namespace x48061_data
