/*
 * Checks that the first start to claim a folder serves it, that later starts hand over their
 * command lines through a socket there, and that odd senders cannot stop this. A message is a
 * length followed by that many bytes; the instance answers with one byte when it takes the message
 * and closes the connection when it does not. Proper later starts run claim() on a second thread
 * while the test runs the message loop, and the raw connections write to the socket directly to
 * break the rules one at a time.
 */
#include "application/SingleInstanceChannel.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
using application::SingleInstanceChannel;
using Role = SingleInstanceChannel::Role;

/** A process of the user that talks to the running instance's socket as it
    likes, not as a later start would. */
class RawConnection
{
public:
    explicit RawConnection (const juce::File& folder)
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const auto path = SingleInstanceChannel::getSocketFile (folder).getFullPathName().toStdString();
        std::memcpy (address.sun_path, path.c_str(), path.size());
        fd = ::socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // For a Unix stream socket, connect() succeeds once the connection is queued, so this does
        // not show that the instance has accepted it yet.
        connected = ::connect (fd, reinterpret_cast<sockaddr*> (&address), sizeof (address)) == 0;

        // Far beyond any wait of the channel: a test that fails, fails
        // instead of hanging.
        timeval timeout { 20, 0 };
        ::setsockopt (fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof (timeout));
    }

    ~RawConnection() { ::close (fd); }

    bool isConnected() const noexcept { return connected; }

    bool sendLength (juce::uint32 length) const
    {
        // The length travels as four bytes, lowest first: 100 is sent as 64 00 00 00 in
        // hexadecimal. MSG_NOSIGNAL makes a send to a closed connection return an error instead of
        // ending the test program with SIGPIPE.
        const auto bytes = juce::ByteOrder::swapIfBigEndian (length);
        return ::send (fd, &bytes, sizeof (bytes), MSG_NOSIGNAL) == (ssize_t) sizeof (bytes);
    }

    bool sendBytes (const std::string& bytes) const
    {
        return ::send (fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == (ssize_t) bytes.size();
    }

    bool sendMessage (const std::string& bytes) const { return sendLength ((juce::uint32) bytes.size()) && sendBytes (bytes); }

    /** 1: the instance took the message; 0: it closed the connection
        without taking it; -1: nothing came in a long while. */
    int awaitAnswer() const
    {
        char answer = 0;
        const auto count = ::recv (fd, &answer, 1, 0);
        // The arrival of a byte is the answer; its value is not looked at. An orderly close gives
        // a count of 0, an error or the timeout gives -1.
        return count == 1 ? 1 : (count == 0 ? 0 : -1);
    }

private:
    int fd = -1;
    bool connected = false;
};

/** A later start with this command line; true when it handed it over. */
bool handsOver (const juce::File& folder, const juce::String& commandLine)
{
    auto later = std::async (std::launch::async, [&] {
        SingleInstanceChannel second (folder);
        return second.claim (commandLine, [] (const juce::String&) {});
    });

    // get() is reached only once the claim has ended, so it does not block here. After a timeout
    // the result is false, and the destructor of the future still waits for the thread, which
    // keeps the captured references valid.
    return test::runMessageLoopUntil ([&] { return later.wait_for (std::chrono::seconds (0)) == std::future_status::ready; }, 10000)
        && later.get() == Role::handedOver;
}

class SingleInstanceServingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ (first.claim ({}, [this] (const juce::String& line) { received.add (line); }), Role::firstInstance);
    }

    // The order of these members matters: folder is made from temporary and first from folder, and
    // on the way out the channel goes before the folder it serves is removed.
    test::TemporaryFolder temporary;
    juce::File folder { temporary.getFile ("instance") };
    SingleInstanceChannel first { folder };
    juce::StringArray received;
};

TEST_F (SingleInstanceServingTest, TextThatIsNotUtf8IsRefusedAndServingGoesOn)
{
    for (const auto* bytes : { "\xC3\x28.tsrnlib", "\xFF\xFE/a.tsrnlib", "\xC0\xAF.tsrnlib", "/a/\xE2\x82.tsrnlib" })
    {
        SCOPED_TRACE (juce::String::toHexString (bytes, (int) std::strlen (bytes)));
        RawConnection sender (folder);
        ASSERT_TRUE (sender.isConnected());
        ASSERT_TRUE (sender.sendMessage (bytes));
        // Waits without running the message loop, so a refusal must not depend on the message
        // thread.
        EXPECT_EQ (sender.awaitAnswer(), 0);
    }

    {
        RawConnection sender (folder);
        // The explicit length of 13 keeps the NUL and what follows; without it the string would
        // end after the two bytes of "/a".
        ASSERT_TRUE (sender.sendMessage (std::string ("/a\0/b.tsrnlib", 13)));
        EXPECT_EQ (sender.awaitAnswer(), 0) << "a NUL is in no command line";
    }

    const auto valid = juce::String::fromUTF8 ("/home/\xE3\x81\x82/My Set.tsrnlib");
    ASSERT_TRUE (handsOver (folder, valid));
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return received.size() == 1; }));
    // One entry also shows that none of the refused texts reached the callback.
    EXPECT_EQ (received, juce::StringArray (valid));
}

TEST_F (SingleInstanceServingTest, IdleConnectionsDoNotKeepALaterStartOut)
{
    // Held by pointer because the destructor closes the socket: copies made as the vector grows
    // would close connections that have to stay open until the test ends.
    std::vector<std::unique_ptr<RawConnection>> idle;

    for (int i = 0; i < SingleInstanceChannel::maxConnections + 4; ++i)
    {
        idle.push_back (std::make_unique<RawConnection> (folder));
        ASSERT_TRUE (idle.back()->isConnected());
    }

    EXPECT_TRUE (handsOver (folder, "/a/lead.tsrnprog"));
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return received.size() == 1; }));
    EXPECT_EQ (received, juce::StringArray ("/a/lead.tsrnprog"));
}

TEST_F (SingleInstanceServingTest, AMessageHasABoundedSizeAndAConnectionABoundedTime)
{
    // Longer than any command line: refused before the text is read.
    {
        RawConnection sender (folder);
        ASSERT_TRUE (sender.sendLength (1u << 20));
        EXPECT_EQ (sender.awaitAnswer(), 0);
    }

    // A sender that stops halfway is let go, and the message thread stayed
    // free meanwhile.
    RawConnection stalled (folder);
    // Announces 100 bytes and sends 5, so the instance is left waiting for 95 that never come. It
    // has to give up by its own time limit, before the 20 seconds of this side run out.
    ASSERT_TRUE (stalled.sendLength (100));
    ASSERT_TRUE (stalled.sendBytes ("/half"));
    bool messageThreadRan = false;
    // Posted while the connection is stalled: it can only run if the message thread is not the one
    // waiting for the missing bytes.
    juce::MessageManager::callAsync ([&] { messageThreadRan = true; });
    EXPECT_TRUE (test::runMessageLoopUntil ([&] { return messageThreadRan; }));
    EXPECT_EQ (stalled.awaitAnswer(), 0);

    // The longest command line still goes.
    const juce::String longest = "/" + juce::String::repeatedString ("a", (int) SingleInstanceChannel::maxCommandLineBytes - 10) + ".tsrnlib";
    // The line is 1 + (maxCommandLineBytes - 10) + 8 bytes long, one less than
    // maxCommandLineBytes.
    ASSERT_TRUE (handsOver (folder, longest));
    ASSERT_TRUE (test::runMessageLoopUntil ([this] { return received.size() == 1; }));
    EXPECT_EQ (received[0], longest);
}

TEST (SingleInstanceChannelTest, LaterStartsHandTheirCommandLinesToTheFirst)
{
    test::TemporaryFolder temporary;
    const auto folder = temporary.getFile ("instance");

    juce::StringArray received;
    SingleInstanceChannel first (folder);
    // The first start's own command line must not come back through its callback; the final
    // comparison allows only the two later ones.
    ASSERT_EQ (first.claim ("ignored", [&] (const juce::String& line) { received.add (line); }), Role::firstInstance);

    // Nothing in the test creates the folder, so the mode checked here is the one claim() gave it.
    struct stat status {};
    ASSERT_EQ (::stat (folder.getFullPathName().toRawUTF8(), &status), 0);
    EXPECT_EQ (status.st_mode & 0777, 0700u) << "only the user may enter the folder";

    // The later start blocks until the first instance has taken the command
    // line, which needs the message loop here.
    for (const auto* commandLine : { "\"/a/My Set.tsrnlib\"", "-NS x /b/lead.tsrnprog" })
    {
        auto later = std::async (std::launch::async, [&] {
            SingleInstanceChannel second (folder);
            return second.claim (commandLine, [] (const juce::String&) {});
        });

        ASSERT_TRUE (test::runMessageLoopUntil ([&] { return later.wait_for (std::chrono::seconds (0)) == std::future_status::ready; }));
        EXPECT_EQ (later.get(), Role::handedOver);
    }

    // A handover may be reported before the callback has run, so the arrival of both lines is
    // waited for separately.
    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return received.size() == 2; }));
    EXPECT_EQ (received, juce::StringArray ({ "\"/a/My Set.tsrnlib\"", "-NS x /b/lead.tsrnprog" }));
}

TEST (SingleInstanceChannelTest, TheNextStartTakesOverWhenTheFirstHasEnded)
{
    test::TemporaryFolder temporary;
    const auto folder = temporary.getFile ("instance");

    {
        // The end of this block destroys the channel, which has to give up the claim and leave
        // nothing behind that keeps the next start out.
        SingleInstanceChannel first (folder);
        ASSERT_EQ (first.claim ({}, [] (const juce::String&) {}), Role::firstInstance);
    }

    SingleInstanceChannel next (folder);
    EXPECT_EQ (next.claim ({}, [] (const juce::String&) {}), Role::firstInstance);
}

TEST (SingleInstanceChannelTest, AFolderOthersMayEnterIsNotUsed)
{
    test::TemporaryFolder temporary;
    const auto folder = temporary.getFile ("instance");
    ASSERT_TRUE (folder.createDirectory());
    // Sets the mode exactly, whatever the umask made of the new folder. With 0755 others may
    // enter, so claim() has to turn the folder down and create no socket in it.
    ASSERT_EQ (::chmod (folder.getFullPathName().toRawUTF8(), 0755), 0);

    SingleInstanceChannel channel (folder);
    EXPECT_EQ (channel.claim ({}, [] (const juce::String&) {}), Role::unavailable);
    EXPECT_FALSE (folder.getChildFile ("instance.socket").exists());
}
} // namespace
