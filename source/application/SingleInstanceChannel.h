#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace application
{
/** Keeps one running instance per user and hands the command line of any
    later start to it. The first instance holds a lock in a folder that only
    its user may enter and listens there on a local socket; a later start finds
    the lock taken, sends its command line over the socket and ends. Only
    processes of the same user are served.

    Connections are served on a thread of the channel's own, so that no
    sender can hold up the message thread: a message is at most
    maxCommandLineBytes long, a connection gets connectionTimeoutMilliseconds
    to deliver it, a connection beyond maxConnections pushes out the oldest,
    and text that is not valid UTF-8 is refused. Command lines reach the
    callback asynchronously on the message thread. */
class SingleInstanceChannel : private juce::AsyncUpdater
{
public:
    enum class Role
    {
        firstInstance, // this process runs the application and listens
        handedOver,    // another instance runs and took the command line
        unavailable    // no safe channel (folder or socket unusable); run alone
    };

    using CommandLineCallback = std::function<void (const juce::String&)>;

    /** The folder is created with permissions for its user only. */
    explicit SingleInstanceChannel (const juce::File& folder);
    ~SingleInstanceChannel() override;

    Role claim (const juce::String& commandLine, CommandLineCallback onCommandLineFromAnotherInstance);

    /** $XDG_RUNTIME_DIR/tessarine-patchbook, or a folder of the user's own in
        the temporary folder when the session has no runtime folder. */
    static juce::File getDefaultFolder();

    /** The socket a running instance listens on, in the channel's folder. */
    static juce::File getSocketFile (const juce::File& folder);

    /** The longest command line that is handed over: many paths of the
        longest length a path may have. */
    static constexpr juce::uint32 maxCommandLineBytes = 64 * 1024;
    static constexpr int maxConnections = 8;
    static constexpr int connectionTimeoutMilliseconds = 2000;

private:
    struct Connection
    {
        int fd = -1;
        juce::uint32 deadline = 0;
        juce::MemoryBlock received;
    };

    bool prepareFolder() const;
    bool takeLock();
    bool startListening();
    bool handOver (const juce::String& commandLine) const;

    void serve();
    void acceptConnections();
    /** False when the connection is done with (delivered, refused or gone). */
    bool readFrom (Connection& connection);
    void handleAsyncUpdate() override;

    juce::File folder;
    int lockFd = -1;
    int listenFd = -1;
    int wakePipe[2] { -1, -1 };
    std::thread server;
    std::vector<Connection> connections; // the server thread's own

    std::mutex pendingLock;
    juce::StringArray pendingCommandLines;
    CommandLineCallback callback;
};
} // namespace application
