#pragma once

#include "data/library/ListenerHolder.h"
#include "data/library/Singleton.h"
#include "ui/preferences/PreferencesDataChangeBroadcasterObserver.h"

#include <juce_events/juce_events.h>

namespace application
{
/** Tells the views that the preferences changed. Any number of triggers (or
    change messages from what it listens to) within one turn of the message
    loop give one notification. */
class PreferencesDataChangeBroadcaster : public Singleton<PreferencesDataChangeBroadcaster>,
                                         public ListenerHolder<PreferencesDataChangeBroadcasterObserver>,
                                         public juce::ChangeListener,
                                         private juce::AsyncUpdater
{
public:
    ~PreferencesDataChangeBroadcaster() override;

    void trigger() { triggerAsyncUpdate(); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override { trigger(); }

private:
    friend class Singleton<PreferencesDataChangeBroadcaster>;
    PreferencesDataChangeBroadcaster() = default;

    void handleAsyncUpdate() override;
};
} // namespace application
