#pragma once

#include "data/current/CurrentTuneOctDataObserver.h"
#include "data/current/CurrentTuningData.h"
#include "data/library/Singleton.h"
#include "data/records/TuneOctData.h"

namespace x48061_data
{
/** The user tune octave being edited on the microtuning page: a copy of its
    library slot and the edit buffer of its entries. */
class CurrentTuneOctData : public Singleton<CurrentTuneOctData>,
                            public CurrentTuningData<TuneOctData, CurrentTuneOctDataObserver>
{
public:
    /** Loads library octave slot (0 to 5; 6 loads slot 0) into the edit buffer
        and notifies; a slot above 6 only prints a diagnostic line. */
    void changeTuneOct (int slot) { change (slot, "TuneOct Change invalid:%03d\n"); }

    /** Writes the edit buffer into library octave slot (0 to 5, otherwise 0)
        without an undo step and sends it while the microtuning page is active. */
    void storeToLibrary (int slot) { store (slot); }

    /** Sends the selected library octave while the microtuning page is active
        and notifies the observers asynchronously. */
    void notifyCurrentTuneOct() { notifyCurrent(); }

    /** Takes pitch classes C to B from keys 60 to 71 of a tuning template
        (folded into -12 to +23 semitones), as one undo step on the selected
        slot, and notifies. An index outside 0 to 22 only prints a line. */
    void applyOctaveTemplate (int index);

private:
    friend class Singleton<CurrentTuneOctData>;
    CurrentTuneOctData() = default;

    TuneOctData& getLibrarySlot (int index) override;
    int getLibraryIndexForSelectedSlot (int selectedSlot) const override;
    void transmit (const TuneOctData& octave) override;
    void callObserver (CurrentTuneOctDataObserver& observer) override { observer.currentTuneOctChanged(); }
};
} // namespace x48061_data
