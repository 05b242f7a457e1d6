#pragma once

#include "data/status/DataChangeObserver.h"
#include "data/library/ListenerHolder.h"
#include "data/library/Singleton.h"

#include <juce_events/juce_events.h>

namespace data
{
/** Tells the views that library data has changed. It listens to the
    application undo manager, so every performed, undone or redone action and
    every clearing of the history reaches the observers; any number of
    changes within one turn of the message loop give one dataChanged(). */
class DataChangeBroadcaster : public Singleton<DataChangeBroadcaster>,
                              public ListenerHolder<DataChangeObserver>,
                              private juce::AsyncUpdater,
                              private juce::ChangeListener
{
public:
    /** For changes of library data made outside an undo action. */
    void notifyDataChanged() { triggerAsyncUpdate(); }

private:
    friend class Singleton<DataChangeBroadcaster>;
    DataChangeBroadcaster();
    ~DataChangeBroadcaster() override;

    void changeListenerCallback (juce::ChangeBroadcaster*) override { triggerAsyncUpdate(); }
    void handleAsyncUpdate() override;
};
} // namespace data
