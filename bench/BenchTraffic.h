#pragma once
// A traffic car as the car templates build it, for the benchmarks: a root
// with the car controller over a capsule child tagged "IACarCollider",
// 0.9 m in radius and 4 m long along z, its bottom on the road.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/world/IACarController.h"

namespace bench {

inline engine::Transform* TrafficCar(const engine::Vector3& at) {
  engine::GameObject* car = engine::GameObject::Create("Car");
  car->transform()->setPosition(at);
  car->AddComponent<IACarController>();
  engine::GameObject* body = engine::GameObject::Create("IACarCollider", car->transform());
  body->setTag("IACarCollider");
  body->transform()->setLocalPosition({0, 0.9f, 0});
  auto* capsule = body->AddComponent<engine::CapsuleCollider>();
  capsule->setDirection(2);
  capsule->setRadius(0.9f);
  capsule->setHeight(4.0f);
  return car->transform();
}

}  // namespace bench
