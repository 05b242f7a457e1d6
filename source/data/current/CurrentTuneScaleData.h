#pragma once

#include "data/current/CurrentTuneScaleDataObserver.h"
#include "data/current/CurrentTuningData.h"
#include "data/library/Singleton.h"
#include "data/records/TuneScaleData.h"

namespace x48061_data
{
/** The user tune scale being edited on the microtuning page: a copy of its
    library slot and the edit buffer of its entries. */
class CurrentTuneScaleData : public Singleton<CurrentTuneScaleData>,
                            public CurrentTuningData<TuneScaleData, CurrentTuneScaleDataObserver>
{
public:
    /** Loads library scale slot (0 to 5; 6 loads slot 0) into the edit buffer
        and notifies; a slot above 6 only prints a diagnostic line. */
    void changeTuneScale (int slot) { change (slot, "TuneScale Change invalid:%03d\n"); }

    /** Writes the edit buffer into library scale slot (0 to 5, otherwise 0)
        without an undo step and sends it while the microtuning page is active. */
    void storeToLibrary (int slot) { store (slot); }

    /** Sends the selected library scale while the microtuning page is active
        and notifies the observers asynchronously. */
    void notifyCurrentTuneScale() { notifyCurrent(); }

    /** Takes all 128 notes of a tuning template (0 to 22) as one undo step on
        the selected scale slot (scale 0 while an octave is selected); the
        caller notifies. */
    void applyScaleTemplate (int index);

private:
    friend class Singleton<CurrentTuneScaleData>;
    CurrentTuneScaleData() = default;

    TuneScaleData& getLibrarySlot (int index) override;
    int getLibraryIndexForSelectedSlot (int selectedSlot) const override;
    void transmit (const TuneScaleData& scale) override;
    void callObserver (CurrentTuneScaleDataObserver& observer) override { observer.currentTuneScaleChanged(); }
};
} // namespace x48061_data
