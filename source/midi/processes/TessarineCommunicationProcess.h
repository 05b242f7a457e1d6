#pragma once

#include "midi/engine/MidiCommunicationProcess.h"
#include "midi/port/CBWXMidi.h"

namespace x48061_midi
{
/** The shape every conversation with the tessarine shares: it opens with an
    identity request that finds the synthesizer's channel, then runs its own
    steps on that channel. Title and status text are localised when needed. */
class TessarineCommunicationProcess : public midi::MidiCommunicationProcess
{
public:
    TessarineCommunicationProcess (const char* titleKey, const char* statusKey, bool cancelable);

    int run() final;
    juce::String getTitle() const override;
    bool isCancelable() const override { return cancelable; }

protected:
    /** The steps after a successful identity request, on its channel. */
    virtual int runSteps (CBWXMidi& midi, int channel) = 0;

private:
    const char* titleKey;
    const char* statusKey;
    bool cancelable;
};
} // namespace x48061_midi
