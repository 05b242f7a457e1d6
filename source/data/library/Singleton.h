#pragma once

#include <juce_events/juce_events.h>

#include <atomic>
#include <mutex>

/** One instance per class, created by getInstance() on first use and deleted at
    shutdown together with every other DeletedAtShutdown.

    Creation is thread-safe: worker threads (communication, live transmission,
    the port scan) may be the first to ask, so the instance is created under a
    lock and published through an atomic; every later call reads the atomic
    only. Deleting is not synchronised: it happens at shutdown or in tests, once
    no other thread uses the instance. */
template <typename T>
class Singleton : public juce::DeletedAtShutdown
{
public:
    static T& getInstance()
    {
        if (auto* existing = instance.load (std::memory_order_acquire))
            return *existing;

        // Recursive, so that a constructor asking for its own instance reaches
        // the assertion below instead of dead-locking.
        const std::scoped_lock creating (creationLock);

        if (auto* existing = instance.load (std::memory_order_relaxed))
            return *existing;

        jassert (! constructing);
        constructing = true;
        auto* created = new T();
        constructing = false;
        instance.store (created, std::memory_order_release);
        return *created;
    }

    static T* getInstanceWithoutCreating() noexcept { return instance.load (std::memory_order_acquire); }

    static void deleteInstance() { delete instance.load (std::memory_order_acquire); }

protected:
    Singleton() = default;

    ~Singleton() override
    {
        auto* current = instance.load (std::memory_order_acquire);

        if (current != nullptr && static_cast<Singleton*> (current) == this)
            instance.store (nullptr, std::memory_order_release);
    }

private:
    static inline std::atomic<T*> instance { nullptr };
    static inline std::recursive_mutex creationLock;
    static inline bool constructing = false;

    JUCE_DECLARE_NON_COPYABLE (Singleton)
};
