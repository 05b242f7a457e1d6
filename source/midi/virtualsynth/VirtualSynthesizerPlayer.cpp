/*
 * Takes a step from the pattern, passes it to the sink and sleeps until the step's time is over or
 * the destructor sets stopping, which the mutex guards.
 */
#include "midi/virtualsynth/VirtualSynthesizerPlayer.h"

namespace x48061_midi
{
VirtualSynthesizerPlayer::VirtualSynthesizerPlayer (VirtualPlayPattern patternToPlay, StepSink stepSink)
    : pattern (std::move (patternToPlay)),
      sink (std::move (stepSink))
{
    // An empty pattern starts no thread, which is why the destructor asks joinable first.
    if (! pattern.isEmpty())
        thread = std::thread ([this] { run(); });
}

VirtualSynthesizerPlayer::~VirtualSynthesizerPlayer()
{
    {
        const std::scoped_lock scoped (lock);
        stopping = true;
    }

    stopRequested.notify_all();

    if (thread.joinable())
        thread.join();
}

void VirtualSynthesizerPlayer::run()
{
    std::unique_lock scoped (lock);

    while (! stopping)
    {
        const auto step = pattern.next();
        // The sink runs unlocked, so the destructor can set stopping while a step is being passed
        // on.
        scoped.unlock();
        sink (step);
        scoped.lock();
        // The predicate also catches a stop requested during the sink call, whose notification
        // found nobody waiting.
        stopRequested.wait_for (scoped, step.waitAfter, [this] { return stopping; });
    }

    // Nothing keeps sounding after the player has gone.
    if (pattern.isNoteSounding())
        sink ({ false, pattern.getCurrentNote(), {} });
}
} // namespace x48061_midi
