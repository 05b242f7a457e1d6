#include "data/library/LibraryData.h"

#include <benchmark/benchmark.h>

#include <memory>

// Receiving a library and every undo step of "Receive Library" copy the whole
// library; this is the cost of one such copy.
static void libraryCopy (benchmark::State& state)
{
    auto source = std::make_unique<x48061_data::LibraryData>();
    auto target = std::make_unique<x48061_data::LibraryData>();

    for (auto _ : state)
    {
        target->copyFrom (*source);
        benchmark::DoNotOptimize (target.get());
    }
}
BENCHMARK (libraryCopy);
