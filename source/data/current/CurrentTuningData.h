#pragma once

#include "data/status/ActivePageStatus.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/records/IndexDiagnostics.h"
#include "data/library/LibraryData.h"
#include "data/library/ListenerHolder.h"
#include "data/current/LiveTransmission.h"
#include "data/status/SelectedTuningSlot.h"
#include "data/records/TuningEntry.h"

#include <juce_events/juce_events.h>

#include <array>

namespace x48061_data
{
/** What the current tune scale and the current tune octave share: a copy of
    the library slot being edited, the edit buffer the tuning editor changes,
    storing the buffer back into the library, and sending the tuning to the
    synthesizer while the microtuning page is active. The observers hear of
    every reload and of every undo manager change, once per message-loop turn. */
template <typename Record, typename Observer>
class CurrentTuningData : public ListenerHolder<Observer>,
                         private juce::AsyncUpdater,
                         private juce::ChangeListener
{
public:
    static constexpr int numEntries = Record::numEntries;
    static constexpr int numLibrarySlots = LibraryData::numTuneScales;
    using EditBuffer = std::array<TuningEntry, (size_t) numEntries>;

    /** A copy of the library slot taken by the last change or store. */
    const Record& getCurrentRecord() const noexcept { return currentRecord; }

    const EditBuffer& getEditBuffer() const noexcept { return editBuffer; }
    void setEditBuffer (const EditBuffer& entries) noexcept { editBuffer = entries; }

    /** One entry of the edit buffer; an entry outside the buffer reads as zero. */
    TuningEntry getEditEntry (int entry) const noexcept
    {
        return juce::isPositiveAndBelow (entry, numEntries) ? editBuffer[(size_t) entry] : TuningEntry {};
    }

    /** Replaces one entry; an entry outside the buffer is ignored. */
    void setEditEntry (int entry, const TuningEntry& value) noexcept
    {
        if (juce::isPositiveAndBelow (entry, numEntries))
            editBuffer[(size_t) entry] = value;
    }

    /** Whether the tuning editor shows an entry one semitone higher with a
        negative cent value; writing a note value takes it into account. */
    bool isShifted (int entry) const { return shiftedFlags.at ((size_t) entry); }
    void setShifted (int entry, bool shifted) { shiftedFlags.at ((size_t) entry) = shifted; }

protected:
    CurrentTuningData() { application::ApplicationUndoManager::getInstance().addChangeListener (this); }

    ~CurrentTuningData() override
    {
        cancelPendingUpdate();

        if (auto* undoManager = application::ApplicationUndoManager::getInstanceWithoutCreating())
            undoManager->removeChangeListener (this);
    }

    /** The library record of a slot; out-of-range slots reach the fallback. */
    virtual Record& getLibrarySlot (int index) = 0;
    /** The library slot that the tuning editor's selected slot names. */
    virtual int getLibraryIndexForSelectedSlot (int selectedSlot) const = 0;
    virtual void transmit (const Record& record) = 0;
    virtual void callObserver (Observer& observer) = 0;

    /** Loads a library slot into the current record and the edit buffer. */
    void change (int slot, const char* invalidSlotFormat)
    {
        if (slot > numLibrarySlots)
        {
            IndexDiagnostics::print (invalidSlotFormat, slot);
            return;
        }

        takeCurrentRecordFrom (getLibrarySlot (slotOrFirst (slot)));

        for (int i = 0; i < numEntries; ++i)
            editBuffer[(size_t) i] = currentRecord.getEntry (i);

        notifyCurrent();
    }

    /** Writes the edit buffer into the library slot directly, without an undo
        step, and sends the result while the microtuning page is active. */
    void store (int slot)
    {
        auto& librarySlot = getLibrarySlot (slotOrFirst (slot));
        takeCurrentRecordFrom (librarySlot);

        for (int i = 0; i < numEntries; ++i)
        {
            currentRecord.setEntry (i, editBuffer[(size_t) i]);
            librarySlot.setEntry (i, editBuffer[(size_t) i]);
        }

        if (isLiveTransmissionAllowed())
            transmit (currentRecord);
    }

    /** Sends the selected library tuning while the microtuning page is active,
        then tells the observers. */
    void notifyCurrent()
    {
        if (isLiveTransmissionAllowed())
            transmit (getLibrarySlot (getLibraryIndexForSelectedSlot (SelectedTuningSlot::getInstance().getSlot())));

        triggerAsyncUpdate();
    }

private:
    static int slotOrFirst (int slot) noexcept { return slot < numLibrarySlots ? slot : 0; }

    static bool isLiveTransmissionAllowed()
    {
        return ActivePageStatus::getInstance().isMicrotuningPageActive() && ! LiveTransmission::isCommunicating();
    }

    void takeCurrentRecordFrom (const Record& librarySlot)
    {
        currentRecord = librarySlot;
        currentRecord.setInformation (librarySlot.getInformation());
    }

    void changeListenerCallback (juce::ChangeBroadcaster*) override { triggerAsyncUpdate(); }

    void handleAsyncUpdate() override
    {
        this->callListeners ([this] (Observer& observer) { callObserver (observer); });
    }

    Record currentRecord;
    EditBuffer editBuffer {};
    std::array<bool, (size_t) numEntries> shiftedFlags {};
};
} // namespace x48061_data
