/*
 * Answers point and ray queries by walking the running world's list of live colliders and letting
 * each one test itself. A query fetches the registry, filters colliders by layer and trigger flag,
 * then either sorts what it found or keeps the nearest hit. Ray input is normalised once in
 * makeRay, so hit distances are in world units whatever the length of the caller's direction.
 * Without a running world the queries come back empty.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace engine {
namespace {

// Looked up on each call rather than cached, so queries follow a change of world; null when none
// is running.
Physics2DWorld* registry() {
  World* world = World::currentOrNull();
  return world ? &world->GetService<Physics2DWorld>() : nullptr;
}

// The range test must precede the shift, since shifting a 32-bit mask by a negative count or by 32
// and more is undefined. With the default mask, layer 2 reads bit 0 and is skipped.
bool seen(const Collider2D* c, uint32_t layerMask, bool hitTriggers) {
  const int layer = c->layer();
  if (layer < 0 || layer > 31 || ((layerMask >> layer) & 1u) == 0) return false;
  return hitTriggers || !c->isTrigger();
}

// A ray the shape tests can take: unit direction and a finite reach.
struct Ray {
  Vector2 origin;
  Vector2 direction;
  float reach = 0.0f;
  float length = 0.0f;  // the asked distance, for fractions; 0 when unbounded
  bool valid = false;
};

Ray makeRay(const Vector2& origin, const Vector2& direction, float distance) {
  Ray ray;
  const float mag = direction.magnitude();
  // Written as a negation so that a NaN magnitude is rejected along with zero.
  if (!(mag > 0.0f) || !std::isfinite(mag)) return ray;
  ray.origin = origin;
  ray.direction = direction / mag;
  // An infinite distance becomes the largest finite float, keeping infinity out of the ray
  // arithmetic; negative and NaN distances become 0.
  ray.reach = distance > 0.0f ? std::min(distance, std::numeric_limits<float>::max()) : 0.0f;
  ray.length = std::isfinite(distance) && distance > 0.0f ? distance : 0.0f;
  ray.valid = true;
  return ray;
}

// A hit at 2.5 on a ray of length 10 gives 0.25; the length test avoids dividing by zero.
void setFraction(RaycastHit2D& hit, const Ray& ray) {
  hit.fraction = ray.length > 0.0f ? hit.distance / ray.length : 0.0f;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, uint32_t layerMask) {
  std::vector<Collider2D*> out;
  Physics2DWorld* reg = registry();
  if (!reg) return out;
  const auto& all = reg->colliders();
  // Newest first, then a stable sort by z keeps newest first among equals.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (seen(*it, layerMask, reg->queriesHitTriggers) && (*it)->OverlapPoint(point)) out.push_back(*it);
  std::stable_sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) {
    return a->transform()->position().z < b->transform()->position().z;
  });
  return out;
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, uint32_t layerMask) {
  const std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                uint32_t layerMask) {
  std::vector<RaycastHit2D> out;
  Physics2DWorld* reg = registry();
  const Ray ray = makeRay(origin, direction, distance);
  if (!reg || !ray.valid) return out;
  for (Collider2D* c : reg->colliders()) {
    if (!seen(c, layerMask, reg->queriesHitTriggers)) continue;
    RaycastHit2D hit;
    if (!c->raycast(ray.origin, ray.direction, ray.reach, hit)) continue;
    setFraction(hit, ray);
    out.push_back(hit);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return out;
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                uint32_t layerMask) {
  RaycastHit2D best;
  Physics2DWorld* reg = registry();
  const Ray ray = makeRay(origin, direction, distance);
  if (!reg || !ray.valid) return best;
  for (Collider2D* c : reg->colliders()) {
    if (!seen(c, layerMask, reg->queriesHitTriggers)) continue;
    RaycastHit2D hit;
    if (!c->raycast(ray.origin, ray.direction, ray.reach, hit)) continue;
    // The strict comparison keeps the earlier collider on a tie, which agrees with the first entry
    // of RaycastAll.
    if (!best || hit.distance < best.distance) best = hit;
  }
  if (best) setFraction(best, ray);
  return best;
}

RaycastHit2D Physics2D::Linecast(const Vector2& start, const Vector2& end, uint32_t layerMask) {
  const Vector2 d = end - start;
  // The magnitude is passed as the distance, so fraction runs from 0 at start to 1 at end. Equal
  // points give a zero direction and find nothing.
  return Raycast(start, d, d.magnitude(), layerMask);
}

bool Physics2D::queriesHitTriggers() {
  Physics2DWorld* reg = registry();
  return reg ? reg->queriesHitTriggers : true;
}

void Physics2D::setQueriesHitTriggers(bool value) {
  Physics2DWorld* reg = registry();
  if (!reg) {
    Debug::LogError("Physics2D.setQueriesHitTriggers: no running world");
    return;
  }
  reg->queriesHitTriggers = value;
}

}  // namespace engine
