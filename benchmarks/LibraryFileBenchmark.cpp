#include "data/library/LibraryData.h"
#include "file/library/LibraryFileReader.h"
#include "file/library/LibraryFileWriter.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
using Clock = std::chrono::steady_clock;

double secondsSince (Clock::time_point start)
{
    return std::chrono::duration<double> (Clock::now() - start).count();
}

/** A library whose blocks are not all alike, so that compression works as on real data. */
x48061_data::LibraryData makeLibrary()
{
    x48061_data::LibraryData library;

    for (int i = 0; i < x48061_data::LibraryData::numPrograms; ++i)
    {
        auto block = library.getProgram (i).getBlock();

        for (size_t b = 16; b < block.size(); ++b)
            block[b] = (uint8_t) ((b * 7 + (size_t) i * 13) & 0xFF);

        library.getProgram (i).setBlock (block.data(), block.size());
        library.getProgram (i).setName ("Program " + juce::String (i + 1));
        library.getProgram (i).setInformation ({ "Benchmark", "comment " + juce::String (i) });
    }

    return library;
}

/** The folder and files of one benchmark run, removed at its end. */
struct BenchmarkFiles
{
    BenchmarkFiles()
    {
        folder.createDirectory();
    }

    ~BenchmarkFiles() { folder.deleteRecursively(); }

    juce::File folder = juce::File::createTempFile ("patchbook-benchmark");
    juce::File library = folder.getChildFile ("library.tsrnlib");
    juce::File plain = folder.getChildFile ("plain.bin");
};
} // namespace

// Saving a library (records to zip in memory, one write through a temporary
// file and a rename) against writing the same number of bytes with plain
// file I/O. The time reported is the save; ratio_to_plain_io is save / plain.
static void librarySave (benchmark::State& state)
{
    BenchmarkFiles files;
    const auto library = makeLibrary();
    x48061_file::LibraryFileWriter (&library).write (files.library);
    juce::MemoryBlock bytes;
    files.library.loadFileAsData (bytes);

    double saveSeconds = 0.0, plainSeconds = 0.0;

    for (auto _ : state)
    {
        auto start = Clock::now();
        benchmark::DoNotOptimize (x48061_file::LibraryFileWriter (&library).write (files.library));
        const auto save = secondsSince (start);

        start = Clock::now();
        benchmark::DoNotOptimize (files.plain.replaceWithData (bytes.getData(), bytes.getSize()));
        plainSeconds += secondsSince (start);

        saveSeconds += save;
        state.SetIterationTime (save);
    }

    state.counters["file_bytes"] = (double) bytes.getSize();
    state.counters["ratio_to_plain_io"] = plainSeconds > 0.0 ? saveSeconds / plainSeconds : 0.0;
}
BENCHMARK (librarySave)->UseManualTime()->Unit (benchmark::kMillisecond);

// Opening a library (one read, unzip, XML and record checks) against reading
// the same file's bytes with plain file I/O.
static void libraryOpen (benchmark::State& state)
{
    BenchmarkFiles files;
    const auto library = makeLibrary();
    x48061_file::LibraryFileWriter (&library).write (files.library);

    double openSeconds = 0.0, plainSeconds = 0.0;

    for (auto _ : state)
    {
        auto start = Clock::now();
        x48061_data::LibraryData loaded;
        benchmark::DoNotOptimize (x48061_file::LibraryFileReader (&loaded).read (files.library));
        const auto open = secondsSince (start);

        start = Clock::now();
        juce::MemoryBlock bytes;
        benchmark::DoNotOptimize (files.library.loadFileAsData (bytes));
        plainSeconds += secondsSince (start);

        openSeconds += open;
        state.SetIterationTime (open);
    }

    state.counters["ratio_to_plain_io"] = plainSeconds > 0.0 ? openSeconds / plainSeconds : 0.0;
}
BENCHMARK (libraryOpen)->UseManualTime()->Unit (benchmark::kMillisecond);
