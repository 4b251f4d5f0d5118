// Cost of one physics step in a race-like scene: one bike-like body on two
// wheels, 40 kinematic car boxes moved by their transforms every step, and a
// road of five static 200 m modules.
//
// Counters: allocs_per_step counts global operator new calls, and
// bullet_allocs_per_step Bullet's own allocations, during the timed steps
// (after a warm-up); both should be 0.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace {

std::atomic<long long> g_bulletAllocs{0};

void* bulletAlloc(size_t size) {
  g_bulletAllocs.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
void bulletFree(void* p) { std::free(p); }

using namespace engine;

constexpr int kCars = 40;
constexpr int kSteps = 3000;
constexpr float kRoadLength = 1000.0f;

struct RaceScene {
  Rigidbody* bike = nullptr;
  WheelCollider* wheels[2] = {nullptr, nullptr};
  std::vector<Transform*> cars;
  std::vector<float> carSpeeds;

  RaceScene() {
    for (int i = 0; i < 5; ++i) {
      GameObject* road = GameObject::Create("RoadModule");
      road->transform()->setPosition({0, -0.5f, 100.0f + 200.0f * static_cast<float>(i)});
      road->AddComponent<BoxCollider>()->setSize({12, 1, 200});
    }
    GameObject* root = GameObject::Create("Bike");
    root->transform()->setPosition({0, 0, 5});
    auto* body = root->AddComponent<BoxCollider>();
    body->setCenter({0, 0.8f, 0});
    body->setSize({0.4f, 0.8f, 1.8f});
    bike = root->AddComponent<Rigidbody>();
    bike->setMass(200.0f);
    bike->setCenterOfMass({0, 0.5f, 0});
    bike->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    for (int i = 0; i < 2; ++i) {
      GameObject* w = GameObject::Create(i == 0 ? "WheelFront" : "WheelRear", root->transform());
      w->transform()->setLocalPosition({0, 0.3f, i == 0 ? 0.7f : -0.7f});
      wheels[i] = w->AddComponent<WheelCollider>();
      wheels[i]->setRadius(0.3f);
      wheels[i]->setSuspensionDistance(0.3f);
    }
    const float lanes[4] = {-3.75f, -1.25f, 1.25f, 3.75f};
    for (int i = 0; i < kCars; ++i) {
      GameObject* car = GameObject::Create("Car");
      car->transform()->setPosition({lanes[i % 4], 0.75f, 20.0f + 20.0f * static_cast<float>(i)});
      car->AddComponent<BoxCollider>()->setSize({2, 1.5f, 4});
      car->AddComponent<Rigidbody>()->setIsKinematic(true);
      cars.push_back(car->transform());
      carSpeeds.push_back(8.0f + static_cast<float>(i % 5) * 2.0f);
    }
  }

  // What the game does before each step: traffic moves by transform, the
  // bike's controller reads and writes its velocity and sets the torque.
  void Drive(float dt) {
    for (size_t i = 0; i < cars.size(); ++i) {
      Vector3 p = cars[i]->position();
      p.z += carSpeeds[i] * dt;
      if (p.z > kRoadLength - 10.0f) p.z -= kRoadLength - 20.0f;  // back to the pool and out again
      cars[i]->setPosition(p);
    }
    Vector3 v = bike->velocity();
    v.x = 0.0f;
    if (v.z < 5.0f) v.z = 5.0f;
    if (v.z > 15.0f) v.z = 15.0f;
    bike->setVelocity(v);
    if (bike->position().z > kRoadLength - 50.0f) bike->setPosition({0, 0, 5});
    for (WheelCollider* w : wheels) w->setMotorTorque(120.0f);
  }
};

template <class StepFn>
void RunSteps(benchmark::State& state, StepFn&& step) {
  for (int i = 0; i < 200; ++i) step();  // warm-up: pairs, pools and arrays reach their sizes
  const long long news = benchcount::AllocationCount();
  const long long bullet = g_bulletAllocs.load();
  for (auto _ : state) step();
  const double steps = static_cast<double>(state.iterations());
  state.counters["allocs_per_step"] = static_cast<double>(benchcount::AllocationCount() - news) / steps;
  state.counters["bullet_allocs_per_step"] = static_cast<double>(g_bulletAllocs.load() - bullet) / steps;
}

// The physics step alone, driven as the world's hook drives it.
void BM_PhysicsStep(benchmark::State& state) {
  World world;
  RaceScene scene;
  PhysicsWorld& physics = world.GetService<PhysicsWorld>();
  world.Frame(0.0f);  // components start
  RunSteps(state, [&] {
    scene.Drive(0.02f);
    physics.Step();
  });
}

// A whole world frame of 0.02 s (one fixed step) around it.
void BM_WorldFrame(benchmark::State& state) {
  World world;
  RaceScene scene;
  world.Frame(0.0f);
  RunSteps(state, [&] {
    scene.Drive(0.02f);
    world.Frame(0.02f);
  });
}

struct BulletCounting {
  BulletCounting() { btAlignedAllocSetCustom(&bulletAlloc, &bulletFree); }
} g_bulletCounting;

}  // namespace

BENCHMARK(BM_PhysicsStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrame)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
