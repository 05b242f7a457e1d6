#pragma once

#include <juce_core/juce_core.h>

namespace file
{
/** An advisory lock (flock) on a file, held while the object lives, so that
    processes that read, change and write the same file take turns instead of
    losing each other's changes. Files are replaced by a rename, so a lock
    taken on a file that was replaced meanwhile is taken again on the file
    now at the path. A file that does not exist is not locked. */
class FileLock
{
public:
    enum class Wait
    {
        untilFree,
        never
    };

    FileLock (const juce::File& file, Wait wait);
    ~FileLock();

    /** False when the file exists and another process holds its lock (only
        with Wait::never). */
    bool isHeld() const noexcept { return held; }

private:
    void release();

    int descriptor = -1;
    bool held = false;

    JUCE_DECLARE_NON_COPYABLE (FileLock)
};
} // namespace file
