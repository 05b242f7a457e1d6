#include "file/io/FileReplacer.h"

#include "file/io/FileResultCodes.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace x48061_file
{
namespace
{
constexpr int maxLinksFollowed = 40;
constexpr const char* temporaryMarker = ".patchbook-";

/** ".NAME.patchbook-": the start of every temporary name of one target. */
juce::String temporaryPrefix (const juce::File& target)
{
    return "." + target.getFileName() + temporaryMarker;
}

/** A fresh temporary name: the prefix, this process's id and a number no
    other temporary of this process had. */
juce::File temporaryFileFor (const juce::File& target)
{
    static std::atomic<juce::uint32> count { 0 };

    // Joined by hand: getChildFile would read a leading "~" or ".." itself.
    return juce::File (target.getParentDirectory().getFullPathName() + "/" + temporaryPrefix (target)
                       + juce::String ((int) ::getpid()) + "-" + juce::String (++count) + ".tmp");
}

bool isProcessGone (int processId)
{
    return processId > 0 && ::kill (processId, 0) != 0 && errno == ESRCH;
}

/** Removes the temporaries of this target whose writer no longer runs. */
void removeStaleTemporaries (const juce::File& target)
{
    const auto prefix = temporaryPrefix (target);

    for (const auto& entry : juce::RangedDirectoryIterator (target.getParentDirectory(), false, "*.tmp", juce::File::findFiles))
    {
        const auto name = entry.getFile().getFileName();

        if (! name.startsWith (prefix))
            continue;

        const auto processText = name.substring (prefix.length()).upToFirstOccurrenceOf ("-", false, false);

        if (processText.containsOnly ("0123456789") && processText.isNotEmpty() && isProcessGone (processText.getIntValue()))
            entry.getFile().deleteFile();
    }
}

/** An open temporary file in the target's folder: without a name when asked
    and the file system allows (then `named` stays empty until it is linked in). */
int openTemporary (const juce::File& target, bool unnamedAllowed, juce::File& named)
{
   #ifdef O_TMPFILE
    if (unnamedAllowed)
        if (const auto unnamed = ::open (target.getParentDirectory().getFullPathName().toRawUTF8(),
                                         O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
            unnamed >= 0)
            return unnamed;
   #else
    juce::ignoreUnused (unnamedAllowed);
   #endif

    named = temporaryFileFor (target);
    return ::open (named.getFullPathName().toRawUTF8(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
}

/** Gives an unnamed temporary a name beside the target, so it can be renamed. */
bool linkIn (int descriptor, const juce::File& target, juce::File& named)
{
    if (named != juce::File())
        return true;

    named = temporaryFileFor (target);
    const auto procPath = "/proc/self/fd/" + juce::String (descriptor);
    return ::linkat (AT_FDCWD, procPath.toRawUTF8(), AT_FDCWD, named.getFullPathName().toRawUTF8(), AT_SYMLINK_FOLLOW) == 0;
}
} // namespace

FileReplacer::ScopedByteWriter::ScopedByteWriter (ByteWriter writer) : previous (byteWriter())
{
    byteWriter() = std::move (writer);
}

FileReplacer::ScopedByteWriter::~ScopedByteWriter()
{
    byteWriter() = std::move (previous);
}

FileReplacer::ByteWriter& FileReplacer::byteWriter()
{
    static ByteWriter writer;
    return writer;
}

bool FileReplacer::isReadOnly (const juce::File& file)
{
    // Even a user who may write anything is refused a file marked read-only.
    struct stat info;

    if (stat (file.getFullPathName().toRawUTF8(), &info) == 0 && (info.st_mode & S_IWUSR) == 0)
        return true;

    return ! file.hasWriteAccess();
}

bool FileReplacer::writeAll (int descriptor, const juce::MemoryBlock& bytes)
{
    if (byteWriter())
        return byteWriter() (descriptor, bytes.getData(), bytes.getSize());

    auto* data = static_cast<const char*> (bytes.getData());

    for (size_t done = 0; done < bytes.getSize();)
    {
        const auto written = ::write (descriptor, data + done, bytes.getSize() - done);

        if (written < 0 && errno == EINTR)
            continue;

        if (written <= 0)
            return false;

        done += (size_t) written;
    }

    return true;
}

juce::File FileReplacer::resolveLinks (const juce::File& path)
{
    auto file = path;

    for (int i = 0; i < maxLinksFollowed && file.isSymbolicLink(); ++i)
    {
        char buffer[4096];
        const auto length = ::readlink (file.getFullPathName().toRawUTF8(), buffer, sizeof (buffer) - 1);

        if (length <= 0)
            break;

        // A relative link is relative to the folder that holds the link;
        // joined by hand, as getChildFile would read a leading "~" itself.
        const auto linked = juce::String::fromUTF8 (buffer, (int) length);
        file = juce::File (linked.startsWithChar ('/') ? linked : file.getParentDirectory().getFullPathName() + "/" + linked);
    }

    return file;
}

int FileReplacer::replace (const juce::File& path, const juce::MemoryBlock& bytes, Links links)
{
    if (path == juce::File())
        return writeErrorOpenFile;

    const auto target = links == Links::follow ? resolveLinks (path) : path;

    // lstat: with links replaced, a link to a folder is an entry like any other.
    struct stat existing {};
    const auto present = ::lstat (target.getFullPathName().toRawUTF8(), &existing) == 0;

    if ((present && S_ISDIR (existing.st_mode)) || ! target.getParentDirectory().isDirectory())
        return writeErrorOpenFile;

    // Only a regular file has permission bits worth keeping.
    const auto exists = present && S_ISREG (existing.st_mode);

    if (exists && isReadOnly (target))
        return writeErrorDeleteFile;

    // Also where temporaries have no name: a file system may have changed, or
    // an older version may have left them.
    removeStaleTemporaries (target);

    // An unnamed temporary that cannot be linked in (no /proc) is written
    // once more under a name.
    for (const auto unnamedAllowed : { true, false })
    {
        juce::File named;
        const auto descriptor = openTemporary (target, unnamedAllowed, named);

        if (descriptor < 0)
            return writeErrorOpenFile;

        // The replaced file's permission bits, whatever the umask says.
        const auto written = writeAll (descriptor, bytes) && (! exists || ::fchmod (descriptor, existing.st_mode & 07777) == 0);
        const auto linked = written && linkIn (descriptor, target, named);
        const auto closed = ::close (descriptor) == 0;

        if (linked && closed && ::rename (named.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0)
            return writeNoError;

        if (named != juce::File())
            named.deleteFile();

        if (! written || linked)
            break;
    }

    return writeErrorWriteData;
}
} // namespace x48061_file
