/*
 * Runs the exchanges of the connection check on a worker thread and turns what came back into step
 * verdicts. The identity request goes first, because its reply supplies the channel for the timed
 * program requests; their results are gathered in RoundTrips and judged afterwards for speed and
 * for equal content. Meanwhile a queue collects incoming messages, which judgeLoop later searches
 * for our own requests. Verdicts go into a list guarded by stepLock, so that another thread can
 * read them while the work goes on.
 */
#include "midi/discovery/ConnectionCheckProcess.h"

#include "midi/discovery/DeviceInquiry.h"
#include "midi/engine/ExchangeTimeouts.h"
#include "midi/engine/MidiCommunicationResult.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/engine/ProgramDataReceiver.h"
#include "midi/sysex/SysExGenerator.h"
#include "midi/sysex/SysExQueueListener.h"

#include <algorithm>
#include <chrono>

namespace x48061_midi
{
namespace
{
using Step = ConnectionCheckStep;
using Id = ConnectionCheckStep::Id;
using Verdict = ConnectionCheckStep::Verdict;
using Result = midi::MidiCommunicationResult;

// One decimal place is used when the time is not a whole number of seconds: 1500 gives 1.5.
juce::String seconds (int milliseconds)
{
    return juce::String (milliseconds / 1000.0, milliseconds % 1000 == 0 ? 0 : 1);
}

juce::String wholeMs (double milliseconds)
{
    return juce::String (juce::roundToInt (milliseconds));
}

// The returned var takes shared ownership of the new object, so no caller has to delete it.
juce::var object (std::initializer_list<std::pair<const char*, juce::var>> properties)
{
    auto* values = new juce::DynamicObject();

    for (const auto& [name, value] : properties)
        values->setProperty (name, value);

    return values;
}
} // namespace

juce::String ConnectionCheckProcess::getTitle() const
{
    return Step::getText ("ConnectionCheckWindowTitle");
}

// Returns a copy made under the lock, since the worker may append a step and move the vector's
// storage at any moment.
std::vector<ConnectionCheckStep> ConnectionCheckProcess::getSteps() const
{
    const std::scoped_lock scoped (stepLock);
    return steps;
}

void ConnectionCheckProcess::addStep (ConnectionCheckStep step)
{
    {
        // The inner scope releases the lock before the update is triggered, so a receiver can call
        // getSteps without waiting for this thread.
        const std::scoped_lock scoped (stepLock);
        steps.push_back (std::move (step));
    }

    triggerAsyncUpdate();
}

// Progress runs from 0 to 1: the identity step announces 0, the round trips 0.1 to 0.66 and the
// loop step 0.9.
void ConnectionCheckProcess::announce (const char* statusKey, float progressValue)
{
    storeProgress (progressValue);
    setStatusMessage (Step::getText (statusKey));
}

int ConnectionCheckProcess::run()
{
    auto& midi = midi::MidiDeviceManager::getInstance().getMidi();

    // Hears everything from before the first request on, so that a request
    // that comes straight back (a MIDI loop) is noticed.
    midi::MidiMessageQueue heard;
    SysExQueueListener listener (midi, heard);
    // Built for channel 0, the same channel DeviceInquiry hands to its base class, so that an
    // echoed inquiry matches byte for byte.
    std::vector<std::vector<uint8_t>> sent { SysExGenerator (0).createDeviceInquiry() };

    announce ("ConnectionCheckRunningIdentity", 0.0f);
    int channel = 0;

    // Without an identified synthesizer there is no channel to ask on, so the program steps are
    // skipped. The loop is still judged, since the inquiry alone is enough to reveal one.
    if (const auto result = checkIdentity (midi, channel); result != Result::noError)
    {
        addStep (Step::makeSkipped (Id::roundTrip));
        addStep (judgeLoop (heard, sent));
        addStep (Step::makeSkipped (Id::repeat));
        return result;
    }

    // One entry covers all round trips, because they ask for the same program on the same channel
    // and judgeLoop compares by content.
    sent.push_back (SysExGenerator (channel).createProgramDataDumpRequest (requestedProgram));
    const auto trips = runRoundTrips (midi, channel);

    // Must come before the judging: a cancelled run may hold no times at all, and judgeRoundTrips
    // reads the first and last of them.
    if (isCanceled())
        return reportCanceled();

    addStep (judgeRoundTrips (trips));
    announce ("ConnectionCheckRunningLoop", 0.9f);
    addStep (judgeLoop (heard, sent));
    const auto repeat = judgeRepeat (trips);
    addStep (repeat);
    setProgress (1.0f);

    // The round trip comes before the repeat step, so its code wins. A loop is a warning and does
    // not change the result.
    if (trips.failure != Result::noError)
        return trips.failure;

    return repeat.verdict == Verdict::failed ? Result::messageBroken : Result::noError;
}

// Adds one identity step on whichever path it takes, and writes channel only when a tessarine has
// answered.
int ConnectionCheckProcess::checkIdentity (CBWXMidi& midi, int& channel)
{
    DeviceInquiry inquiry (midi);
    const auto result = inquiry.inquire();

    // A timeout has its own text because it names the time waited; other failures use the general
    // message of their result code.
    if (result == Result::timeout)
    {
        addStep (Step::make (Id::identity, Verdict::failed,
                             Step::getText ("ConnectionCheckIdentityNoReply", { seconds (ExchangeTimeouts::getInquiryMs()) }),
                             Step::getText ("ConnectionCheckIdentityNoReplyAdvice")));
        return result;
    }

    if (result != Result::noError)
    {
        addStep (Step::make (Id::identity, Verdict::failed, Result::getMessage (result),
                             Step::getText ("ConnectionCheckIdentityOtherDeviceAdvice")));
        return result;
    }

    channel = inquiry.getFoundChannel();
    const auto& version = inquiry.getVersion();
    const auto versionText = juce::String (version[0]) + "." + juce::String (version[1]) + "." + juce::String (version[2]);
    // Shown as the instrument shows it: channel 1 is 0 on the wire.
    addStep (Step::make (Id::identity, Verdict::ok,
                         Step::getText ("ConnectionCheckIdentityOk", { juce::String (channel + 1), versionText }),
                         Step::getText ("ConnectionCheckNothingToDo"),
                         object ({ { "channel", channel + 1 }, { "version", versionText } })));
    return result;
}

// Stops at the first failure other than a broken message, or when cancelled between two requests.
// The results are only collected here; the judge methods give the verdicts.
ConnectionCheckProcess::RoundTrips ConnectionCheckProcess::runRoundTrips (CBWXMidi& midi, int channel)
{
    using Clock = std::chrono::steady_clock;
    RoundTrips trips;

    for (int i = 0; i < numRoundTrips && ! isCanceled(); ++i)
    {
        // Spreads the trips over 0.7 of the bar: the first starts at 0.1, the third at 0.38, the
        // fifth at 0.66.
        announce ("ConnectionCheckRunningRoundTrip", 0.1f + 0.7f * (float) i / (float) numRoundTrips);
        ProgramDataReceiver receiver (midi, channel);
        // A steady clock is not moved by changes of the system time. The measured span is the
        // whole receive call, from before the request until its result is known.
        const auto start = Clock::now();
        const auto result = receiver.receive (requestedProgram);
        const auto elapsed = std::chrono::duration<double, std::milli> (Clock::now() - start).count();

        if (result == Result::noError)
            trips.blocks.push_back (receiver.getReceived().getBlock());
        else if (result == Result::messageBroken)
            ++trips.cutShort; // an answer all the same; the repeat step judges it
        else
        {
            trips.failure = result;
            break;
        }

        // Reached by whole and by broken answers, so the number of times equals the blocks plus
        // cutShort.
        trips.milliseconds.push_back (elapsed);
    }

    return trips;
}

// Expects trips that were not cancelled: then either failure is set or all five times are present.
ConnectionCheckStep ConnectionCheckProcess::judgeRoundTrips (const RoundTrips& trips) const
{
    const auto answered = (int) trips.milliseconds.size();

    if (trips.failure == Result::timeout)
        return Step::make (Id::roundTrip, Verdict::failed,
                           Step::getText ("ConnectionCheckRoundTripNoAnswer",
                                          { juce::String (answered + 1), juce::String (numRoundTrips),
                                            seconds (ExchangeTimeouts::getReceiveMs()) }),
                           Step::getText ("ConnectionCheckRoundTripNoAnswerAdvice"),
                           object ({ { "answered", answered } }));

    if (trips.failure != Result::noError)
        return Step::make (Id::roundTrip, Verdict::failed,
                           Step::getText ("ConnectionCheckRoundTripRefused", { juce::String (answered + 1), juce::String (numRoundTrips) }),
                           Step::getText ("ConnectionCheckRoundTripRefusedAdvice"),
                           object ({ { "answered", answered } }));

    // Sorts a copy, because the times are also reported in the order they were measured.
    auto sorted = trips.milliseconds;
    std::sort (sorted.begin(), sorted.end());
    const auto fastest = sorted.front();
    // With five times this is index 2, the third fastest.
    const auto median = sorted[sorted.size() / 2];
    const auto slowest = sorted.back();

    juce::Array<juce::var> times;

    for (const auto milliseconds : trips.milliseconds)
        times.add (juce::roundToInt (milliseconds));

    // The slowest answer decides, so a single one above 1000 ms gives a warning; exactly 1000 ms
    // is still ok.
    const auto slow = slowest > slowAnswerMs;
    return Step::make (Id::roundTrip, slow ? Verdict::warning : Verdict::ok,
                       Step::getText ("ConnectionCheckRoundTripTimes",
                                      { juce::String (numRoundTrips), wholeMs (fastest), wholeMs (median), wholeMs (slowest) }),
                       Step::getText (slow ? "ConnectionCheckRoundTripSlowAdvice" : "ConnectionCheckNothingToDo"),
                       object ({ { "answered", answered },
                                 { "ms", times },
                                 { "min_ms", juce::roundToInt (fastest) },
                                 { "median_ms", juce::roundToInt (median) },
                                 { "max_ms", juce::roundToInt (slowest) } }));
}

// Empties the queue while counting, so it is called once, after the exchanges have ended.
ConnectionCheckStep ConnectionCheckProcess::judgeLoop (midi::MidiMessageQueue& heard, const std::vector<std::vector<uint8_t>>& sent)
{
    int returned = 0;

    while (const auto message = heard.pop())
    {
        const std::vector<uint8_t> bytes (message->GetBytes(), message->GetBytes() + message->GetLength());

        // Only a message equal to a request in full counts, so the synthesizer's replies in the
        // same queue are passed over. If the inquiry and five program requests each come back
        // once, the count is 6.
        if (std::find (sent.begin(), sent.end(), bytes) != sent.end())
            ++returned;
    }

    if (returned == 0)
        return Step::make (Id::loop, Verdict::ok, Step::getText ("ConnectionCheckLoopNone"), Step::getText ("ConnectionCheckNothingToDo"),
                           object ({ { "returned", 0 } }));

    return Step::make (Id::loop, Verdict::warning, Step::getText ("ConnectionCheckLoopFound", { juce::String (returned) }),
                       Step::getText ("ConnectionCheckLoopFoundAdvice"), object ({ { "returned", returned } }));
}

ConnectionCheckStep ConnectionCheckProcess::judgeRepeat (const RoundTrips& trips)
{
    const auto replies = (int) trips.blocks.size() + trips.cutShort;

    // One reply has nothing to be compared with, for example when the second request timed out.
    if (replies < 2)
        return Step::makeSkipped (Id::repeat);

    // Comparing each block with the first is enough to show that all are equal. With no blocks the
    // result is true and front is not touched.
    const auto identical = std::all_of (trips.blocks.begin(), trips.blocks.end(),
                                        [&] (const auto& block) { return block == trips.blocks.front(); });
    const auto values = object ({ { "compared", replies }, { "cut_short", trips.cutShort }, { "identical", trips.cutShort == 0 && identical } });
    const auto advice = Step::getText ("ConnectionCheckRepeatAdvice");

    // Tested before the comparison because cut replies left no block: three equal blocks and two
    // cut replies would otherwise pass as identical.
    if (trips.cutShort > 0)
        return Step::make (Id::repeat, Verdict::failed,
                           Step::getText ("ConnectionCheckRepeatCutShort", { juce::String (trips.cutShort), juce::String (replies) }),
                           advice, values);

    if (! identical)
        return Step::make (Id::repeat, Verdict::failed, Step::getText ("ConnectionCheckRepeatDiffer", { juce::String (replies) }),
                           advice, values);

    return Step::make (Id::repeat, Verdict::ok, Step::getText ("ConnectionCheckRepeatIdentical", { juce::String (replies) }),
                       Step::getText ("ConnectionCheckNothingToDo"), values);
}
} // namespace x48061_midi
