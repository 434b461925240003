// The search for two panels of one storey that are one wall, on storeys of rooms 400 by 500 cm
// whose walls continue, cross and meet at nodes and hold no such pair: about 220, 2,200 and
// 21,000 spans. Time per span, to compare the sizes: the search is to stay linear in the storey.
#include "model/trattidoppi.h"
#include "stanze.h"

#include <benchmark/benchmark.h>

namespace {

void PrimaCoppiaDoppia(benchmark::State& state)
{
    const auto tratti = Stanze(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(cad::PrimaCoppiaDoppia(tratti));
    state.counters["tratti"] = static_cast<double>(tratti.size());
    state.counters["s_per_tratto"] = benchmark::Counter(static_cast<double>(tratti.size()),
                                                        benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}

BENCHMARK(PrimaCoppiaDoppia)->ArgName("stanze_per_lato")->Arg(10)->Arg(33)->Arg(102)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
