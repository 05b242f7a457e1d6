/*
 * Sends one identity request, waits for a reply of that kind and sorts the outcome into a result
 * code. Channel and version are stored only after the reply has passed the tessarine check.
 */
#include "midi/discovery/DeviceInquiry.h"

#include "midi/engine/ExchangeTimeouts.h"
#include "midi/sysex/IdentityReplyCheck.h"
#include "midi/engine/MidiCommunicationResult.h"
#include "midi/sysex/SysExGenerator.h"

namespace x48061_midi
{
DeviceInquiry::DeviceInquiry (CBWXMidi& midiToUse) : MidiCommunicationTask (midiToUse, 0)
{
}

int DeviceInquiry::inquire()
{
    const auto reply = exchange (SysExGenerator (channel).createDeviceInquiry(),
                                 [] (const AnalyzedInformation& information)
                                 { return information.kind == AnalyzedInformation::DeviceInquiryReply; },
                                 ExchangeTimeouts::getInquiryMs(), OnCancel::stopWaiting);

    // Checked first, because a port failure also leaves no reply and would otherwise be reported
    // as a timeout.
    if (getPortFailure() != midi::MidiCommunicationResult::noError)
        return getPortFailure();

    // No reply arrived; a cancelled wait is told apart from one that ran out.
    if (reply.kind != AnalyzedInformation::DeviceInquiryReply)
        return wasCanceled() ? midi::MidiCommunicationResult::canceled : midi::MidiCommunicationResult::timeout;

    const IdentityReplyCheck check;

    if (! check.isTessarine (reply.data))
        return midi::MidiCommunicationResult::targetDevice;

    foundChannel = IdentityReplyCheck::getChannel (reply.data);
    version = IdentityReplyCheck::getVersion (reply.data);
    return midi::MidiCommunicationResult::noError;
}
} // namespace x48061_midi
