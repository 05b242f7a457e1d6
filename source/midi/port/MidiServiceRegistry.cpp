/*
 * Keeps one process-wide MIDI service behind a lock and builds the platform's real one the first
 * time it is asked for. Listeners do not register with that service: they join a single forwarder,
 * which activate() detaches from the old service and attaches to the new one, so a registration
 * survives a change of service. The service pointer and the client name are guarded by
 * registryLock, the listener list by the forwarder's own mutex.
 */
#include "midi/port/MidiServiceRegistry.h"

#if JUCE_LINUX || JUCE_BSD
 #include "midi/port/AlsaMidiService.h"
 #include "midi/port/AlsaSequencerClient.h"
#else
 #include "midi/port/JuceMidiService.h"
#endif

#include <algorithm>
#include <mutex>
#include <vector>

namespace midi
{
namespace
{
std::mutex& registryLock()
{
    static std::mutex lock;
    return lock;
}

/** Passes on what the active service tells to the registry's listeners. */
class ListenerForwarder : public MidiServiceListener
{
public:
    void add (MidiServiceListener* listener)
    {
        const std::scoped_lock lock (listenerLock);
        listeners.push_back (listener);
    }

    // Drops every entry equal to the pointer: a listener added twice is called twice per event,
    // yet one remove ends both. An unknown pointer changes nothing.
    void remove (MidiServiceListener* listener)
    {
        const std::scoped_lock lock (listenerLock);
        listeners.erase (std::remove (listeners.begin(), listeners.end(), listener), listeners.end());
    }

    void midiPortAppeared() override
    {
        const std::scoped_lock lock (listenerLock);

        for (auto* listener : listeners)
            listener->midiPortAppeared();
    }

    void midiPortGone() override
    {
        const std::scoped_lock lock (listenerLock);

        for (auto* listener : listeners)
            listener->midiPortGone();
    }

private:
    std::recursive_mutex listenerLock;
    std::vector<MidiServiceListener*> listeners;
};

struct ActiveService
{
    ListenerForwarder forwarder;
    // Declared after the forwarder, so that the service (and its thread) goes first.
    std::shared_ptr<MidiService> service;
};

ActiveService& active()
{
    static ActiveService instance;
    return instance;
}

ListenerForwarder& forwarder()
{
    return active().forwarder;
}

std::shared_ptr<MidiService>& activeService()
{
    return active().service;
}

/** Under registryLock. */
void activate (std::shared_ptr<MidiService> service)
{
    // Detaching comes first because an old service kept alive by other owners would otherwise go
    // on feeding the forwarder. Installing the same service again detaches and reattaches it, so
    // it stays registered once.
    if (activeService() != nullptr)
        activeService()->removeListener (&forwarder());

    activeService() = std::move (service);

    if (activeService() != nullptr)
        activeService()->addListener (&forwarder());
}

juce::String& clientName()
{
    static juce::String name (MidiServiceRegistry::applicationClientName);
    return name;
}

std::shared_ptr<MidiService> makeRealService()
{
   #if JUCE_LINUX || JUCE_BSD
    // Reads the name through clientName(), since getClientName() would lock registryLock again
    // while the caller already holds it, and that mutex is not recursive.
    return std::make_shared<AlsaMidiService> (std::make_unique<AlsaSequencerClient>(), clientName());
   #else
    return std::make_shared<JuceMidiService>();
   #endif
}
} // namespace

std::shared_ptr<MidiService> MidiServiceRegistry::getActiveService()
{
    // Held across the check and the creation, so that two threads asking first cannot each build a
    // service.
    const std::scoped_lock lock (registryLock());

    if (activeService() == nullptr)
        activate (makeRealService());

    return activeService();
}

void MidiServiceRegistry::setActiveService (std::shared_ptr<MidiService> service)
{
    const std::scoped_lock lock (registryLock());
    activate (std::move (service));
}

// Does not create a service: a listener added before the first getActiveService() hears nothing
// until one is active.
void MidiServiceRegistry::addListener (MidiServiceListener* listener)
{
    forwarder().add (listener);
}

void MidiServiceRegistry::removeListener (MidiServiceListener* listener)
{
    forwarder().remove (listener);
}

void MidiServiceRegistry::setClientName (const juce::String& name)
{
    const std::scoped_lock lock (registryLock());
    clientName() = name;
}

juce::String MidiServiceRegistry::getClientName()
{
    const std::scoped_lock lock (registryLock());
    return clientName();
}
} // namespace midi
