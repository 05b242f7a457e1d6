#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <map>

namespace application
{
/** Keeps one running instance per user and hands the command line of any
    later start to it. The first instance holds a lock in a folder that only
    its user may enter and listens there on a local socket; a later start finds
    the lock taken, sends its command line over the socket and ends. Only
    processes of the same user are served. Command lines reach the callback
    asynchronously on the message thread. */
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

    /** The longest command line that is handed over. */
    static constexpr juce::uint32 maxCommandLineBytes = 1u << 20;

private:
    struct Connection
    {
        juce::MemoryBlock received;
    };

    bool prepareFolder() const;
    bool takeLock();
    bool startListening();
    bool handOver (const juce::String& commandLine) const;
    void acceptConnections();
    void readFrom (int connectionFd);
    void closeConnection (int connectionFd);
    void handleAsyncUpdate() override;

    juce::File folder;
    int lockFd = -1;
    int listenFd = -1;
    std::map<int, Connection> connections;
    juce::StringArray pendingCommandLines;
    CommandLineCallback callback;
};
} // namespace application
