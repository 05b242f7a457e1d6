#pragma once

#include <juce_events/juce_events.h>

/** One instance per class, created by getInstance() on first use on the message
    thread and deleted at shutdown together with every other DeletedAtShutdown. */
template <typename T>
class Singleton : public juce::DeletedAtShutdown
{
public:
    static T& getInstance()
    {
        if (instance == nullptr)
        {
            // A constructor that asks for its own instance would recurse forever.
            jassert (! constructing);
            constructing = true;
            instance = new T();
            constructing = false;
        }

        return *instance;
    }

    static T* getInstanceWithoutCreating() noexcept { return instance; }

    static void deleteInstance() { delete instance; }

protected:
    Singleton() = default;

    ~Singleton() override
    {
        if (static_cast<Singleton*> (instance) == this)
            instance = nullptr;
    }

private:
    static inline T* instance = nullptr;
    static inline bool constructing = false;

    JUCE_DECLARE_NON_COPYABLE (Singleton)
};
