#pragma once

#include "midi/virtualsynth/VirtualPlayPattern.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace x48061_midi
{
/** Plays a VirtualPlayPattern on a thread of its own, from construction until
    destruction: each step goes to the given function (note-on or note-off),
    then the thread waits the step's time or until it is stopped. A note that
    still sounds when the player stops is released. */
class VirtualSynthesizerPlayer
{
public:
    using StepSink = std::function<void (const VirtualPlayPattern::Step& step)>;

    VirtualSynthesizerPlayer (VirtualPlayPattern pattern, StepSink sink);
    ~VirtualSynthesizerPlayer();

private:
    void run();

    VirtualPlayPattern pattern;
    StepSink sink;
    std::mutex lock;
    std::condition_variable stopRequested;
    bool stopping = false;
    std::thread thread;
};
} // namespace x48061_midi
