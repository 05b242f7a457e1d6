#pragma once

#include "data/status/DataChangeObserver.h"
#include "ui/tuning/TuningEntryDisplay.h"

#include <array>
#include <functional>

namespace x48061_ui
{
/** What the microtuning page edits and how: the selected user tuning, the
    page of a scale that is shown, the twelve note and cent value pairs shown
    for it, and the writing of values into the edit buffer of the current
    tuning, live while a control is dragged and as one undo step when the drag
    ends. The page's controls only show what this model gives them and forward
    what the user does. */
class TuningEditModel : private data::DataChangeObserver
{
public:
    static constexpr int numPairs = 12;
    static constexpr int numScalePages = 11;
    static constexpr int initialScalePage = 5;

    /** One note/cent pair as the page shows it; a pair beyond note 127 (the
        last four of scale page 10) shows nothing and takes no input. */
    struct PairView
    {
        TuningEntryDisplay::Shown value;
        bool inUse = true;
    };

    /** Selects user scale 1 without storing anything, and follows every
        change of the library from then on. */
    TuningEditModel();
    ~TuningEditModel() override;

    /** Called whenever the page should show the model again (asynchronously,
        from the page's own update). */
    std::function<void()> onRefreshRequested;

    /** Called whenever a scale slot is picked (a slot button, or the editor
        following a library change): the page clears its key highlights. */
    std::function<void()> onScaleSlotPicked;

    // The selected slot ------------------------------------------------------
    int getSelectedTuningSlot() const;
    bool isOctaveSelected() const;
    TuningEntryDisplay::Kind getKind() const;

    /** Makes slot the selected one and loads its tuning into the edit buffer. */
    void selectTuningSlot (int slot);

    /** A slot button, or the reaction to a library change: selects the slot
        and, from now on, stores the edit buffer on every refresh. */
    void pickSlot (int slot);

    // Pages ------------------------------------------------------------------
    int getScalePage() const noexcept { return scalePage; }
    void setScalePage (int page);

    /** The arrow keys: only while a scale is selected; returns whether the key
        was taken (also at the first and last page). */
    bool showPreviousPage();
    bool showNextPage();

    /** First entry shown in pair 0: 12 per scale page, 0 for an octave. */
    int getPageBase() const;

    // Showing ----------------------------------------------------------------
    /** The refresh: the pairs to show (recording which entries show shifted),
        then, once a slot was picked, the edit buffer goes into the library
        slot and on to the synthesizer. */
    std::array<PairView, numPairs> refresh();

    /** The pairs without the store (an octave selector click). */
    std::array<PairView, numPairs> getPairs();

    // Writing ------------------------------------------------------------------
    /** Writes the note of entry pageBase + i (an octave: entry i) and records
        the edit as one undo step. */
    void setNote (int note, int pageBase, int i);
    /** The same write without an undo step, while a control is dragged. */
    void setNoteLive (int note, int pageBase, int i);
    /** Writes the cents of an entry, without an undo step. */
    void setCents (int cents, int pageBase, int i);

    /** A cent control of pair i changed to cents while its note control shows
        note: the cents (0 instead of negative at the lowest note), then the
        note, live during a drag and as an undo step when committed. */
    void centsChanged (int pair, int cents, int note, bool commit);

    /** A note control of pair i changed: negative cents become 0 at the lowest
        note, then the note is written, live or as an undo step. */
    void noteChanged (int pair, int note, int cents, bool commit);

    /** The end of a drag: a refresh follows when something was written. */
    void dragEnded();

    bool isEdited() const noexcept { return editedFlag; }
    bool isStorePending() const noexcept { return storePending; }

    // Whole tunings --------------------------------------------------------------
    /** INITIALIZE: the octave back to (i, 0, 0), the scale to equal
        temperament, as one undo step, sent and shown. */
    void initialiseTuning();

    /** A choice of the template dialog (identifier 1 to 23), as one undo step. */
    void chooseTemplate (int identifier);

    /** The microtuning tab became current: tunings are sent live from now on,
        starting with the one being edited. */
    void microtuningPageActivated();

    /** Stores the edit buffer into the selected library slot and sends it. */
    void storeToLibrary();

private:
    void dataChanged() override;

    x48061_data::TuningEntry getEntry (int entry) const;
    void setEntry (int entry, const x48061_data::TuningEntry& value);
    bool isShifted (int entry) const;
    void setShifted (int entry, bool shifted);

    bool writeNote (int note, int pageBase, int i);
    void writeGuardedCents (int pair, int cents, int note);
    void performEditAction();
    void requestRefresh();

    int scalePage = initialScalePage;
    bool editedFlag = false;
    bool storePending = false;
};
} // namespace x48061_ui
