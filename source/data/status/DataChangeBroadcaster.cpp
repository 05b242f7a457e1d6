/*
 * Turns undo manager changes and direct notifications into one asynchronous callback to the
 * observers.
 */
#include "data/status/DataChangeBroadcaster.h"

#include "data/actions/ApplicationUndoManager.h"

namespace data
{
DataChangeBroadcaster::DataChangeBroadcaster()
{
    application::ApplicationUndoManager::getInstance().addChangeListener (this);
}

DataChangeBroadcaster::~DataChangeBroadcaster()
{
    cancelPendingUpdate();

    // The undo manager may already be gone at shutdown, and asking for it normally could create it
    // again.
    if (auto* undoManager = application::ApplicationUndoManager::getInstanceWithoutCreating())
        undoManager->removeChangeListener (this);
}

void DataChangeBroadcaster::handleAsyncUpdate()
{
    callListeners ([] (DataChangeObserver& observer) { observer.dataChanged(); });
}
} // namespace data
