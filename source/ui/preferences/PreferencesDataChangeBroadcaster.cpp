/*
 * Passes the merged update on to the registered observers, and drops one still pending when the
 * broadcaster is destroyed.
 */
#include "ui/preferences/PreferencesDataChangeBroadcaster.h"

namespace application
{
PreferencesDataChangeBroadcaster::~PreferencesDataChangeBroadcaster()
{
    cancelPendingUpdate();
}

void PreferencesDataChangeBroadcaster::handleAsyncUpdate()
{
    callListeners ([] (PreferencesDataChangeBroadcasterObserver& observer) { observer.preferencesDataChanged(); });
}
} // namespace application
