// Costs of a crash's physical reactions.
//
// BM_CarDent: one contact denting a car body of about 2,000 vertices (the
// vertex walk, the copy and the write-back); counter us_per_dent.
// BM_RagdollStep: a rider's ragdoll falling onto the road among 40 moving
// kinematic cars; counter us_per_step for the whole physics step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/BenchTraffic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/resources/Resources.h"
#include "game/riding/AnimatorToRagdoll.h"
#include "game/riding/CarDamage.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kCars = 40;

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void BM_CarDent(benchmark::State& state) {
  World world;
  GameObject* car = GameObject::Create("Car");
  GameObject* body = GameObject::Create("Body", car->transform());
  body->transform()->setLocalPosition({0, 0.8f, 0});
  auto mesh = Mesh::Sphere(1.0f, 62);
  const int vertices = mesh->vertexCount();
  body->AddComponent<MeshFilter>()->setSharedMesh(mesh);
  auto* damage = car->AddComponent<CarDamage>();
  world.Frame(0.0f);
  const Vector3 hit{0.0f, 0.8f, 1.0f};  // the front of the body
  Clock::duration spent{};
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(damage->OnMeshForce(hit, 0.5f));
    spent += Clock::now() - start;
    state.PauseTiming();
    damage->Restore();  // each dent meets the whole body
    state.ResumeTiming();
  }
  state.counters["us_per_dent"] = Microseconds(spent) / static_cast<double>(state.iterations());
  state.counters["vertices"] = vertices;
}

void BM_RagdollStep(benchmark::State& state) {
  World world;
  for (int i = 0; i < 5; ++i) {
    GameObject* road = GameObject::Create("RoadModule");
    road->transform()->setPosition({0, -0.5f, 100.0f + 200.0f * static_cast<float>(i)});
    road->AddComponent<BoxCollider>()->setSize({12, 1, 200});
  }
  const float lanes[4] = {-3.75f, -1.25f, 1.25f, 3.75f};
  std::vector<Transform*> cars;
  for (int i = 0; i < kCars; ++i)
    cars.push_back(bench::TrafficCar({lanes[i % 4], 0.0f, 40.0f + 20.0f * static_cast<float>(i)}));
  for (Transform* car : cars) car->gameObject()->GetComponent<IACarController>()->setEnabled(false);
  GameObject* rider = Instantiate(Resources::Load("Drivers/DriverMale1"), Vector3{0.0f, 1.2f, 20.0f}, Quaternion::identity());
  PhysicsWorld& physics = world.GetService<PhysicsWorld>();
  world.Frame(0.0f);  // components start: the rider animated, bodies kinematic
  auto* ragdoll = rider->GetComponentInChildren<AnimatorToRagdoll>(true);
  ragdoll->SetChildRigidBodiesKinimatic(false);
  ragdoll->FuerzaALaEspina({0.0f, 0.0f, 10.0f});
  ragdoll->SetChildCollider(true);
  auto drive = [&] {
    for (size_t i = 0; i < cars.size(); ++i) {
      Vector3 p = cars[i]->position();
      p.z += (8.0f + static_cast<float>(i % 5) * 2.0f) * 0.02f;
      if (p.z > 990.0f) p.z -= 980.0f;
      cars[i]->setPosition(p);
    }
  };
  Clock::duration spent{};
  for (auto _ : state) {
    drive();
    const auto start = Clock::now();
    physics.Step();
    spent += Clock::now() - start;
  }
  state.counters["us_per_step"] = Microseconds(spent) / static_cast<double>(state.iterations());
  state.counters["dynamic_bodies"] = ragdoll->DynamicBodies();
}

}  // namespace

BENCHMARK(BM_CarDent)->Iterations(2000)->Unit(benchmark::kMicrosecond);
// 5 s of falling, landing and coming to rest.
BENCHMARK(BM_RagdollStep)->Iterations(250)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
