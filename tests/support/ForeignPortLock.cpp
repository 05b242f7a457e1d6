/*
 * Takes an exclusive flock on a file through a descriptor opened here, and keeps it until that
 * descriptor is closed.
 */
#include "support/ForeignPortLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test
{
ForeignPortLock::ForeignPortLock (const juce::File& lockFile)
{
    // Made as the program makes it: for its user only.
    ::mkdir (lockFile.getParentDirectory().getFullPathName().toRawUTF8(), 0700);
    descriptor = ::open (lockFile.getFullPathName().toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);

    // LOCK_NB makes a lock held elsewhere fail at once; release then leaves descriptor at -1,
    // which isHeld reports as false.
    if (descriptor >= 0 && ::flock (descriptor, LOCK_EX | LOCK_NB) != 0)
        release();
}

void ForeignPortLock::release()
{
    if (descriptor >= 0)
        ::close (descriptor);

    descriptor = -1;
}

bool ForeignPortLock::isFree (const juce::File& lockFile)
{
    return ForeignPortLock (lockFile).isHeld();
}
} // namespace test
