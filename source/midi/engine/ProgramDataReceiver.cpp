#include "midi/engine/ProgramDataReceiver.h"

#include "midi/sysex/SysExGenerator.h"

namespace x48061_midi
{
int ProgramDataReceiver::receive (int number)
{
    AnalyzedInformation reply;
    const auto result = receiveDump (SysExGenerator (channel).createProgramDataDumpRequest (number), AnalyzedInformation::ProgramDataDump, number, reply);

    // The synthesizer sends only the block: the information stays empty.
    if (result == 0)
        received.setBlock (reply.data.data(), reply.data.size());

    return result;
}
} // namespace x48061_midi
