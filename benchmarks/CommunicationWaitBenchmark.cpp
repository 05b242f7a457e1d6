#include "data/text/CBWXResource.h"
#include "data/library/LibraryData.h"
#include "midi/sysex/DeviceIdentifiers.h"
#include "midi/engine/MidiCommunicationSession.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/processes/ReceiveLibraryProcess.h"
#include "midi/port/MidiServiceRegistry.h"
#include "midi/port/VirtualMidiService.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace
{
/** A receive that waits for a synthesizer that never answers: the identity
    request times out after its full 3000 ms while the message loop turns as
    in the communication window. Reports the process's CPU time against the
    wall time of the wait (cpu_per_wall near 0 means the wait blocks). */
void waitingReceiveOnASilentSynthesizer (benchmark::State& state)
{
    auto service = std::make_shared<midi::VirtualMidiService>();
    service->addInputPort ({ "silent tessarine IN" });
    service->addOutputPort ({ "silent tessarine OUT" });
    midi::MidiServiceRegistry::setActiveService (service);
    CBWXResource::getInstance();

    auto& deviceManager = midi::MidiDeviceManager::getInstance();
    deviceManager.setProductId (midi::DeviceIdentifiers::tessarineModelId);
    deviceManager.setAutoScan (false);
    deviceManager.setInputPortName ("silent tessarine IN");
    deviceManager.setOutputPortName ("silent tessarine OUT");

    double cpuSeconds = 0.0;
    double wallSeconds = 0.0;

    for (auto _ : state)
    {
        x48061_data::LibraryData target;
        x48061_midi::ReceiveLibraryProcess process (target);
        midi::MidiCommunicationSession session (process);

        const auto cpuStart = std::clock();
        const auto wallStart = juce::Time::getMillisecondCounterHiRes();
        session.runToCompletion();
        wallSeconds += (juce::Time::getMillisecondCounterHiRes() - wallStart) / 1000.0;
        cpuSeconds += (double) (std::clock() - cpuStart) / CLOCKS_PER_SEC;
        benchmark::DoNotOptimize (session.getProcessResult());
    }

    state.counters["cpu_seconds"] = cpuSeconds;
    state.counters["wall_seconds"] = wallSeconds;
    state.counters["cpu_per_wall"] = wallSeconds > 0.0 ? cpuSeconds / wallSeconds : 0.0;

    midi::MidiDeviceManager::deleteInstance();
    midi::MidiServiceRegistry::setActiveService (nullptr);
}

BENCHMARK (waitingReceiveOnASilentSynthesizer)->Iterations (1)->Unit (benchmark::kMillisecond)->UseRealTime();
} // namespace
