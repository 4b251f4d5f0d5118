/*
 * Forwards static query and settings calls to the physics scene of the current world. A query
 * first settles whether triggers count, then hands its arguments to the scene together with the
 * place for the answer: one hit, a growing list or a fixed span. No state is kept here, so a
 * setting changed in one world does not carry over to another.
 */
#include "engine/physics/Physics.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine {
namespace {

// Looked up anew on each call, because the current world may have changed since the last one.
detail::PhysicsScene& scene() { return World::current().GetService<PhysicsWorld>().scene(); }

// An explicit Ignore or Collide wins over the world's setting; only UseGlobal leaves the switch
// and reads queriesHitTriggers.
bool seesTriggers(QueryTriggerInteraction q) {
  switch (q) {
    case QueryTriggerInteraction::Ignore:
      return false;
    case QueryTriggerInteraction::Collide:
      return true;
    case QueryTriggerInteraction::UseGlobal:
      break;
  }
  return scene().queriesHitTriggers;
}

bool validLayer(int layer) { return layer >= 0 && layer <= 31; }

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction qti) {
  // The last two arguments choose the kind of answer: a hit pointer asks for a single hit, a
  // vector pointer for all of them. The other one is null.
  return scene().raycast(origin, direction, maxDistance, layerMask, seesTriggers(qti), &hit, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction qti) {
  std::vector<RaycastHit> hits;
  scene().raycast(origin, direction, maxDistance, layerMask, seesTriggers(qti), nullptr, &hits);
  return hits;
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& results,
                             float maxDistance, uint32_t layerMask, QueryTriggerInteraction qti) {
  // The count returned is the vector's whole size, so it relies on raycast() replacing what the
  // buffer held before.
  scene().raycast(origin, direction, maxDistance, layerMask, seesTriggers(qti), nullptr, &results);
  return static_cast<int>(results.size());
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask, QueryTriggerInteraction qti) {
  return scene().sphereCast(origin, radius, direction, maxDistance, layerMask, seesTriggers(qti), &hit, nullptr);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, uint32_t layerMask, QueryTriggerInteraction qti) {
  std::vector<RaycastHit> hits;
  scene().sphereCast(origin, radius, direction, maxDistance, layerMask, seesTriggers(qti), nullptr, &hits);
  return hits;
}

int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, uint32_t layerMask,
                                QueryTriggerInteraction qti) {
  // A span cannot grow, so this takes a separate scene call that reports how many hits it wrote.
  return scene().sphereCastInto(origin, radius, direction, maxDistance, layerMask, seesTriggers(qti), results);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction qti) {
  std::vector<Collider*> out;
  scene().overlapSphere(position, radius, layerMask, seesTriggers(qti), out);
  return out;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // Checked before the scene is touched: layers 0 and 31 pass, while -1 or 32 leaves the matrix
  // unchanged.
  if (!validLayer(layer1) || !validLayer(layer2)) {
    Debug::LogError("Physics.IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(layer1) + " and " +
                    std::to_string(layer2));
    return;
  }
  scene().setIgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  // An invalid layer reads as "not ignored", and without the error line that the setter writes.
  if (!validLayer(layer1) || !validLayer(layer2)) return false;
  // The scene answers whether the layers collide, the opposite of what is asked here, hence the
  // negation.
  return !scene().layersCollide(layer1, layer2);
}

bool Physics::queriesHitTriggers() { return scene().queriesHitTriggers; }
void Physics::setQueriesHitTriggers(bool value) { scene().queriesHitTriggers = value; }
bool Physics::autoSyncTransforms() { return scene().autoSync; }
void Physics::setAutoSyncTransforms(bool value) { scene().autoSync = value; }
void Physics::SyncTransforms() { scene().sync(); }

}  // namespace engine
