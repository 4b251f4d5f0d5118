// Cost of the computer race driver's step: a real bike template at speed
// with its driver, through 40 traffic car capsules on four lanes that move
// each step and go back ahead once left behind.
//   BM_DriverStep  one driver step (probe, lane search when something is
//                  ahead) per iteration, timed on its own
// Counters: us_per_step (mean driver step, target under 25 us) and us_worst
// (the slowest of 500 steps boxed in on every lane, where the lane search
// runs every candidate at every halving: target under 1000 us).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "bench/BenchTraffic.h"
#include "bench/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/core/GameLayers.h"
#include "game/riding/CarController.h"
#include "game/riding/CarRaceIA.h"
#include "game/world/IACarController.h"
#include "tests/support/GameTestAccess.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kCars = 40;
constexpr float kStep = 0.02f;
constexpr float kLanes[4] = {-3.75f, -1.25f, 1.25f, 3.75f};

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void BM_DriverStep(benchmark::State& state) {
  const std::filesystem::path prefs = std::filesystem::temp_directory_path() / "redline-driver-bench";
  std::filesystem::create_directories(prefs);
  PlayerPrefs::Open(prefs);
  {
    World world;
    Game* game = GameTestAccess::MakeIdle();
    GameTestAccess::SetRunning(*game, true);
    GameObject* road = GameObject::Create("Road");
    road->setLayer(GameLayers::kRoad);
    road->transform()->setPosition({0, -0.5f, 5000});
    road->AddComponent<BoxCollider>()->setSize({12, 1, 10400});
    GameObject* root = Instantiate(Resources::Load("Bikes/MotoBmwR1200"));
    root->transform()->setPosition({1.25f, 0, 5});
    auto* bike = root->GetComponent<CarController>();
    bike->setGame(game);
    bike->setInGame(true);
    bike->setIsIA(true);
    auto* driver = root->AddComponent<CarRaceIA>();
    std::vector<Transform*> cars;
    std::vector<float> speeds;
    for (int i = 0; i < kCars; ++i) {
      cars.push_back(bench::TrafficCar({kLanes[i % 4], 0, 40.0f + 20.0f * static_cast<float>(i)}));
      speeds.push_back(8.0f + static_cast<float>(i % 5) * 2.0f);
    }
    auto traffic = [&] {
      const float z = root->transform()->position().z;
      for (size_t i = 0; i < cars.size(); ++i) {
        Vector3 p = cars[i]->position();
        p.z += speeds[i] * kStep;
        if (p.z < z - 40.0f) p.z += 800.0f;
        cars[i]->setPosition(p);
      }
    };
    for (int i = 0; i < 1500; ++i) {  // warm-up: the bike at speed among the cars
      traffic();
      world.Frame(kStep);
    }
    // The driver's step is called by hand from here, so that it alone is timed.
    driver->setEnabled(false);
    Clock::duration driverTime{};
    const long long news = bench::NewCount();
    for (auto _ : state) {
      traffic();
      const Clock::time_point a = Clock::now();
      driver->updateInputIACarRace(kStep);
      driverTime += Clock::now() - a;
      world.Frame(kStep);
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["us_per_step"] = Micros(driverTime) / steps;
    state.counters["allocs_per_step"] = static_cast<double>(bench::NewCount() - news) / steps;
    state.counters["kph"] = bike->Speedometer().KPH;

    // Boxed in: a car on every lane 4 m ahead and one close on each side,
    // so no candidate is free at any distance.
    bike->setEnabled(false);
    const Vector3 at = root->transform()->position();
    for (Transform* car : cars) car->setPosition({car->position().x, 0, at.z + 2000.0f});
    for (float x = -5.0f; x <= 5.0f; x += 1.8f) bench::TrafficCar({x, 0, at.z + 6.0f});
    bench::TrafficCar({at.x - 1.0f, 0, at.z});
    bench::TrafficCar({at.x + 1.0f, 0, at.z});
    double worst = 0.0;
    for (int i = 0; i < 500; ++i) {
      const Clock::time_point a = Clock::now();
      driver->updateInputIACarRace(kStep);
      worst = std::max(worst, Micros(Clock::now() - a));
    }
    state.counters["us_worst"] = worst;
    state.counters["boxed_brakes"] = bike->getInputer().vertical < 0.0f && bike->getInputer().horizontal == 0.0f;
  }
  PlayerPrefs::Close();
  std::filesystem::remove_all(prefs);
}

}  // namespace

BENCHMARK(BM_DriverStep)->Iterations(3000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
