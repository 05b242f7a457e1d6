/*
 * Turns data and edit-status notifications into a delayed write or an immediate removal of the
 * recovery copy. Both notifications arrive at scheduleUpdate(), which calls updateNow() directly
 * for an unmodified library and otherwise leaves that call to the timer. After discard() has set
 * its flag, neither method touches the copy again.
 */
#include "application/LibraryRecoveryKeeper.h"

#include "data/library/DataCenter.h"
#include "data/status/DataChangeBroadcaster.h"
#include "data/status/DataEditStatus.h"
#include "data/status/LastSavedFileStatus.h"
#include "file/library/LibraryRecoveryCopy.h"

namespace x48061_application
{
LibraryRecoveryKeeper::LibraryRecoveryKeeper (int delay)
    : delayMs (delay)
{
    data::DataChangeBroadcaster::getInstance().addListener (this);
    application::DataEditStatus::getInstance().addListener (this);
    // With an unmodified library this removes an existing copy, so anything wanted from it has to
    // be read before.
    scheduleUpdate();
}

LibraryRecoveryKeeper::~LibraryRecoveryKeeper()
{
    stopTimer();

    if (auto* status = application::DataEditStatus::getInstanceWithoutCreating())
        status->removeListener (this);

    if (auto* broadcaster = data::DataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener (this);
}

void LibraryRecoveryKeeper::scheduleUpdate()
{
    if (discarded)
        return;

    // A running timer is not restarted: with the default delay, changes at 0 ms and 2000 ms are
    // both written at 3000 ms.
    if (! application::DataEditStatus::getInstance().isModified())
        updateNow();
    else if (! isTimerRunning())
        startTimer (delayMs);
}

void LibraryRecoveryKeeper::updateNow()
{
    stopTimer();

    if (discarded)
        return;

    if (! application::DataEditStatus::getInstance().isModified())
    {
        x48061_file::LibraryRecoveryCopy::remove();
        return;
    }

    // A failed write keeps the copy written before; the next change tries again.
    x48061_file::LibraryRecoveryCopy::write (x48061_data::DataCenter::getInstance().getLibrary(),
                                             application::LastSavedFileStatus::getInstance().getLastSavedFile());
}

void LibraryRecoveryKeeper::discard()
{
    stopTimer();
    discarded = true;
    x48061_file::LibraryRecoveryCopy::remove();
}
} // namespace x48061_application
