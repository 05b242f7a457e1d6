#pragma once

#include "data/library/ListenerHolder.h"
#include "data/status/PresetDataChangeBroadcasterObserver.h"
#include "data/library/Singleton.h"

#include <juce_events/juce_events.h>

namespace data
{
/** Tells the preset views that the installed preset packs have changed;
    several changes within one turn of the message loop give one call. */
class PresetDataChangeBroadcaster : public Singleton<PresetDataChangeBroadcaster>,
                                    public ListenerHolder<PresetDataChangeBroadcasterObserver>,
                                    private juce::AsyncUpdater
{
public:
    void notifyPresetDataChanged() { triggerAsyncUpdate(); }

private:
    friend class Singleton<PresetDataChangeBroadcaster>;
    PresetDataChangeBroadcaster() = default;
    ~PresetDataChangeBroadcaster() override { cancelPendingUpdate(); }

    void handleAsyncUpdate() override
    {
        callListeners ([] (PresetDataChangeBroadcasterObserver& observer) { observer.presetDataChanged(); });
    }
};
} // namespace data
