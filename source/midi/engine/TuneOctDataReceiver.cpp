#include "midi/engine/TuneOctDataReceiver.h"

#include "midi/sysex/SysExGenerator.h"

namespace x48061_midi
{
int TuneOctDataReceiver::receive (int number)
{
    AnalyzedInformation reply;
    const auto result = receiveDump (SysExGenerator (channel).createTuneOctDataDumpRequest (number), AnalyzedInformation::TuneOctDataDump, number & 0x7F, reply);

    // The synthesizer sends only the block: the information stays empty.
    if (result == 0)
        received.setBlock (reply.data.data(), reply.data.size());

    return result;
}
} // namespace x48061_midi
