/*
 * Derives the modified mark by comparing state ids and reports its flips to the listeners
 * asynchronously.
 */
#include "data/status/DataEditStatus.h"

namespace application
{
void DataEditStatus::setModified (bool shouldBeModified)
{
    savedState = shouldBeModified ? unreachable : state;
    update();
}

void DataEditStatus::enterState (StateId newState)
{
    state = newState;
    update();
}

void DataEditStatus::update()
{
    // With state 3 saved, an action entering state 4 gives true, and undoing into 3 gives false
    // again.
    const auto nowModified = state != savedState;

    if (modified == nowModified)
        return;

    modified = nowModified;
    triggerAsyncUpdate();
}

void DataEditStatus::handleAsyncUpdate()
{
    // Read on delivery, so several flips before it give one call with the latest value, the same
    // for each listener.
    const auto current = modified;
    callListeners ([&] (DataEditStatusListener& listener) { listener.dataEditStatusChanged (current); });
}
} // namespace application
