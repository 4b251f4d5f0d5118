// Cost of the frame loop: an empty frame, and a frame in which 1,000 trivial
// components update. Allocations are counted by replacing the global
// operator new, so a steady frame can be shown to allocate nothing.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

struct Spinner : engine::MonoBehaviour {
  float angle = 0.0f;
  void Update() override { angle += 1.0f; }
};

void runFrames(benchmark::State& state, int components) {
  engine::World world;
  for (int i = 0; i < components; ++i) engine::GameObject::Create("c")->AddComponent<Spinner>();
  for (int i = 0; i < 10; ++i) world.Frame(1.0f / 60.0f);  // warm-up: starts, list growth
  long before = benchcount::AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    world.Frame(1.0f / 60.0f);
    ++frames;
  }
  long allocs = benchcount::AllocationCount() - before;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
}

void BM_EmptyFrame(benchmark::State& state) { runFrames(state, 0); }
void BM_Frame1000Updates(benchmark::State& state) { runFrames(state, 1000); }

BENCHMARK(BM_EmptyFrame);
BENCHMARK(BM_Frame1000Updates);

}  // namespace

BENCHMARK_MAIN();
