/*
 * Keeps the modified flag and reports changes to it from the message loop.
 */
#include "data/DataEditStatus.h"

namespace application
{
void DataEditStatus::setModified (bool shouldBeModified)
{
    if (modified == shouldBeModified)
        return;

    modified = shouldBeModified;
    triggerAsyncUpdate();
}

void DataEditStatus::handleAsyncUpdate()
{
    // Copied so that a listener calling setModified() cannot change what later listeners receive.
    const auto current = modified;
    callListeners ([&] (DataEditStatusListener& listener) { listener.dataEditStatusChanged (current); });
}
} // namespace application
