// Preferences: the cost of one end-of-frame Save and of one read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchDir.h"
#include "engine/prefs/PrefsStore.h"

namespace {

std::vector<std::string> KeyNames(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("Level" + std::to_string(i) + "BestTime");
  return keys;
}

// A Save after 300 keys changed (a race result, unlocks and totals), against
// a store that already holds them. Target: under 5 ms.
void BM_SaveChanged300(benchmark::State& state) {
  BenchDir dir{"prefs-bench"};
  engine::PrefsStore store;
  if (!store.Open(dir.path() / engine::PrefsStore::kFileName)) {
    state.SkipWithError("cannot open the store");
    return;
  }
  const std::vector<std::string> keys = KeyNames(300);
  for (const std::string& key : keys) store.SetInt(key, 0);
  store.Save();
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++round;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (i % 3 == 0) {
        store.SetInt(keys[i], round);
      } else if (i % 3 == 1) {
        store.SetFloat(keys[i], static_cast<float>(round) * 0.5f);
      } else {
        store.SetString(keys[i], "value " + std::to_string(round));
      }
    }
    state.ResumeTiming();
    if (!store.Save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveChanged300)->Unit(benchmark::kMillisecond);

// A GetInt hit with a literal key, as game code reads it. Target: under 100 ns.
void BM_GetIntHit(benchmark::State& state) {
  BenchDir dir{"prefs-bench"};
  engine::PrefsStore store;
  if (!store.Open(dir.path() / engine::PrefsStore::kFileName)) {
    state.SkipWithError("cannot open the store");
    return;
  }
  for (const std::string& key : KeyNames(300)) store.SetInt(key, 7);
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.GetInt("Level150BestTime", -1));
  }
}
BENCHMARK(BM_GetIntHit);

}  // namespace

BENCHMARK_MAIN();
