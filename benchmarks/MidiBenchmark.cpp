/*
 * Measures three costs of program dumps: building one, classifying one, and parsing a stream of
 * 100 through a virtual input port. All three start from the same patterned program, made before
 * the timed loop. The parsing benchmark delivers bytes to the port, and a listener counts the
 * finished messages, so an iteration ends when its last dump has been reported, not when its bytes
 * have been handed over.
 */
#include "midi/sysex/DeviceIdentifiers.h"
#include "midi/sysex/MidiMessageAnalyzer.h"
#include "midi/sysex/SysExGenerator.h"
#include "midi/port/CBWXMidi.h"
#include "midi/port/VirtualMidiService.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>

namespace
{
constexpr int tessarineModel = midi::DeviceIdentifiers::tessarineModelId;

x48061_data::ProgramData makeProgram()
{
    x48061_data::ProgramData program;
    auto block = program.getBlock();

    // The cast keeps the low eight bits, so neighbouring bytes differ: i = 1 gives 131, i = 2
    // gives 262 - 256 = 6.
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = (uint8_t) (i * 131);

    program.setBlock (block.data(), block.size());
    return program;
}

/** Counts complete SysEx messages and wakes the benchmark when enough came. */
class CountingListener : public CBWXMidiListener
{
public:
    void OnSysExMessage (CBWXMidi&, const CBWXMidiMessage&) override
    {
        const std::scoped_lock scoped (lock);
        ++count;
        arrived.notify_all();
    }

    // The count is never reset, so total is a running sum over all iterations: 100, then 200.
    // Messages that arrive before the call still count, as the condition is tested before
    // sleeping. There is no time limit, so total must be reachable.
    void waitFor (size_t total)
    {
        std::unique_lock scoped (lock);
        arrived.wait (scoped, [&] { return count >= total; });
    }

private:
    std::mutex lock;
    std::condition_variable arrived;
    size_t count = 0;
};
} // namespace

// Writing the library builds 100 program dumps; receiving it classifies and
// unpacks 100 of them.
static void programDumpPacking (benchmark::State& state)
{
    const x48061_midi::SysExGenerator generator (0, tessarineModel, -1);
    const auto program = makeProgram();

    for (auto _ : state)
        benchmark::DoNotOptimize (generator.createProgramDataDump (42, program));

    // Counts block bytes, whereas the classifying benchmark counts dump bytes, so the two rates
    // have different bases.
    state.SetBytesProcessed ((int64_t) state.iterations() * x48061_data::ProgramData::blockSize);
}
BENCHMARK (programDumpPacking);

static void programDumpClassifying (benchmark::State& state)
{
    const auto dump = x48061_midi::SysExGenerator (0, tessarineModel, -1).createProgramDataDump (42, makeProgram());
    const x48061_midi::MidiMessageAnalyzer analyzer (tessarineModel);

    for (auto _ : state)
        benchmark::DoNotOptimize (analyzer.analyze (dump));

    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) dump.size());
}
BENCHMARK (programDumpClassifying);

// The receive thread parsing a whole library of program dumps, handed over in
// buffers of the given size.
static void parserThroughput (benchmark::State& state)
{
    const auto dump = x48061_midi::SysExGenerator (0, tessarineModel, -1).createProgramDataDump (1, makeProgram());
    std::vector<uint8_t> library;

    for (int i = 0; i < 100; ++i)
        library.insert (library.end(), dump.begin(), dump.end());

    auto service = std::make_shared<midi::VirtualMidiService>();
    const auto input = service->addInputPort ({ "Benchmark" });
    CBWXMidi midi (service);
    CountingListener listener;
    midi.AddListener (&listener);
    midi.Create ("MidiDevice");
    midi.MidiInOpen (input);
    size_t expected = 0;

    for (auto _ : state)
    {
        service->deliver (input, library, (size_t) state.range (0));
        expected += 100;
        listener.waitFor (expected);
    }

    // The listener is declared after midi and so is destroyed first; it has to be removed before
    // the function returns.
    midi.MidiInClose();
    midi.Destroy();
    midi.RemoveListener (&listener);
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) library.size());
}
// Wall time is used because this thread sleeps while it waits for the messages.
BENCHMARK (parserThroughput)->Arg (64)->Arg (522)->Arg (2048)->UseRealTime();
