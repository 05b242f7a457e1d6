/*
 * Runs several channels on one folder within a single process to check what claim() returns: first
 * instance, handed over, or unavailable when the folder's permissions are too wide. The first
 * claimant gets later command lines through its callback while the message loop runs. Each test
 * has its own temporary folder, so claims cannot meet across tests.
 */
#include "application/SingleInstanceChannel.h"
#include "support/MessageLoop.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <future>
#include <sys/stat.h>

namespace
{
using application::SingleInstanceChannel;
using Role = SingleInstanceChannel::Role;

TEST (SingleInstanceChannelTest, LaterStartsHandTheirCommandLinesToTheFirst)
{
    test::TemporaryFolder temporary;
    const auto folder = temporary.getFile ("instance");

    // Declared before the channel, whose callback refers to it, so it is destroyed after the
    // channel.
    juce::StringArray received;
    SingleInstanceChannel first (folder);
    ASSERT_EQ (first.claim ("ignored", [&] (const juce::String& line) { received.add (line); }), Role::firstInstance);

    struct stat status {};
    ASSERT_EQ (::stat (folder.getFullPathName().toRawUTF8(), &status), 0);
    // The mask drops the file type bits that stat also reports in st_mode.
    EXPECT_EQ (status.st_mode & 0777, 0700u) << "only the user may enter the folder";

    // The later start blocks until the first instance has taken the command
    // line, which needs the message loop here.
    for (const auto* commandLine : { "\"/a/My Set.tsrnlib\"", "-NS x /b/lead.tsrnprog" })
    {
        // The claim runs on another thread because it blocks while this thread has to keep the
        // message loop going. Waiting for zero seconds below only polls the result.
        auto later = std::async (std::launch::async, [&] {
            SingleInstanceChannel second (folder);
            return second.claim (commandLine, [] (const juce::String&) {});
        });

        ASSERT_TRUE (test::runMessageLoopUntil ([&] { return later.wait_for (std::chrono::seconds (0)) == std::future_status::ready; }));
        EXPECT_EQ (later.get(), Role::handedOver);
    }

    ASSERT_TRUE (test::runMessageLoopUntil ([&] { return received.size() == 2; }));
    EXPECT_EQ (received, juce::StringArray ({ "\"/a/My Set.tsrnlib\"", "-NS x /b/lead.tsrnprog" }));
}

TEST (SingleInstanceChannelTest, TheNextStartTakesOverWhenTheFirstHasEnded)
{
    test::TemporaryFolder temporary;
    const auto folder = temporary.getFile ("instance");

    {
        // The end of this block destroys the channel, which gives up the claim.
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
    // The mode is set explicitly, so the umask has no influence on the case.
    ASSERT_EQ (::chmod (folder.getFullPathName().toRawUTF8(), 0755), 0);

    SingleInstanceChannel channel (folder);
    EXPECT_EQ (channel.claim ({}, [] (const juce::String&) {}), Role::unavailable);
    EXPECT_FALSE (folder.getChildFile ("instance.socket").exists());
}
} // namespace
