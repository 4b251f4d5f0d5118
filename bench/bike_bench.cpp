// Cost of one physics step of a bike in play: a real bike template at full
// throttle on five 200 m road modules that leapfrog ahead of it, with 40
// traffic car capsules moved by their transforms each step and recycled
// ahead once left behind (so cars keep leaving the bike's overtake
// trigger), one World.Frame(0.02) per iteration.
//
// Counters: allocs_per_step (global operator new) and
// bullet_allocs_per_step during the timed steps, after a warm-up; both
// should be 0. bike_us_per_step is the bike's own code in that step: its
// physics step (with the sweep and the wheel-model rays), its nitro and its
// telemetry; bike_share is that part of the whole step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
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
#include "game/riding/BikeIngameData.h"
#include "game/riding/BikeNitro.h"
#include "game/riding/CarController.h"
#include "game/world/IACarController.h"
#include "tests/support/GameTestAccess.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kCars = 40;
constexpr int kModules = 5;
constexpr float kModule = 200.0f;
constexpr int kSteps = 3000;
constexpr float kStep = 0.02f;

struct BikeScene {
  CarController* bike = nullptr;
  BikeNitro* nitro = nullptr;
  BikeIngameData* telemetry = nullptr;
  std::vector<Transform*> modules;
  std::vector<Transform*> cars;
  std::vector<float> carSpeeds;

  BikeScene() {
    Game* game = GameTestAccess::MakeIdle();
    GameTestAccess::SetRunning(*game, true);
    for (int i = 0; i < kModules; ++i) {
      GameObject* road = GameObject::Create("RoadModule");
      road->setLayer(GameLayers::kRoad);
      road->transform()->setPosition({0, -0.5f, kModule * (static_cast<float>(i) + 0.5f)});
      road->AddComponent<BoxCollider>()->setSize({12, 1, kModule});
      modules.push_back(road->transform());
    }
    GameObject* root = Instantiate(Resources::Load("Bikes/MotoBmwR1200"));
    root->transform()->setPosition({1.25f, 0, 5});
    bike = root->GetComponent<CarController>();
    bike->setGame(game);
    bike->setInGame(true);
    GameTestAccess::SetPlayer(*game, bike);
    bike->getInputer().SetAxis(1.0f, 0.0f);
    nitro = root->GetComponent<BikeNitro>();
    telemetry = root->GetComponent<BikeIngameData>();
    telemetry->Init();
    // The bike's lane (x 1.25) stays clear; the other three carry traffic.
    const float lanes[3] = {-3.75f, -1.25f, 3.75f};
    for (int i = 0; i < kCars; ++i) {
      Transform* car = bench::TrafficCar({lanes[i % 3], 0, 30.0f + 20.0f * static_cast<float>(i)});
      cars.push_back(car);
      carSpeeds.push_back(8.0f + static_cast<float>(i % 5) * 2.0f);
    }
  }

  // What the road and the traffic do around a step: a module left behind
  // goes to the front, a car left behind goes back ahead of the bike.
  void Traffic() {
    const float z = bike->transform()->position().z;
    for (Transform* m : modules) {
      Vector3 p = m->position();
      if (p.z + kModule * 0.5f < z - kModule) {
        p.z += kModule * kModules;
        m->setPosition(p);
      }
    }
    for (size_t i = 0; i < cars.size(); ++i) {
      Vector3 p = cars[i]->position();
      p.z += carSpeeds[i] * kStep;
      if (p.z < z - 40.0f) p.z += 800.0f;
      cars[i]->setPosition(p);
    }
  }
};

void BM_BikeStep(benchmark::State& state) {
  const std::filesystem::path prefs = std::filesystem::temp_directory_path() / "redline-bike-bench";
  std::filesystem::create_directories(prefs);
  PlayerPrefs::Open(prefs);
  {
    World world;
    BikeScene scene;
    for (int i = 0; i < 1500; ++i) {  // warm-up: up to speed, past cars, pools and lists at their sizes
      scene.Traffic();
      world.Frame(kStep);
    }
    // From here the bike's components are stepped by hand, in the frame's
    // order, so that their own time can be measured.
    scene.bike->setEnabled(false);
    scene.nitro->setEnabled(false);
    scene.telemetry->setEnabled(false);
    Clock::duration bikeTime{};
    const long long news = bench::NewCount();
    const long long bullet = bench::BulletAllocCount();
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
      scene.Traffic();
      const Clock::time_point a = Clock::now();
      scene.bike->FixedUpdate();
      bikeTime += Clock::now() - a;
      world.Frame(kStep);
      const Clock::time_point b = Clock::now();
      scene.nitro->Update();
      scene.telemetry->Update();
      bikeTime += Clock::now() - b;
    }
    const double total = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    const double steps = static_cast<double>(state.iterations());
    const double bikeUs = std::chrono::duration<double, std::micro>(bikeTime).count();
    state.counters["allocs_per_step"] = static_cast<double>(bench::NewCount() - news) / steps;
    state.counters["bullet_allocs_per_step"] = static_cast<double>(bench::BulletAllocCount() - bullet) / steps;
    state.counters["bike_us_per_step"] = bikeUs / steps;
    state.counters["bike_share"] = total > 0.0 ? bikeUs / total : 0.0;
    state.counters["kph"] = scene.bike->Speedometer().KPH;
  }
  PlayerPrefs::Close();
  std::filesystem::remove_all(prefs);
}

}  // namespace

BENCHMARK(BM_BikeStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
