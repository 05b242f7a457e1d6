#pragma once

#include <juce_core/juce_core.h>

namespace test
{
/** Holds a port pair's lock file as another program would: with a descriptor
    of its own, which the lock of this process's users does not share. */
class ForeignPortLock
{
public:
    explicit ForeignPortLock (const juce::File& lockFile);
    ~ForeignPortLock() { release(); }

    bool isHeld() const noexcept { return descriptor >= 0; }
    void release();

    /** Whether nobody holds the file's lock (tried and given back at once). */
    static bool isFree (const juce::File& lockFile);

private:
    int descriptor = -1;

    JUCE_DECLARE_NON_COPYABLE (ForeignPortLock)
};
} // namespace test
