#include "midi/WriteWarningPreference.h"

#include <mutex>

namespace x48061_midi
{
namespace
{
struct Storage
{
    std::mutex lock;
    std::function<bool()> read;
    std::function<void (bool)> write;
    bool sessionValue = true;
};

Storage& getStorage()
{
    static Storage storage;
    return storage;
}
} // namespace

bool WriteWarningPreference::isWarningEnabled()
{
    auto& storage = getStorage();
    const std::lock_guard<std::mutex> guard (storage.lock);
    return storage.read != nullptr ? storage.read() : storage.sessionValue;
}

void WriteWarningPreference::setWarningEnabled (bool shouldWarn)
{
    auto& storage = getStorage();
    const std::lock_guard<std::mutex> guard (storage.lock);
    storage.sessionValue = shouldWarn;

    if (storage.write != nullptr)
        storage.write (shouldWarn);
}

void WriteWarningPreference::connect (std::function<bool()> read, std::function<void (bool)> write)
{
    auto& storage = getStorage();
    const std::lock_guard<std::mutex> guard (storage.lock);
    storage.read = std::move (read);
    storage.write = std::move (write);
}
} // namespace x48061_midi
