// Cost of the traffic.
//
// BM_TrafficFrame: a whole world frame (1/60 s) of an endless run with the
// pool of 20 lane-driving cars on five 200 m road modules, a bike and the
// race camera: each car steers, follows its speed, casts its two rays (and
// its side rays when it changes lane), blinks, spins its wheels; physics
// steps and the draw list is built. Cars that leave the modules are put
// back between timed frames. Counter allocs_per_frame counts operator new
// calls in the timed frames; cars is the number of cars driving.
// BM_TrafficFrameUndrawn: the same frame without a camera.
//
// BM_TrafficCars: the cars' own per-frame work alone (their Update), the
// traffic code's share of the frame.
//
// BM_RaceLayout: a 3000 m race's traffic laid out from its seed, its pool
// made from the templates and every car placed on its rail.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/CountingAllocator.h"
#include "content/world/TrafficContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/PrefabsList.h"
#include "game/riding/CarController.h"
#include "game/world/IACarController.h"
#include "game/world/IACarSpawner.h"
#include "game/world/IACarVelocities.h"
#include "game/world/TrafficRace.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kModules = 5;
constexpr float kModuleLength = 200.0f;
constexpr float kBikeZ = 100.0f;
constexpr float kCarsFrom = 115.0f;
constexpr float kCarsUntil = 950.0f;  // cars further on go back near the bike

GameObject* Solid(const char* name, Transform* parent, const Vector3& at, const Vector3& size,
                  const std::shared_ptr<Material>& material, int layer) {
  GameObject* go = GameObject::Create(name, parent);
  go->setLayer(layer);
  go->transform()->setLocalPosition(at);
  go->AddComponent<BoxCollider>()->setSize(size);
  go->AddComponent<MeshFilter>()->setSharedMesh(Mesh::Box(size));
  go->AddComponent<MeshRenderer>()->setSharedMaterial(material);
  return go;
}

// Five road modules with their barriers and lamp posts, a bike with its
// overtake trigger, the camera behind it, and the traffic's registry,
// table, pool object and spawner.
struct TrafficScene {
  World world;
  CarController* bike = nullptr;
  IACarSpawner* spawner = nullptr;

  TrafficScene(eGameMode mode, bool drawn) {
    int road = LayerMask::NameToLayer("Road");
    if (road < 0) {
      road = 8;
      LayerMask::SetLayerName(road, "Road");
    }
    TrafficRace race;
    race.mode = mode;
    race.raceDistance = 3000.0f;
    TrafficRace::Override(race);

    auto* registry = GameObject::Create("Main")->AddComponent<PrefabsList>();
    content::HandTrafficTemplatesTo(*registry);
    content::FillTrafficTable(*GameObject::Create("IACarVelocities")->AddComponent<IACarVelocities>());
    GameObject::Create("IACarPool");

    auto asphalt = Material::Create("Standard");
    asphalt->setColor({0.2f, 0.2f, 0.22f});
    for (int m = 0; m < kModules; ++m) {
      GameObject* module = GameObject::Create("RoadModule");
      module->setLayer(road);
      module->transform()->setPosition({0.0f, 0.0f, kModuleLength * static_cast<float>(m)});
      Transform* t = module->transform();
      Solid("Road", t, {0.0f, -0.5f, kModuleLength / 2.0f}, {12.0f, 1.0f, kModuleLength}, asphalt, road);
      Solid("BarrierLeft", t, {-6.2f, 0.5f, kModuleLength / 2.0f}, {0.3f, 1.0f, kModuleLength}, asphalt, road);
      Solid("BarrierRight", t, {6.2f, 0.5f, kModuleLength / 2.0f}, {0.3f, 1.0f, kModuleLength}, asphalt, road);
      for (int p = 0; p < 8; ++p)
        Solid("Lamp", t, {p % 2 ? 7.0f : -7.0f, 3.0f, 25.0f * static_cast<float>(p)}, {0.2f, 6.0f, 0.2f}, asphalt, road);
    }

    GameObject* bikeObject = GameObject::Create("Bike");
    bikeObject->setTag("PlayerCar");
    bikeObject->transform()->setPosition({0.0f, 0.0f, kBikeZ});
    bike = bikeObject->AddComponent<CarController>();
    bike->_maxKPH = 180;
    bikeObject->AddComponent<Rigidbody>()->setIsKinematic(true);
    GameObject* collider = GameObject::Create("MotoCollider", bikeObject->transform());
    collider->setTag("MotoCollider");
    auto* capsule = collider->AddComponent<CapsuleCollider>();
    capsule->setDirection(2);
    capsule->setRadius(0.4f);
    capsule->setHeight(2.0f);
    capsule->setCenter({0.0f, 0.7f, 0.0f});
    auto* overtake = GameObject::Create("Overtake", bikeObject->transform())->AddComponent<BoxCollider>();
    overtake->setIsTrigger(true);
    overtake->setSize({7.5f, 1.0f, 2.0f});

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->transform()->setPosition({0.0f, 2.5f, kBikeZ - 6.0f});
    if (drawn) cameraObject->AddComponent<Camera>()->setFarClipPlane(600.0f);

    spawner = GameObject::Create("IACarSpawner")->AddComponent<IACarSpawner>();
    spawner->m_mask = content::TrafficRayMask();
  }
  ~TrafficScene() { TrafficRace::ClearOverride(); }

  // Every car of the pool on the road, spread over the modules ahead of
  // the bike, a third of them changing lanes.
  void FillRoad() {
    int i = 0;
    while (IACarController* car = spawner->Pool().getIACar()) {
      const int lane = i % 4;
      car->setLaneDisplacement(0.0f);
      car->setNumeroCarril(lane);
      car->setPosition({car->LanePosition(lane), 0.0f, kCarsFrom + 40.0f * static_cast<float>(i)});
      car->SetMultiLaneActions(true);
      car->setIsActive(true);
      car->setVelocity();
      if (i % 3 == 0) car->setCambioCarrilAutomatico();
      ++i;
    }
  }
  // Cars past the modules' end start again near the bike.
  void Recycle() {
    float z = kCarsFrom;
    for (const auto& ref : spawner->Pool().IacarList()) {
      IACarController* car = ref.get();
      if (!car || car->transform()->position().z < kCarsUntil) continue;
      Vector3 p = car->transform()->position();
      car->transform()->setPosition({p.x, p.y, z});
      z += 12.0f;
    }
  }
  int Driving() const {
    int n = 0;
    for (const auto& ref : spawner->Pool().IacarList()) n += ref->getIsActive() ? 1 : 0;
    return n;
  }
};

// One world frame after another; `drawn` adds the race camera, so the
// frame also builds its draw list (the null backend draws nothing) and the
// cars in view spin their wheels.
void RunTrafficFrames(benchmark::State& state, bool drawn) {
  TrafficScene scene(eGameMode::OneWay, drawn);
  Random::InitState(7);
  scene.spawner->Init(scene.bike, eGameMode::OneWay, eRaceMode::RaceIA, eBikeCategory::bronze);
  for (int i = 0; i < 30; ++i) scene.world.Frame(kFrame);  // starts, first spawns, lists grown
  scene.FillRoad();
  for (int i = 0; i < 120; ++i) scene.world.Frame(kFrame);
  long long allocations = 0;
  int frames = 0;
  for (auto _ : state) {
    const long long before = bench::NewCount();
    scene.world.Frame(kFrame);
    allocations += bench::NewCount() - before;
    if (++frames % 240 == 0) {
      state.PauseTiming();
      scene.Recycle();
      scene.world.Frame(kFrame);  // the moved cars settle outside the timed frames
      state.ResumeTiming();
    }
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["cars"] = scene.Driving();
}

void BM_TrafficFrame(benchmark::State& state) { RunTrafficFrames(state, true); }
void BM_TrafficFrameUndrawn(benchmark::State& state) { RunTrafficFrames(state, false); }

void BM_TrafficCars(benchmark::State& state) {
  TrafficScene scene(eGameMode::OneWay, true);
  Random::InitState(7);
  scene.spawner->Init(scene.bike, eGameMode::OneWay, eRaceMode::RaceIA, eBikeCategory::bronze);
  for (int i = 0; i < 30; ++i) scene.world.Frame(kFrame);
  scene.FillRoad();
  for (int i = 0; i < 120; ++i) scene.world.Frame(kFrame);
  std::vector<IACarController*> cars;
  for (const auto& ref : scene.spawner->Pool().IacarList()) cars.push_back(ref.get());
  int frames = 0;
  for (auto _ : state) {
    for (IACarController* car : cars) car->Update();
    if (++frames % 240 == 0) {
      state.PauseTiming();
      scene.Recycle();
      state.ResumeTiming();
    }
  }
  state.counters["cars"] = scene.Driving();
}

void BM_RaceLayout(benchmark::State& state) {
  TrafficScene scene(eGameMode::Race, false);
  int seed = 0;
  size_t cars = 0;
  for (auto _ : state) {
    scene.spawner->setTrafficSeed(seed++ % 10);
    scene.spawner->Init(scene.bike, eGameMode::Race, eRaceMode::RaceIA, eBikeCategory::bronze);
    cars = scene.spawner->Pool().IacarList().size();
    state.PauseTiming();
    scene.world.Frame(kFrame);  // the last race's cars go
    state.ResumeTiming();
  }
  state.counters["cars"] = static_cast<double>(cars);
}

}  // namespace

BENCHMARK(BM_TrafficFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrafficFrameUndrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrafficCars)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaceLayout)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
