// Synthesising every race clip (the bike's, the countdown's and the
// landscapes'), as the first race of a run does once. Counter: ms_all_clips,
// wall-clock milliseconds for the whole set. Target: under 80.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

#include "content/audio/SynthesisedSounds.h"

namespace {

void BM_SynthesiseRaceClips(benchmark::State& state) {
  double ms = 0.0;
  size_t clips = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    auto made = content::SynthesiseRaceClips();
    ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    clips = made.size();
    benchmark::DoNotOptimize(made);
  }
  state.counters["ms_all_clips"] = ms / static_cast<double>(state.iterations());
  state.counters["clips"] = static_cast<double>(clips);
}
BENCHMARK(BM_SynthesiseRaceClips)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
