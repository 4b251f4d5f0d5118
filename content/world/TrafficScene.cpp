// The race scene's traffic: the spawner with its pool of 20 and its ray
// mask, the object "IACarPool" the cars are placed under, and the lane
// speed and gap table; and the crossing car the road modules' side streets
// carry.
//
// Lane speeds rise from the left lane to the right one and with the bike
// category; the gaps between a race's cars shrink as the category rises
// (faster bikes meet denser traffic). Every gap pair keeps min >= 1 and
// max > min, which the race layout needs (a test checks the table).
#include "content/ui/SceneSteps.h"
#include "content/world/TrafficContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/PrefabsList.h"
#include "game/world/IACarSpawner.h"
#include "game/world/IACarTransversal.h"
#include "game/world/IACarVelocities.h"

using namespace engine;

namespace content {
namespace {

constexpr int kPoolSize = 20;

// Crossing cars: a 4.2 m car, its length across the road.
constexpr float kCrossingStartX = 55.0f;
const Vector3 kCrossingBox{1.8f, 1.5f, 4.2f};

void BuildTraffic() {
  // The registry lives in the first scene; the race hands it the car
  // templates the first time a race is built.
  if (PrefabsList* registry = PrefabsList::Instance()) HandTrafficTemplatesTo(*registry);
  GameObject::Create("IACarPool");
  auto* spawner = GameObject::Create("IACarSpawner")->AddComponent<IACarSpawner>();
  spawner->_MaxIACarPool = kPoolSize;
  spawner->m_mask = TrafficRayMask();
  FillTrafficTable(*GameObject::Create("IACarVelocities")->AddComponent<IACarVelocities>());
}

const bool registered = AddSceneStep("SceneInGame", BuildTraffic);

}  // namespace

void FillTrafficTable(IACarVelocities& table) {
  table._initialLaneVelocities = {50, 60, 70, 80};
  table._bronzeLaneVelocities = {60, 70, 80, 90};
  table._silverLaneVelocities = {70, 80, 90, 100};
  table._goldLaneVelocities = {80, 90, 100, 110};
  table._bronceDistance = {40, 80};
  table._silverDistance = {35, 70};
  table._goldDistance = {30, 60};
}

GameObject* AddCrossingCar(Transform* moduleRoot, float localZ) {
  GameObject* car = GameObject::Create("IACarTransversal", moduleRoot);
  car->setTag("IACarCollider");
  car->transform()->setLocalPosition({kCrossingStartX, 0.0f, localZ});
  // Its own forward (local z) points along -x: it starts heading that way.
  car->transform()->setLocalRotation(Quaternion::Euler(0.0f, -90.0f, 0.0f));
  auto* box = car->AddComponent<BoxCollider>();
  box->setSize(kCrossingBox);
  box->setCenter({0.0f, kCrossingBox.y / 2.0f, 0.0f});

  auto material = Material::Create("Standard");
  material->setColor({0.85f, 0.55f, 0.10f});
  GameObject* body = GameObject::Create("Body", car->transform());
  body->transform()->setLocalPosition({0.0f, kCrossingBox.y / 2.0f, 0.0f});
  body->AddComponent<MeshFilter>()->setSharedMesh(Mesh::Box(kCrossingBox));
  body->AddComponent<MeshRenderer>()->setSharedMaterial(material);

  car->AddComponent<IACarTransversal>();
  return car;
}

}  // namespace content
