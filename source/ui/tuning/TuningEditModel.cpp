/*
 * Turns slot choices, page moves and note or cent input into reads and writes of two shared edit
 * buffers, one for octave tunings and one for scales, chosen by the selected slot at each access.
 * The model itself keeps just the scale page and two flags. Cent input first sets an entry's
 * fraction and shifted flag, then writes the note, which depends on that flag; the result stays
 * live or becomes an undoable action. Building the pairs also writes: it sets the shifted flags
 * that later note edits read, so fetch pairs after a slot or page change before editing a note.
 */
#include "ui/tuning/TuningEditModel.h"

#include "data/status/ActivePageStatus.h"
#include "data/actions/ApplicationUndoManager.h"
#include "data/current/CurrentTuneOctData.h"
#include "data/current/CurrentTuneScaleData.h"
#include "data/status/DataChangeBroadcaster.h"
#include "data/records/IndexDiagnostics.h"
#include "data/status/SelectedTuningSlot.h"
#include "data/actions/SetTuneOctEditAction.h"
#include "data/actions/SetTuneScaleEditAction.h"
#include "data/actions/TransactionNames.h"
#include "data/records/TuningTemplates.h"

namespace x48061_ui
{
using x48061_data::CurrentTuneOctData;
using x48061_data::CurrentTuneScaleData;
using x48061_data::SelectedTuningSlot;
using x48061_data::TuningEntry;

TuningEditModel::TuningEditModel()
{
    // selectTuningSlot is used instead of pickSlot, which would set storePending and make the
    // first refresh write to the library. Listening starts afterwards, so that dataChanged finds a
    // slot already selected.
    selectTuningSlot (SelectedTuningSlot::initialSlot);
    data::DataChangeBroadcaster::getInstance().addListener (this);
}

TuningEditModel::~TuningEditModel()
{
    if (auto* broadcaster = data::DataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener (this);
}

int TuningEditModel::getSelectedTuningSlot() const
{
    return SelectedTuningSlot::getInstance().getSlot();
}

bool TuningEditModel::isOctaveSelected() const
{
    return getSelectedTuningSlot() < SelectedTuningSlot::numOctaveSlots;
}

TuningEntryDisplay::Kind TuningEditModel::getKind() const
{
    return isOctaveSelected() ? TuningEntryDisplay::Kind::octave : TuningEntryDisplay::Kind::scale;
}

void TuningEditModel::selectTuningSlot (int slot)
{
    SelectedTuningSlot::getInstance().setSlot (slot);

    // A slot at or past numSlots loads nothing, and both edit buffers keep what they hold.
    if (slot >= SelectedTuningSlot::numSlots)
        return;

    // Scale slots are numbered after the octave slots, so firstScaleSlot is subtracted to get the
    // index within the scales.
    if (slot < SelectedTuningSlot::numOctaveSlots)
        CurrentTuneOctData::getInstance().changeTuneOct (slot);
    else
        CurrentTuneScaleData::getInstance().changeTuneScale (slot - SelectedTuningSlot::firstScaleSlot);
}

void TuningEditModel::pickSlot (int slot)
{
    // The selection must come first, because isOctaveSelected below has to judge the new slot and
    // not the previous one.
    selectTuningSlot (slot);

    if (! isOctaveSelected() && onScaleSlotPicked)
        onScaleSlotPicked();

    // Set before the request, so that the refresh it leads to already stores.
    storePending = true;
    requestRefresh();
}

void TuningEditModel::setScalePage (int page)
{
    // The clamp lets the arrow keys step without checking bounds: page -1 becomes 0 and page 11
    // becomes 10.
    scalePage = juce::jlimit (0, numScalePages - 1, page);
}

bool TuningEditModel::showPreviousPage()
{
    if (isOctaveSelected())
        return false;

    setScalePage (scalePage - 1);
    requestRefresh();
    return true;
}

bool TuningEditModel::showNextPage()
{
    if (isOctaveSelected())
        return false;

    setScalePage (scalePage + 1);
    requestRefresh();
    return true;
}

int TuningEditModel::getPageBase() const
{
    // The initial scale page 5 gives 60, so pair 0 then shows note 60.
    return isOctaveSelected() ? 0 : scalePage * numPairs;
}

std::array<TuningEditModel::PairView, TuningEditModel::numPairs> TuningEditModel::getPairs()
{
    std::array<PairView, numPairs> pairs;
    const auto kind = getKind();
    const auto base = getPageBase();

    for (int pair = 0; pair < numPairs; ++pair)
    {
        const auto entry = base + pair;

        // On page 10 the base is 120: pairs 0 to 7 are entries 120 to 127, and pair 8 would be
        // entry 128, which does not exist.
        if (entry > 127)
        {
            pairs[(size_t) pair].inUse = false;
            continue;
        }

        pairs[(size_t) pair].value = TuningEntryDisplay::show (getEntry (entry), kind);
        // writeNote reads this flag to know that the shown note is one above the stored semitone.
        // Semitone 60 with 70 cents shows as 61 and -30; without the flag, writing 61 back would
        // store 61 instead of 60.
        setShifted (entry, pairs[(size_t) pair].value.shifted);
    }

    return pairs;
}

std::array<TuningEditModel::PairView, TuningEditModel::numPairs> TuningEditModel::refresh()
{
    // The pairs are copied before the store, so nothing the store sets off can change what this
    // refresh returns.
    const auto pairs = getPairs();

    if (storePending)
        storeToLibrary();

    return pairs;
}

void TuningEditModel::storeToLibrary()
{
    const auto slot = getSelectedTuningSlot();

    if (isOctaveSelected())
        CurrentTuneOctData::getInstance().storeToLibrary (slot);
    else
        CurrentTuneScaleData::getInstance().storeToLibrary (slot - SelectedTuningSlot::firstScaleSlot);
}

bool TuningEditModel::writeNote (int note, int pageBase, int i)
{
    // An octave ignores pageBase, so a base left over from a scale page cannot move the write to
    // another entry.
    const auto entryIndex = isOctaveSelected() ? i : pageBase + i;

    if (entryIndex < 0 || entryIndex > 127 || (isOctaveSelected() && entryIndex >= CurrentTuneOctData::numEntries))
        return false;

    // The whole entry is read and written back, because only its semitone changes and the cents
    // fraction must survive.
    auto entry = getEntry (entryIndex);
    TuningEntryDisplay::writeNote (entry, note, isShifted (entryIndex), getKind());
    setEntry (entryIndex, entry);
    return true;
}

void TuningEditModel::setNote (int note, int pageBase, int i)
{
    if (writeNote (note, pageBase, i))
        performEditAction();

    // Set even when the write was refused, so a following dragEnded still asks for a refresh.
    editedFlag = true;
}

void TuningEditModel::setNoteLive (int note, int pageBase, int i)
{
    writeNote (note, pageBase, i);
    editedFlag = true;
}

void TuningEditModel::setCents (int cents, int pageBase, int i)
{
    const auto entryIndex = isOctaveSelected() ? i : pageBase + i;

    if (entryIndex < 0 || entryIndex > 127 || (isOctaveSelected() && entryIndex >= CurrentTuneOctData::numEntries))
        return;

    auto entry = getEntry (entryIndex);
    // writeCents changes the entry and returns the new flag, so it has to run before setEntry
    // stores the entry. The semitone is left alone: when the flag changes, the entry is a semitone
    // off until the note is written again.
    setShifted (entryIndex, TuningEntryDisplay::writeCents (entry, cents));
    setEntry (entryIndex, entry);
}

void TuningEditModel::writeGuardedCents (int pair, int cents, int note)
{
    // At the lowest note there is nothing below to shift to.
    if (note <= TuningEntryDisplay::getLowestNote (getKind()) && cents < 0)
        cents = 0;

    setCents (cents, getPageBase(), pair);
}

void TuningEditModel::centsChanged (int pair, int cents, int note, bool commit)
{
    // Cents go first because the note write needs the new shifted flag. Going from note 60 with 0
    // cents to -30 stores a fraction of 70 cents and sets the flag; writing note 60 then stores
    // semitone 59, and 59 plus 70 cents is 60 minus 30.
    writeGuardedCents (pair, cents, note);

    if (commit)
        setNote (note, getPageBase(), pair);
    else
        setNoteLive (note, getPageBase(), pair);
}

void TuningEditModel::noteChanged (int pair, int note, int cents, bool commit)
{
    // Zero cents also clear the shifted flag. Otherwise a scale entry moved to note 0 with -20
    // cents would keep a fraction of 80 cents and show as note 1 with -20.
    if (note <= TuningEntryDisplay::getLowestNote (getKind()) && cents < 0)
        setCents (0, getPageBase(), pair);

    if (commit)
        setNote (note, getPageBase(), pair);
    else
        setNoteLive (note, getPageBase(), pair);
}

void TuningEditModel::dragEnded()
{
    // The flag is used up here, so a second call without a write in between does nothing.
    if (! editedFlag)
        return;

    editedFlag = false;
    requestRefresh();
}

void TuningEditModel::performEditAction()
{
    // Callers put the new values into the edit buffer first, as the action is given only the slot.
    // Each call opens its own transaction, which keeps separate edits separately undoable.
    const auto slot = getSelectedTuningSlot();
    auto& undoManager = application::ApplicationUndoManager::getInstance();

    if (isOctaveSelected())
    {
        undoManager.beginNewTransaction (x48061_action::TransactionNames::pasteTuneOct);
        undoManager.perform (new x48061_action::SetTuneOctEditAction (slot));
    }
    else
    {
        undoManager.beginNewTransaction (x48061_action::TransactionNames::pasteTuneScale);
        undoManager.perform (new x48061_action::SetTuneScaleEditAction (slot - SelectedTuningSlot::firstScaleSlot));
    }
}

void TuningEditModel::initialiseTuning()
{
    if (isOctaveSelected())
    {
        auto& octave = CurrentTuneOctData::getInstance();

        // The loop fills the buffer directly and one action follows, so the reset is undone as a
        // whole and not entry by entry.
        for (int pitchClass = 0; pitchClass < CurrentTuneOctData::numEntries; ++pitchClass)
            octave.setEditEntry (pitchClass, { (uint8_t) pitchClass, 0, 0 });

        performEditAction();
        octave.notifyCurrentTuneOct();
    }
    else
    {
        auto& scale = CurrentTuneScaleData::getInstance();
        // Index 0 is the same template that chooseTemplate applies for identifier 1.
        scale.applyScaleTemplate (0);
        scale.notifyCurrentTuneScale();
    }

    requestRefresh();
}

void TuningEditModel::chooseTemplate (int identifier)
{
    if (isOctaveSelected())
    {
        CurrentTuneOctData::getInstance().applyOctaveTemplate (identifier - 1);
    }
    else if (x48061_data::TuningTemplates::isValidIndex (identifier - 1))
    {
        auto& scale = CurrentTuneScaleData::getInstance();
        scale.applyScaleTemplate (identifier - 1);
        scale.notifyCurrentTuneScale();
    }
    else
    {
        // An invalid index leaves the scale unchanged, but the refresh and the notification below
        // still take place.
        x48061_data::IndexDiagnostics::print ("Preset Numbre is invalid:%03d\n", identifier - 1);
    }

    requestRefresh();
    // This model listens to the same broadcaster, so the notification also reaches its own
    // dataChanged, which picks the slot again.
    data::DataChangeBroadcaster::getInstance().notifyDataChanged();
}

void TuningEditModel::microtuningPageActivated()
{
    x48061_data::ActivePageStatus::getInstance().setMicrotuningPageActive();
    storeToLibrary();
}

void TuningEditModel::dataChanged()
{
    // Picking the current slot again reloads its tuning into the edit buffer. It also sets
    // storePending, so refreshes store from the first data change on, even if no slot button was
    // used.
    pickSlot (getSelectedTuningSlot());
}

TuningEntry TuningEditModel::getEntry (int entry) const
{
    return isOctaveSelected() ? CurrentTuneOctData::getInstance().getEditEntry (entry)
                              : CurrentTuneScaleData::getInstance().getEditEntry (entry);
}

void TuningEditModel::setEntry (int entry, const TuningEntry& value)
{
    if (isOctaveSelected())
        CurrentTuneOctData::getInstance().setEditEntry (entry, value);
    else
        CurrentTuneScaleData::getInstance().setEditEntry (entry, value);
}

bool TuningEditModel::isShifted (int entry) const
{
    return isOctaveSelected() ? CurrentTuneOctData::getInstance().isShifted (entry)
                              : CurrentTuneScaleData::getInstance().isShifted (entry);
}

void TuningEditModel::setShifted (int entry, bool shifted)
{
    if (isOctaveSelected())
        CurrentTuneOctData::getInstance().setShifted (entry, shifted);
    else
        CurrentTuneScaleData::getInstance().setShifted (entry, shifted);
}

void TuningEditModel::requestRefresh()
{
    // The callback may be unset, and calling an empty std::function throws.
    if (onRefreshRequested)
        onRefreshRequested();
}
} // namespace x48061_ui
