#include "file/io/BoundedFileReader.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file
{
BoundedFileReader::Outcome BoundedFileReader::read (const juce::File& file, juce::int64 maxSize, juce::MemoryBlock& bytes)
{
    bytes.reset();
    // Without O_NONBLOCK, opening a FIFO waits for a writer, for ever; what
    // it is is known only once it is open.
    const auto descriptor = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);

    if (descriptor < 0)
        return errno == ENOENT ? Outcome::missing : Outcome::unreadable;

    struct stat info;
    auto outcome = Outcome::read;

    if (::fstat (descriptor, &info) != 0)
        outcome = Outcome::unreadable;
    else if (! S_ISREG (info.st_mode))
        outcome = Outcome::notRegularFile;
    else if (info.st_size > maxSize)
        outcome = Outcome::tooLarge;

    // The size may change while the file is read: read until the end, and
    // refuse one byte past the bound.
    juce::MemoryOutputStream output (bytes, false);
    char buffer[65536];

    for (juce::int64 total = 0; outcome == Outcome::read;)
    {
        const auto count = ::read (descriptor, buffer, sizeof (buffer));

        if (count < 0 && errno == EINTR)
            continue;

        if (count < 0)
            outcome = Outcome::unreadable;
        else if (count == 0)
            break;
        else if ((total += count) > maxSize)
            outcome = Outcome::tooLarge;
        else
            output.write (buffer, (size_t) count);
    }

    output.flush();
    ::close (descriptor);

    if (outcome != Outcome::read)
        bytes.reset();

    return outcome;
}

bool BoundedFileReader::isRegularFile (const juce::File& file)
{
    struct stat info;
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
}
} // namespace file
