// Whole races on the virtual clock, as the headless race command runs them:
// from the race scene's load to the result line, one race per iteration on
// a fresh data directory (the persistent root and the start-up before it
// are built first and not timed).
//   BM_TrainingRace  training, held throttle, seed 7, BmwR1200
//   BM_OneWayRun     an endless one-way run with the throttle held, to its end
// Counters: x_real_time (race seconds, frames / 60, per wall second) and
// allocs_per_frame (allocations per frame while the race is in play, counted
// by replacing the global operator new).
#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "content/race/RaceCommand.h"
#include "engine/config/DataDir.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/JavaBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/core/Configuration.h"
#include "game/race/Game.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr long kMaxFrames = 60L * 60 * 20;  // twenty minutes of race: a run that never ends

struct RaceFigures {
  long frames = 0;
  long playFrames = 0;
  long playAllocs = 0;
  double wallSeconds = 0.0;
  std::string line;
};

RaceFigures RunRace(const content::RaceRequest& request) {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("redline-race-bench-" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  engine::DataDir::Set(data.string());
  engine::PlayerPrefs::Open(data.string());
  Configuration::Instance().ResetForTests();

  RaceFigures figures;
  {
    engine::World world;
    engine::JavaBridge::Instance();
    content::CurrentRace() = {};
    content::CurrentRace().request = request;
    // The persistent root and the start-up before the race are not timed:
    // the game builds them once, when it starts.
    world.loadSceneNow(content::kRaceStartScene, engine::LoadSceneMode::Single);
    world.Frame(kFrame);
    const auto start = std::chrono::steady_clock::now();
    while (figures.frames < kMaxFrames) {
      Game* game = Game::Instance();
      const bool playing = game && game->Initialized() && game->getGameState() == eGameState::play;
      const long before = bench::NewCount();
      world.Frame(kFrame);
      ++figures.frames;
      if (playing) {
        ++figures.playFrames;
        figures.playAllocs += bench::NewCount() - before;
      }
      if (content::WatchRaceFrame(world)) break;
    }
    figures.line = content::RaceResultLine();
    figures.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    world.Shutdown();
  }
  engine::PlayerPrefs::Close();
  fs::remove_all(data);
  return figures;
}

void RunRaces(benchmark::State& state, const content::RaceRequest& request) {
  engine::Debug::SetStderrLevel(engine::LogLevel::Error);
  engine::Resources::SetSourceAssetsDirectory(REDLINE_SOURCE_ASSETS);
  long frames = 0, playFrames = 0, playAllocs = 0;
  double wall = 0.0;
  std::string line;
  for (auto _ : state) {
    RaceFigures f = RunRace(request);
    frames += f.frames;
    playFrames += f.playFrames;
    playAllocs += f.playAllocs;
    wall += f.wallSeconds;
    line = f.line;
  }
  state.counters["x_real_time"] = wall > 0.0 ? (static_cast<double>(frames) / 60.0) / wall : 0.0;
  state.counters["allocs_per_frame"] = playFrames ? static_cast<double>(playAllocs) / static_cast<double>(playFrames) : 0.0;
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.SetLabel(line);
}

// A race of the given kind, held throttle, seed 7, BmwR1200.
content::RaceRequest HeldThrottleRace(const char* race) {
  content::RaceRequest request;
  request.race = race;
  request.seed = 7;
  request.bike = eBike::BmwR1200;
  request.holdThrottle = true;
  return request;
}

void BM_TrainingRace(benchmark::State& state) { RunRaces(state, HeldThrottleRace("training")); }
void BM_OneWayRun(benchmark::State& state) { RunRaces(state, HeldThrottleRace("oneway")); }

BENCHMARK(BM_TrainingRace)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OneWayRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
