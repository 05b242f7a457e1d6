#include "data/text/CBWXResource.h"
#include "data/library/LibraryData.h"
#include "midi/engine/MidiCommunicationSession.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/processes/ReceiveLibraryProcess.h"
#include "midi/port/MidiServiceRegistry.h"
#include "midi/port/VirtualMidiService.h"
#include "midi/virtualsynth/VirtualSynthesizer.h"

#include <benchmark/benchmark.h>

namespace
{
/** One identity inquiry, 100 program, 6 scale and 6 octave exchanges. */
constexpr int exchangesPerLibrary = 1 + 100 + 6 + 6;
} // namespace

// "Receive all" through the whole communication stack (session, thread,
// process, port layer, parser) against the virtual synthesizer answering
// without latency or wire speed: the rate is exchanges per second.
static void libraryReceiveFromVirtualSynthesizer (benchmark::State& state)
{
    auto service = std::make_shared<midi::VirtualMidiService>();
    x48061_midi::VirtualSynthesizer synthesizer (service);
    midi::MidiServiceRegistry::setActiveService (service);
    CBWXResource::getInstance();

    auto& deviceManager = midi::MidiDeviceManager::getInstance();
    deviceManager.setProductId (x48061_midi::VirtualSynthesizer::productId);
    deviceManager.setAutoScan (false);
    deviceManager.setInputPortName ("tessarine (virtual)");
    deviceManager.setOutputPortName ("tessarine (virtual)");

    for (auto _ : state)
    {
        x48061_data::LibraryData target;
        x48061_midi::ReceiveLibraryProcess process (target);
        midi::MidiCommunicationSession session (process);
        session.runToCompletion();

        if (session.getProcessResult() != 0)
            state.SkipWithError ("the receive failed");
    }

    state.counters["exchanges_per_second"] = benchmark::Counter ((double) state.iterations() * exchangesPerLibrary,
                                                                 benchmark::Counter::kIsRate);

    midi::MidiDeviceManager::deleteInstance();
    midi::MidiServiceRegistry::setActiveService (nullptr);
}
BENCHMARK (libraryReceiveFromVirtualSynthesizer)->Unit (benchmark::kMillisecond)->UseRealTime();
