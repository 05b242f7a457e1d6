#pragma once

#include "data/DataEditStatusListener.h"
#include "data/ListenerHolder.h"
#include "data/Singleton.h"

#include <juce_events/juce_events.h>

namespace application
{
/** Whether the library differs from what was last opened, saved or created.
    Undo actions set it, the file operations clear it; the window title shows it. */
class DataEditStatus : public Singleton<DataEditStatus>,
                       public ListenerHolder<DataEditStatusListener>,
                       private juce::AsyncUpdater
{
public:
    /** Stores a changed value and notifies asynchronously; the same value again does nothing. */
    void setModified (bool shouldBeModified);
    bool isModified() const noexcept { return modified; }

private:
    friend class Singleton<DataEditStatus>;
    DataEditStatus() = default;
    ~DataEditStatus() override { cancelPendingUpdate(); }

    void handleAsyncUpdate() override;

    bool modified = false;
};
} // namespace application
