/*
 * Covers automatic note playing from the command line option down to the MIDI bytes. The option
 * yields a list of notes, the pattern turns it into an endless series of timed steps, the player
 * hands these steps to a callback, and the session sends them through the virtual synthesizer. The
 * rule that matters throughout is that each note-on gets its note-off, even when playing stops in
 * the middle of a note.
 */
#include "midi/virtualsynth/VirtualPlayPattern.h"
#include "midi/virtualsynth/VirtualSynthesizerOptions.h"
#include "midi/virtualsynth/VirtualSynthesizerPlayer.h"
#include "midi/virtualsynth/VirtualSynthesizerSession.h"

#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace
{
using x48061_midi::VirtualPlayPattern;
using Step = VirtualPlayPattern::Step;
using namespace std::chrono_literals;

TEST (VirtualPlayTest, OptionReadsTheNotesInOrder)
{
    x48061_midi::VirtualSynthesizerOptions options;
    ASSERT_TRUE (options.parse ({ "--virtual-play=60,64,67", "library.tsrnlib" })) << options.getError();
    EXPECT_TRUE (options.isEnabled());
    EXPECT_EQ (options.getPlayNotes(), (std::vector<int> { 60, 64, 67 }));

    x48061_midi::VirtualSynthesizerOptions edges;
    ASSERT_TRUE (edges.parse ({ "--virtual-play=0,127,0" })) << edges.getError();
    EXPECT_EQ (edges.getPlayNotes(), (std::vector<int> { 0, 127, 0 }));

    x48061_midi::VirtualSynthesizerOptions none;
    ASSERT_TRUE (none.parse ({ "--virtual" }));
    EXPECT_TRUE (none.getPlayNotes().empty());
}

TEST (VirtualPlayTest, PatternHoldsEachNoteThenRestsAndLoops)
{
    VirtualPlayPattern pattern ({ 60, 64 });

    // A step's time is how long to wait after it: 300 ms sounding, then 200 ms of rest. Six steps
    // are one and a half rounds, which proves the return to the first note.
    const Step expected[] = {
        { true, 60, 300ms }, { false, 60, 200ms }, { true, 64, 300ms }, { false, 64, 200ms },
        { true, 60, 300ms }, { false, 60, 200ms },
    };

    for (const auto& step : expected)
        EXPECT_EQ (pattern.next(), step);

    // Stopped between the note-on and its note-off, the note is still sounding.
    EXPECT_EQ (pattern.next(), (Step { true, 64, 300ms }));
    EXPECT_TRUE (pattern.isNoteSounding());
    EXPECT_EQ (pattern.getCurrentNote(), 64);
}

TEST (VirtualPlayTest, EmptyPatternPlaysNothing)
{
    VirtualPlayPattern pattern ({});
    EXPECT_TRUE (pattern.isEmpty());
    EXPECT_EQ (pattern.next(), Step {});
}

TEST (VirtualPlayTest, StoppedPlayerLeavesNoNoteSounding)
{
    std::mutex lock;
    std::condition_variable changed;
    std::vector<Step> steps;

    {
        // The mutex, condition and vector are declared before the player so that they outlive it;
        // its destructor may still deliver a last note-off through this callback.
        x48061_midi::VirtualSynthesizerPlayer player (VirtualPlayPattern ({ 50 }), [&] (const Step& step)
        {
            const std::scoped_lock scoped (lock);
            steps.push_back (step);
            changed.notify_all();
        });

        // Declared after the player, this lock is released before the player is destroyed.
        // Otherwise the callback for the final note-off could not take the mutex.
        std::unique_lock scoped (lock);
        ASSERT_TRUE (changed.wait_for (scoped, 10s, [&] { return ! steps.empty(); }));
    }

    // Whenever the player stopped, every note-on has its note-off.
    ASSERT_FALSE (steps.empty());
    EXPECT_EQ (steps.front(), (Step { true, 50, 300ms }));
    EXPECT_FALSE (steps.back().noteOn);

    const auto ons = std::count_if (steps.begin(), steps.end(), [] (const Step& s) { return s.noteOn; });
    EXPECT_EQ ((size_t) ons * 2, steps.size());
}

TEST (VirtualPlayTest, SessionPlaysOnTheGlobalChannel)
{
    x48061_midi::VirtualSynthesizerOptions options;
    ASSERT_TRUE (options.parse ({ "--virtual-channel=3", "--virtual-play=61" }));

    x48061_midi::VirtualSynthesizerSession session;
    juce::String error;
    ASSERT_TRUE (session.start (options, error)) << error;

    // Note-on is 0x90 plus the channel, so channel 3 gives 0x93.
    const x48061_midi::VirtualSynthesizerLog::Entry noteOn { true, { 0x93, 61, x48061_midi::VirtualSynthesizerSession::playVelocity } };
    auto& log = session.getSynthesizer().getLog();
    EXPECT_TRUE (test::runMessageLoopUntil ([&]
    {
        const auto entries = log.getEntries();
        return std::find (entries.begin(), entries.end(), noteOn) != entries.end();
    }, 10000));
}
} // namespace
