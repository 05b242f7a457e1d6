/*
 * Keeps one shared service behind a lock and creates the JUCE one when a request finds none set.
 */
#include "midi/port/MidiServiceRegistry.h"

#include "midi/port/JuceMidiService.h"

#include <mutex>

namespace midi
{
namespace
{
std::mutex& registryLock()
{
    static std::mutex lock;
    return lock;
}

std::shared_ptr<MidiService>& activeService()
{
    static std::shared_ptr<MidiService> service;
    return service;
}
} // namespace

std::shared_ptr<MidiService> MidiServiceRegistry::getActiveService()
{
    const std::scoped_lock lock (registryLock());

    if (activeService() == nullptr)
        activeService() = std::make_shared<JuceMidiService>();

    return activeService();
}

void MidiServiceRegistry::setActiveService (std::shared_ptr<MidiService> service)
{
    const std::scoped_lock lock (registryLock());
    // If this was the last share, the previous service is destroyed under the lock, so its
    // destructor must not call the registry.
    activeService() = std::move (service);
}
} // namespace midi
