/*
 * Decides by a file lock whether this process is the first instance, then either serves a local
 * socket or sends its command line to one. claim() takes the lock and starts the server thread, or
 * goes to handOver(). The message is a four-byte little-endian length followed by the text,
 * answered with one byte. On the serving side serve() polls, acceptConnections() admits senders
 * and readFrom() collects a message and queues it under pendingLock; handleAsyncUpdate() then
 * empties the queue on the message thread. The connection list belongs to the server thread until
 * the destructor has joined it.
 */
#include "application/SingleInstanceChannel.h"

#include "file/io/UserRuntimeFolder.h"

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

#include <algorithm>

namespace application
{
namespace
{
// Covers all attempts of one hand-over together. It is longer than the time the server gives a
// connection, which leaves room for another attempt after one has expired there.
constexpr int handOverTimeoutMilliseconds = 3000;

bool makeSocketAddress (const juce::File& socketFile, sockaddr_un& address)
{
    const auto path = socketFile.getFullPathName().toStdString();
    std::memset (&address, 0, sizeof (address));
    address.sun_family = AF_UNIX;

    // The path needs room for its closing zero, which the memset above has put there. With the 108
    // bytes Linux has for sun_path, a path of 107 bytes fits and one of 108 is refused.
    if (path.size() >= sizeof (address.sun_path))
        return false;

    std::memcpy (address.sun_path, path.c_str(), path.size());
    return true;
}

// Sends until nothing is left, since send() may take only part of the data. A size of 0 succeeds
// without a call, which is the case for the text of an empty command line.
bool writeAll (int fd, const void* data, size_t size)
{
    auto* bytes = static_cast<const char*> (data);

    while (size > 0)
    {
        // MSG_NOSIGNAL makes a peer that has closed an error here; otherwise SIGPIPE would by
        // default end the process.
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

/** Command lines come from any process of the user: text that is not
    UTF-8 (overlong forms, surrogates and values beyond U+10FFFF included),
    or holds a NUL, is nobody's command line. */
bool isCommandLineText (const char* text, size_t size)
{
    const auto* bytes = reinterpret_cast<const unsigned char*> (text);

    for (size_t i = 0; i < size;)
    {
        // The lead byte gives the length of the sequence. 0 stands for bytes that cannot start
        // one: continuation bytes, 0xC0 and 0xC1, and those above 0xF4.
        const auto lead = bytes[i];
        const auto length = lead < 0x80 ? 1 : (lead >= 0xC2 && lead <= 0xDF) ? 2 : (lead >= 0xE0 && lead <= 0xEF) ? 3
                          : (lead >= 0xF0 && lead <= 0xF4) ? 4 : 0;

        if (lead == 0 || length == 0 || i + (size_t) length > size)
            return false;

        // Keeps the payload bits of the lead byte. For C3 A9 the mask is 0x7F >> 2 = 0x1F, which
        // leaves 3; the next byte adds 0x29, so the value is (3 << 6) | 0x29 = 0xE9.
        juce::uint32 value = length == 1 ? lead : (lead & (0x7F >> length));

        for (int k = 1; k < length; ++k)
        {
            if ((bytes[i + (size_t) k] & 0xC0) != 0x80)
                return false;

            value = (value << 6) | (bytes[i + (size_t) k] & 0x3F);
        }

        // The lowest value that needs each length, indexed by length. E0 80 AF comes to 0x2F,
        // below 0x800 for three bytes, and is refused as overlong.
        const juce::uint32 smallest[] { 0, 0, 0x80, 0x800, 0x10000 };

        if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;

        i += (size_t) length;
    }

    return true;
}

/** Milliseconds from now until the deadline, 0 when it has passed. */
int millisecondsUntil (juce::uint32 deadline)
{
    // The signed difference stays right when the 32-bit counter wraps: with the deadline at 500
    // and the counter at 4294967000, 796 ms are left.
    const auto left = (juce::int32) (deadline - juce::Time::getMillisecondCounter());
    return juce::jmax (0, (int) left);
}

// The kernel supplies these credentials, not the peer. A failed query counts as another user.
bool peerIsSameUser (int fd)
{
    ucred credentials {};
    socklen_t length = sizeof (credentials);
    return ::getsockopt (fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == ::getuid();
}

// Limits each single send or receive, not their sum; 2500 ms becomes 2 s and 500000 µs. A time of
// zero would mean no limit at all, so callers pass at least 1.
void setTimeouts (int fd, int milliseconds)
{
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
    // The thread runs only in the first instance. The byte wakes its poll(), and after join()
    // nothing else uses the connections or descriptors closed below.
    if (server.joinable())
    {
        const char stop = 0;
        [[maybe_unused]] const auto written = ::write (wakePipe[1], &stop, 1);
        server.join();
    }

    // Comes after join(), because the server thread could trigger another update until then.
    cancelPendingUpdate();

    for (const auto& connection : connections)
        ::close (connection.fd);

    for (const auto fd : wakePipe)
        if (fd >= 0)
            ::close (fd);

    // The socket file is removed while the lock is still held. Once the lock is free, a new
    // instance may bind its own socket under the same name, and this would delete that one.
    if (listenFd >= 0)
    {
        ::close (listenFd);
        ::unlink (getSocketFile (folder).getFullPathName().toRawUTF8());
    }

    if (lockFd >= 0)
        ::close (lockFd); // releases the lock
}

juce::File SingleInstanceChannel::getDefaultFolder()
{
    return file::UserRuntimeFolder::get();
}

juce::File SingleInstanceChannel::getSocketFile (const juce::File& channelFolder)
{
    return channelFolder.getChildFile ("instance.socket");
}

SingleInstanceChannel::Role SingleInstanceChannel::claim (const juce::String& commandLine,
                                                           CommandLineCallback onCommandLineFromAnotherInstance)
{
    // Set before the server thread starts, so that it is in place for the first command line.
    callback = std::move (onCommandLineFromAnotherInstance);

    if (! prepareFolder())
        return Role::unavailable;

    // A lock that cannot be taken, for whatever reason, leads to the hand-over; if nobody answers
    // there, the role is unavailable.
    if (takeLock())
        return startListening() ? Role::firstInstance : Role::unavailable;

    return handOver (commandLine) ? Role::handedOver : Role::unavailable;
}

bool SingleInstanceChannel::prepareFolder() const
{
    // The folder must be ours, not a link, and closed to everybody else, or
    // another user could plant a socket that takes our command lines.
    return file::UserRuntimeFolder::prepare (folder);
}

bool SingleInstanceChannel::takeLock()
{
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor, and with it the
    // lock, beyond our end. O_NOFOLLOW makes the open fail when the name is a link.
    lockFd = ::open (folder.getChildFile ("instance.lock").getFullPathName().toRawUTF8(),
                     O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);

    // Does not wait for the holder. The kernel drops the lock when its process ends, even by a
    // crash, so a lock file left in the folder does not block the next start.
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
    const auto socketFile = getSocketFile (folder);

    if (! makeSocketAddress (socketFile, address))
        return false;

    // A socket left by an instance that crashed; the lock says nobody serves it.
    ::unlink (address.sun_path);

    // Non-blocking, since acceptConnections() calls accept4() until nothing is waiting; a blocking
    // socket would hold the server thread there.
    listenFd = ::socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);

    // The pipe is made last, so a failure at any of these steps leaves no pipe ends to close.
    if (listenFd < 0 || ::bind (listenFd, reinterpret_cast<sockaddr*> (&address), sizeof (address)) != 0
        || ::listen (listenFd, maxConnections) != 0 || ::pipe2 (wakePipe, O_CLOEXEC) != 0)
    {
        if (listenFd >= 0)
            ::close (listenFd);

        listenFd = -1;
        return false;
    }

    // Started last, when the descriptors it reads are set. Senders that connect earlier wait in
    // the listen queue.
    server = std::thread ([this] { serve(); });
    return true;
}

bool SingleInstanceChannel::handOver (const juce::String& commandLine) const
{
    sockaddr_un address {};

    if (! makeSocketAddress (getSocketFile (folder), address))
        return false;

    const auto bytes = commandLine.toStdString();

    if (bytes.size() > maxCommandLineBytes)
        return false;

    // The running instance may still be starting up and not listen yet, or
    // may have pushed this connection out for newer ones: try again until
    // the deadline.
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) handOverTimeoutMilliseconds;

    for (;;)
    {
        const auto fd = ::socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);

        if (fd < 0)
            return false;

        if (::connect (fd, reinterpret_cast<sockaddr*> (&address), sizeof (address)) == 0)
        {
            // At least 1 ms, since 0 would switch the limit off and let a silent peer hold this
            // start for ever.
            setTimeouts (fd, juce::jmax (1, millisecondsUntil (deadline)));

            // Checked before anything is sent, so the command line does not reach another user's
            // process. Trying again would not help, hence no retry.
            if (! peerIsSameUser (fd))
            {
                ::close (fd);
                return false;
            }

            // Little-endian on every machine: a text of five bytes is announced as 05 00 00 00,
            // nine bytes in all.
            const auto length = juce::ByteOrder::swapIfBigEndian ((juce::uint32) bytes.size());
            char acknowledgement = 0;
            // Only the answer byte counts as delivery; the sends succeed as soon as the kernel has
            // buffered the data.
            const auto delivered = writeAll (fd, &length, sizeof (length)) && writeAll (fd, bytes.data(), bytes.size())
                                && ::recv (fd, &acknowledgement, 1, 0) == 1;
            ::close (fd);

            if (delivered)
                return true;
        }
        else
        {
            ::close (fd);
        }

        if (millisecondsUntil (deadline) == 0)
            return false;

        juce::Thread::sleep (20);
    }
}

void SingleInstanceChannel::serve()
{
    std::vector<pollfd> watched;

    for (;;)
    {
        // Slot 0 is the wake pipe, slot 1 the listening socket, and connection i has slot i + 2.
        // The list is rebuilt each round because connections come and go.
        watched.assign ({ { wakePipe[0], POLLIN, 0 }, { listenFd, POLLIN, 0 } });
        // Without connections the poll waits for ever. Otherwise it waits for the nearest
        // deadline: with 2000 ms and 300 ms left it returns after 300 ms at the latest.
        auto timeout = -1;

        for (const auto& connection : connections)
        {
            watched.push_back ({ connection.fd, POLLIN, 0 });
            const auto left = millisecondsUntil (connection.deadline);
            timeout = timeout < 0 ? left : juce::jmin (timeout, left);
        }

        // After an interrupted poll all revents are 0, so that round reads and accepts nothing.
        if (::poll (watched.data(), (nfds_t) watched.size(), timeout) < 0 && errno != EINTR)
            return;

        if (watched[0].revents != 0)
            return; // the channel is going

        // Served in the order of the poll, then dropped when done.
        std::vector<int> done;

        for (size_t i = 0; i < connections.size(); ++i)
            if (watched[i + 2].revents != 0 && ! readFrom (connections[i]))
                done.push_back (connections[i].fd);

        const auto isDone = [&done] (const Connection& connection)
        {
            return std::find (done.begin(), done.end(), connection.fd) != done.end() || millisecondsUntil (connection.deadline) == 0;
        };

        for (const auto& connection : connections)
            if (isDone (connection))
                ::close (connection.fd);

        connections.erase (std::remove_if (connections.begin(), connections.end(), isDone), connections.end());

        // New connections come last: they have no slot in this round's list, and pushing out the
        // oldest earlier would shift the indexes used above.
        if ((watched[1].revents & POLLIN) != 0)
            acceptConnections();
    }
}

void SingleInstanceChannel::acceptConnections()
{
    for (;;)
    {
        const auto fd = ::accept4 (listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);

        if (fd < 0)
            return;

        if (! peerIsSameUser (fd))
        {
            ::close (fd);
            continue;
        }

        // Idle connections must not keep a real start out: the newest
        // connection pushes out the oldest.
        if ((int) connections.size() >= maxConnections)
        {
            ::close (connections.front().fd);
            connections.erase (connections.begin());
        }

        // The deadline is set once and not extended by arriving data, so a sender cannot keep its
        // place by sending slowly.
        connections.push_back ({ fd, juce::Time::getMillisecondCounter() + (juce::uint32) connectionTimeoutMilliseconds, {} });
    }
}

// Reads until the socket has no more for now; what has arrived is kept in the connection for the
// next call. Returning false leaves the closing to serve().
bool SingleInstanceChannel::readFrom (Connection& connection)
{
    auto& received = connection.received;
    char buffer[4096];

    for (;;)
    {
        const auto count = ::recv (connection.fd, buffer, sizeof (buffer), 0);

        if (count < 0 && errno == EINTR)
            continue;

        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true; // the rest comes later

        if (count <= 0)
            return false; // the sender gave up before the end

        received.append (buffer, (size_t) count);

        if (received.getSize() < sizeof (juce::uint32))
            continue;

        const auto length = juce::ByteOrder::littleEndianInt (received.getData());

        // Checked after each read of at most 4096 bytes, so the buffer cannot grow far beyond the
        // limit. Bytes after the announced end refuse the whole message.
        if (length > maxCommandLineBytes || received.getSize() > sizeof (juce::uint32) + length)
            return false;

        if (received.getSize() < sizeof (juce::uint32) + length)
            continue;

        const auto* text = static_cast<const char*> (received.getData()) + sizeof (juce::uint32);

        if (! isCommandLineText (text, length))
            return false;

        {
            const std::scoped_lock lock (pendingLock);
            pendingCommandLines.add (juce::String::fromUTF8 (text, (int) length));
        }

        // Queued before the answer is sent, so a sender that gets the byte can end knowing its
        // line is held here.
        triggerAsyncUpdate();
        const char acknowledgement = 1;
        ::send (connection.fd, &acknowledgement, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        return false;
    }
}

void SingleInstanceChannel::handleAsyncUpdate()
{
    // Run outside the server thread: a command line may open dialogs.
    juce::StringArray commandLines;

    {
        // Held only for the exchange, so the server thread can queue more lines while a callback
        // has a dialog open. Several triggers may end in one call, which is why the whole list is
        // taken, in order of arrival.
        const std::scoped_lock lock (pendingLock);
        commandLines = std::exchange (pendingCommandLines, {});
    }

    for (const auto& commandLine : commandLines)
        if (callback != nullptr)
            callback (commandLine);
}
} // namespace application
