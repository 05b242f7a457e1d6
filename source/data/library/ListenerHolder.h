#pragma once

#include <algorithm>
#include <vector>

/** An ordered list of observers of interface ObserverType. Registering appends,
    unregistering removes, and notifications reach every observer in registration
    order. An observer removed during a notification is not called afterwards. */
template <typename ObserverType>
class ListenerHolder
{
public:
    virtual ~ListenerHolder() = default;

    void addListener (ObserverType* observer)
    {
        if (observer != nullptr && ! isListening (observer))
            observers.push_back (observer);
    }

    void removeListener (ObserverType* observer)
    {
        observers.erase (std::remove (observers.begin(), observers.end(), observer), observers.end());
    }

    bool isListening (const ObserverType* observer) const
    {
        return std::find (observers.begin(), observers.end(), observer) != observers.end();
    }

    int getNumListeners() const noexcept { return (int) observers.size(); }

    template <typename Callback>
    void callListeners (Callback&& callback)
    {
        const auto snapshot = observers;

        for (auto* observer : snapshot)
            if (isListening (observer))
                callback (*observer);
    }

private:
    std::vector<ObserverType*> observers;
};
