/*
 * Decides by an exclusive file lock whether this process is the first instance, then either serves
 * a Unix socket or sends its command line to the process that does. A message is a four-byte
 * little-endian length followed by that many bytes of text, answered with one byte once it is
 * complete. On the serving side the event loop drives accepting and reading, and finished command
 * lines queue up for an asynchronous callback. The lock must be held before the socket file is
 * touched, since startListening() removes and recreates that file.
 */
#include "application/SingleInstanceChannel.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace application
{
namespace
{
constexpr int maxConnections = 8;
constexpr int handOverTimeoutMilliseconds = 3000;

juce::File socketFileIn (const juce::File& folder)
{
    return folder.getChildFile ("instance.socket");
}

bool makeSocketAddress (const juce::File& socketFile, sockaddr_un& address)
{
    const auto path = socketFile.getFullPathName().toStdString();
    std::memset (&address, 0, sizeof (address));
    address.sun_family = AF_UNIX;

    // The path needs room for a terminating zero, which the memset has already supplied. On Linux
    // sun_path has 108 bytes, so the longest path accepted is 107.
    if (path.size() >= sizeof (address.sun_path))
        return false;

    std::memcpy (address.sun_path, path.c_str(), path.size());
    return true;
}

bool writeAll (int fd, const void* data, size_t size)
{
    auto* bytes = static_cast<const char*> (data);

    while (size > 0)
    {
        // MSG_NOSIGNAL turns a closed peer into an error result instead of a SIGPIPE, which would
        // end the process by default. One send may take only part of the data, hence the loop.
        const auto written = ::send (fd, bytes, size, MSG_NOSIGNAL);

        if (written < 0 && errno == EINTR)
            continue;

        if (written <= 0)
            return false;

        bytes += written;
        size -= (size_t) written;
    }

    return true;
}

bool peerIsSameUser (int fd)
{
    ucred credentials {};
    socklen_t length = sizeof (credentials);
    // The kernel supplies these credentials, not the peer. A failed query counts as a different
    // user.
    return ::getsockopt (fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == ::getuid();
}

void setTimeouts (int fd, int milliseconds)
{
    // Splits into whole seconds and microseconds: 3000 gives 3 s and 0, 1500 would give 1 s and
    // 500000.
    timeval timeout { milliseconds / 1000, (milliseconds % 1000) * 1000 };
    ::setsockopt (fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof (timeout));
    ::setsockopt (fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof (timeout));
}
} // namespace

SingleInstanceChannel::SingleInstanceChannel (const juce::File& channelFolder)
    : folder (channelFolder)
{
}

SingleInstanceChannel::~SingleInstanceChannel()
{
    // The descriptor callbacks capture this, so they are all unregistered before the members go.
    // The lock is released last: a new instance can create its socket file only after this one has
    // unlinked its own, and so never loses it to the unlink below.
    cancelPendingUpdate();

    // closeConnection erases the entry, so begin() names another connection each time until the
    // map is empty.
    while (! connections.empty())
        closeConnection (connections.begin()->first);

    if (listenFd >= 0)
    {
        juce::LinuxEventLoop::unregisterFdCallback (listenFd);
        ::close (listenFd);
        ::unlink (socketFileIn (folder).getFullPathName().toRawUTF8());
    }

    if (lockFd >= 0)
        ::close (lockFd); // releases the lock
}

juce::File SingleInstanceChannel::getDefaultFolder()
{
    if (const auto* runtime = std::getenv ("XDG_RUNTIME_DIR"); runtime != nullptr && juce::File::isAbsolutePath (runtime))
        return juce::File (runtime).getChildFile ("tessarine-patchbook");

    return juce::File::getSpecialLocation (juce::File::tempDirectory)
        .getChildFile ("tessarine-patchbook-" + juce::String ((int) ::getuid()));
}

SingleInstanceChannel::Role SingleInstanceChannel::claim (const juce::String& commandLine,
                                                           CommandLineCallback onCommandLineFromAnotherInstance)
{
    callback = std::move (onCommandLineFromAnotherInstance);

    if (! prepareFolder())
        return Role::unavailable;

    // A false result means that the lock is taken or that its file could not be opened; both lead
    // to the hand-over attempt.
    if (takeLock())
        return startListening() ? Role::firstInstance : Role::unavailable;

    return handOver (commandLine) ? Role::handedOver : Role::unavailable;
}

bool SingleInstanceChannel::prepareFolder() const
{
    const auto path = folder.getFullPathName().toStdString();
    ::mkdir (path.c_str(), 0700);

    // The folder must be ours, not a link, and closed to everybody else, or
    // another user could plant a socket that takes our command lines.
    struct stat status {};
    // The mask 077 covers the group and other bits: mode 0700 leaves 0 and passes, 0750 leaves 050
    // and fails. lstat does not follow a link, so a link fails S_ISDIR.
    return ::lstat (path.c_str(), &status) == 0 && S_ISDIR (status.st_mode) && status.st_uid == ::getuid()
        && (status.st_mode & 077) == 0;
}

bool SingleInstanceChannel::takeLock()
{
    // Without O_CLOEXEC a program started from here would inherit the descriptor and could keep
    // the lock held after this process has ended.
    lockFd = ::open (folder.getChildFile ("instance.lock").getFullPathName().toRawUTF8(),
                     O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);

    // LOCK_NB makes a taken lock fail at once instead of waiting. The kernel drops the lock when
    // its holder ends, even in a crash, so a leftover lock file blocks nobody.
    if (lockFd >= 0 && ::flock (lockFd, LOCK_EX | LOCK_NB) == 0)
        return true;

    if (lockFd >= 0)
        ::close (lockFd);

    lockFd = -1;
    return false;
}

bool SingleInstanceChannel::startListening()
{
    sockaddr_un address {};
    const auto socketFile = socketFileIn (folder);

    if (! makeSocketAddress (socketFile, address))
        return false;

    // A socket left by an instance that crashed; the lock says nobody serves it.
    ::unlink (address.sun_path);

    listenFd = ::socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);

    if (listenFd < 0 || ::bind (listenFd, reinterpret_cast<sockaddr*> (&address), sizeof (address)) != 0
        || ::listen (listenFd, maxConnections) != 0)
    {
        if (listenFd >= 0)
            ::close (listenFd);

        listenFd = -1;
        return false;
    }

    juce::LinuxEventLoop::registerFdCallback (listenFd, [this] (int) { acceptConnections(); });
    return true;
}

bool SingleInstanceChannel::handOver (const juce::String& commandLine) const
{
    sockaddr_un address {};

    if (! makeSocketAddress (socketFileIn (folder), address))
        return false;

    const auto bytes = commandLine.toStdString();

    if (bytes.size() > maxCommandLineBytes)
        return false;

    // The running instance may still be starting up and not listen yet.
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) handOverTimeoutMilliseconds;

    // Only a failed connect is retried, about every 20 ms for up to 3 seconds, with a new socket
    // each time because a socket's state after a failed connect is unspecified. Once connected,
    // the result of that single exchange is final.
    for (;;)
    {
        const auto fd = ::socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);

        if (fd < 0)
            return false;

        if (::connect (fd, reinterpret_cast<sockaddr*> (&address), sizeof (address)) == 0)
        {
            // Bounds each blocking send and receive, so that a stalled receiver cannot hang this
            // start.
            setTimeouts (fd, handOverTimeoutMilliseconds);

            const auto length = juce::ByteOrder::swapIfBigEndian ((juce::uint32) bytes.size());
            char acknowledgement = 0;
            // Evaluated from left to right, so nothing is sent before the peer's user is known to
            // match. recv gives 0 when the other side closes without acknowledging, which counts
            // as not delivered.
            const auto delivered = peerIsSameUser (fd) && writeAll (fd, &length, sizeof (length))
                                && writeAll (fd, bytes.data(), bytes.size()) && ::recv (fd, &acknowledgement, 1, 0) == 1;
            ::close (fd);
            return delivered;
        }

        ::close (fd);

        if (juce::Time::getMillisecondCounter() >= deadline)
            return false;

        juce::Thread::sleep (20);
    }
}

void SingleInstanceChannel::acceptConnections()
{
    for (;;)
    {
        // One readiness callback may stand for several waiting clients, so accept until it fails.
        // The listening socket is non-blocking, so an empty queue ends the loop instead of
        // stalling the message thread.
        const auto fd = ::accept4 (listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);

        if (fd < 0)
            return;

        if (! peerIsSameUser (fd) || (int) connections.size() >= maxConnections)
        {
            ::close (fd);
            continue;
        }

        // The entry must exist before the callback can run, since readFrom ignores descriptors it
        // does not find.
        connections[fd] = {};
        juce::LinuxEventLoop::registerFdCallback (fd, [this] (int readyFd) { readFrom (readyFd); });
    }
}

void SingleInstanceChannel::readFrom (int connectionFd)
{
    const auto found = connections.find (connectionFd);

    if (found == connections.end())
        return;

    // This refers into the map entry that closeConnection erases, so it must not be used after
    // that call.
    auto& received = found->second.received;
    char buffer[4096];

    for (;;)
    {
        const auto count = ::recv (connectionFd, buffer, sizeof (buffer), 0);

        if (count < 0 && errno == EINTR)
            continue;

        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the rest comes later

        if (count <= 0)
        {
            closeConnection (connectionFd); // the sender gave up before the end
            return;
        }

        received.append (buffer, (size_t) count);

        if (received.getSize() < sizeof (juce::uint32))
            continue;

        const auto length = juce::ByteOrder::littleEndianInt (received.getData());

        // The length is checked against its limit first, which also keeps the sum below from
        // overflowing. A connection carries one message, so surplus bytes end it without an
        // acknowledgement.
        if (length > maxCommandLineBytes || received.getSize() > sizeof (juce::uint32) + length)
        {
            closeConnection (connectionFd);
            return;
        }

        // For "hello" the length is 5, so the message is complete at 4 + 5 = 9 bytes; with fewer,
        // the loop reads on.
        if (received.getSize() == sizeof (juce::uint32) + length)
        {
            pendingCommandLines.add (juce::String::fromUTF8 (static_cast<const char*> (received.getData()) + sizeof (juce::uint32),
                                                             (int) length));
            const char acknowledgement = 1;
            writeAll (connectionFd, &acknowledgement, 1);
            closeConnection (connectionFd);
            triggerAsyncUpdate();
            return;
        }
    }
}

void SingleInstanceChannel::closeConnection (int connectionFd)
{
    // Unregister before closing: the system may give a closed number to the next descriptor
    // opened, and the old callback must not be tied to that one.
    juce::LinuxEventLoop::unregisterFdCallback (connectionFd);
    ::close (connectionFd);
    connections.erase (connectionFd);
}

// Takes the whole queue before the first callback. Lines that arrive while a callback runs a
// dialog go into the emptied queue and trigger their own update, so the list being walked does not
// change.
void SingleInstanceChannel::handleAsyncUpdate()
{
    // Run outside the descriptor callbacks: a command line may open dialogs.
    const auto commandLines = std::exchange (pendingCommandLines, {});

    for (const auto& commandLine : commandLines)
        if (callback != nullptr)
            callback (commandLine);
}
} // namespace application
