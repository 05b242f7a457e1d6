/*
 * Keeps the current library path and passes a change on to the listeners from the message loop.
 */
#include "data/status/LastSavedFileStatus.h"

namespace application
{
void LastSavedFileStatus::setLastSavedFile (const juce::String& path)
{
    if (lastSavedFile == path)
        return;

    lastSavedFile = path;
    triggerAsyncUpdate();
}

void LastSavedFileStatus::handleAsyncUpdate()
{
    // A copy, so a listener that sets another path does not alter what the remaining listeners
    // receive.
    const auto current = lastSavedFile;
    callListeners ([&] (LastSavedFileStatusListener& listener) { listener.lastSavedFileChanged (current); });
}
} // namespace application
