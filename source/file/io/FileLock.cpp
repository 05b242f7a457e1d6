#include "file/io/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file
{
namespace
{
bool isSameFile (int descriptor, const char* path)
{
    struct stat opened, named;
    return fstat (descriptor, &opened) == 0 && stat (path, &named) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}
} // namespace

FileLock::FileLock (const juce::File& file, Wait wait)
{
    const auto path = file.getFullPathName();
    const auto operation = wait == Wait::never ? (LOCK_EX | LOCK_NB) : LOCK_EX;

    for (;;)
    {
        descriptor = ::open (path.toRawUTF8(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); // a FIFO never blocks

        if (descriptor < 0)
        {
            held = true; // nothing there to lock
            return;
        }

        int result;
        do
            result = ::flock (descriptor, operation);
        while (result != 0 && errno == EINTR);

        if (result != 0)
        {
            release();
            return;
        }

        // The holder before us may have renamed a new file over the path.
        if (isSameFile (descriptor, path.toRawUTF8()))
        {
            held = true;
            return;
        }

        release();
    }
}

FileLock::~FileLock()
{
    release();
}

void FileLock::release()
{
    if (descriptor >= 0)
        ::close (descriptor); // closing the only descriptor releases the lock

    descriptor = -1;
}
} // namespace file
