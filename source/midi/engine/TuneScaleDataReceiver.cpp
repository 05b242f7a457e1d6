#include "midi/engine/TuneScaleDataReceiver.h"

#include "midi/sysex/SysExGenerator.h"

namespace x48061_midi
{
int TuneScaleDataReceiver::receive (int number)
{
    AnalyzedInformation reply;
    const auto result = receiveDump (SysExGenerator (channel).createTuneScaleDataDumpRequest (number), AnalyzedInformation::TuneScaleDataDump, number & 0x7F, reply);

    // The synthesizer sends only the block: the information stays empty.
    if (result == 0)
        received.setBlock (reply.data.data(), reply.data.size());

    return result;
}
} // namespace x48061_midi
