#pragma once

#include "midi/engine/CommunicationRecord.h"
#include "midi/engine/MidiCommunicationProcess.h"
#include "midi/port/CBWXMidi.h"

#include <functional>

namespace x48061_midi
{
/** The shape every conversation with the tessarine shares: it opens with an
    identity request that finds the synthesizer's channel, then runs its own
    steps on that channel. Title and status text are localised when needed.
    A failure or a cancel says which record failed and what state things are
    in; a retry shows on the status line while it runs. */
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

    /** What the library or the synthesizer holds after the steps so far, as
        one sentence; empty when there is nothing to say. */
    virtual juce::String describeState() const { return {}; }

    /** Where the bar stands after a cancel: by default where the last step
        left it; a process whose bar climbs once per kind of record gives the
        share of all its records done. */
    virtual float getStoppedProgress() const { return getProgress(); }

    /** Reports a failed exchange of the record (standard error reporting)
        with the record line: the record and the state. */
    int reportRecordError (int code, const CommunicationRecord& record);
    /** Reports a cancel noticed between records, with the state. */
    int reportStopped();

    /** One record's exchange, tried again within the retry budget; every
        retry shows on the status line, which is restored once it is over. */
    int exchangeWithRetries (const CommunicationRecord& record, int retries, const std::function<int()>& attempt);

private:
    int reportWithState (int code, const juce::String& failure);

    const char* titleKey;
    const char* statusKey;
    bool cancelable;
};
} // namespace x48061_midi
