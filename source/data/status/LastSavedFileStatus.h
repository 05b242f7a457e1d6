#pragma once

#include "data/status/LastSavedFileStatusListener.h"
#include "data/library/ListenerHolder.h"
#include "data/library/Singleton.h"

#include <juce_events/juce_events.h>

namespace application
{
/** The full path of the library file last opened or saved; empty for a new
    library. The window title shows it. */
class LastSavedFileStatus : public Singleton<LastSavedFileStatus>,
                            public ListenerHolder<LastSavedFileStatusListener>,
                            private juce::AsyncUpdater
{
public:
    /** Stores a different path and notifies asynchronously. */
    void setLastSavedFile (const juce::String& path);
    const juce::String& getLastSavedFile() const noexcept { return lastSavedFile; }
    bool hasLastSavedFile() const noexcept { return lastSavedFile.isNotEmpty(); }

private:
    friend class Singleton<LastSavedFileStatus>;
    LastSavedFileStatus() = default;
    ~LastSavedFileStatus() override { cancelPendingUpdate(); }

    void handleAsyncUpdate() override;

    juce::String lastSavedFile;
};
} // namespace application
