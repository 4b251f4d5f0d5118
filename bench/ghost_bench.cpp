// Ghost runs: the JSON format's write and read of a 720-sample run (three
// minutes of samples), and the choice of three quick-match opponents from
// the shipped index.
//   BM_JsonRoundTrip  counter us_round_trip: Serialize then Deserialize, µs
//   BM_ChooseGhosts   counter us_choose: GetGhostBikes(3, category) on the
//                     shipped index, µs; the files are read on the first
//                     selection and kept, so this is the menu's cost from
//                     the second quick match on
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "content/BootScene.h"
#include "engine/config/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/JavaBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/race/GhostBikeManager.h"
#include "game/race/GhostBikeSerializer_JSon.h"

namespace {

GhostBike Run720() {
  GhostBike ghost;
  ghost.Time(179.5f);
  ghost.Country("es");
  ghost.PlayerName("Bench Rider");
  ghost.Color(engine::Color(0.7f, 0.2f, 0.1f, 1.0f));
  for (int i = 0; i < 720; ++i) {
    const float t = 0.25f * static_cast<float>(i);
    sGhostState s;
    s.position = engine::Vector3(1.25f * std::sin(t * 0.1f), 0.0f, 46.0f + 30.0f * t);
    s.rotation = engine::Vector3(0.0f, 0.0f, -12.0f * std::sin(t * 0.3f));
    s.velocity = engine::Vector3(0.5f * std::cos(t * 0.1f), 0.0f, 30.0f + std::sin(t));
    s.time = t;
    ghost.States().push_back(s);
  }
  return ghost;
}

void BM_JsonRoundTrip(benchmark::State& state) {
  engine::Debug::SetStderrLevel(engine::LogLevel::Error);
  GhostBikeSerializer_JSon json;
  const GhostBike ghost = Run720();
  size_t bytes = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const std::string text = json.Serialize(ghost);
    std::optional<GhostBike> back = json.Deserialize(text);
    bytes = text.size();
    benchmark::DoNotOptimize(back);
  }
  const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  state.counters["us_round_trip"] = us / static_cast<double>(state.iterations());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_JsonRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_ChooseGhosts(benchmark::State& state) {
  namespace fs = std::filesystem;
  engine::Debug::SetStderrLevel(engine::LogLevel::Error);
  engine::Resources::SetSourceAssetsDirectory(REDLINE_SOURCE_ASSETS);
  const fs::path data = fs::temp_directory_path() / ("redline-ghost-bench-" + std::to_string(::getpid()));
  fs::create_directories(data);
  engine::DataDir::Set(data.string());
  engine::PlayerPrefs::Open(data.string());
  Configuration::Instance().ResetForTests();
  Configuration::Instance().GameMode().SetDemoRaceFinished();
  {
    engine::World world;
    engine::JavaBridge::Instance();
    content::BuildPersistentRoot();
    world.Frame(1.0f / 60.0f);
    GhostBikeManager* manager = Main::Instance()->GhostBikeManager();
    const auto category = static_cast<eBikeCategory>(state.range(0));
    // Every file of the category read once, as a player's first matches do.
    for (int i = 0; i < 40; ++i) manager->GetGhostBikes(3, category);
    size_t found = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
      found = manager->GetGhostBikes(3, category).size();
      benchmark::DoNotOptimize(found);
    }
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.counters["us_choose"] = us / static_cast<double>(state.iterations());
    state.counters["ghosts"] = static_cast<double>(found);
    world.Shutdown();
  }
  engine::PlayerPrefs::Close();
  fs::remove_all(data);
}
BENCHMARK(BM_ChooseGhosts)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
