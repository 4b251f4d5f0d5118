// Ray casts, sphere casts and sphere overlaps of a PhysicsScene.
#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/physics/detail/PhysicsScene.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine::detail {
namespace {

// Which colliders a query sees.
struct QueryFilter {
  uint32_t mask = 0;
  bool triggers = true;

  bool accepts(const ColliderSlot* c) const {
    if (!c || !c->collider) return false;
    if (c->trigger && !triggers) return false;
    return (mask >> (static_cast<unsigned>(c->layer) & 31u)) & 1u;
  }
  bool mayAccept(const btCollisionObject* object) const {
    const Proxy* p = PhysicsScene::proxyOf(object);
    if (!p) return false;
    if (p->collider) return accepts(p->collider);
    return p->body && (p->body->layerBits & mask) != 0;
  }
};

using Found = QueryHit;

// Keeps the nearest hit of each collider, nearest first.
void nearestPerCollider(std::vector<Found>& found) {
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.collider->id != b.collider->id) return a.collider->id < b.collider->id;
    return a.fraction < b.fraction;
  });
  size_t w = 0;
  for (size_t r = 0; r < found.size(); ++r) {
    if (w > 0 && found[w - 1].collider == found[r].collider) continue;
    found[w++] = found[r];
  }
  found.resize(w);
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.collider->id < b.collider->id;
  });
}

RaycastHit toHit(const Found& f, float length) {
  RaycastHit hit;
  hit.point = fromBt(f.point);
  hit.normal = fromBt(f.normal.length2() > 0 ? f.normal.normalized() : f.normal);
  hit.distance = f.fraction * length;
  hit.collider = f.collider->collider;
  return hit;
}

btVector3 worldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
  return inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
}

// What the ray and sweep callbacks share: the filter, and keeping either
// every accepted hit or the nearest one.
struct HitRecorder {
  QueryFilter filter;
  std::vector<Found>* all = nullptr;  // null: the nearest only
  Found best;

  bool mayAccept(const btBroadphaseProxy* proxy) const {
    return filter.mayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  // Answers whether the hit was kept as the new nearest one.
  bool record(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* shapeInfo, float fraction,
              const btVector3& point, const btVector3& normal, bool normalInWorldSpace) {
    const int index = shapeInfo ? shapeInfo->m_triangleIndex : -1;
    ColliderSlot* c = PhysicsScene::resolve(PhysicsScene::proxyOf(object), index);
    if (!filter.accepts(c)) return false;
    Found f;
    f.collider = c;
    f.fraction = fraction;
    f.point = point;
    f.normal = worldNormal(object, normal, normalInWorldSpace);
    if (all) {
      all->push_back(f);
      return false;  // the search fraction stays 1: every hit is wanted
    }
    best = f;
    return true;
  }
};

struct RayCallback : btCollisionWorld::RayResultCallback, HitRecorder {
  btVector3 from, to;

  bool needsCollision(btBroadphaseProxy* proxy) const override { return mayAccept(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    if (!record(r.m_collisionObject, r.m_localShapeInfo, r.m_hitFraction, from.lerp(to, r.m_hitFraction),
                r.m_hitNormalLocal, normalInWorldSpace))
      return m_closestHitFraction;
    m_collisionObject = r.m_collisionObject;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback, HitRecorder {
  bool needsCollision(btBroadphaseProxy* proxy) const override { return mayAccept(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // Bullet passes the world point in m_hitPointLocal.
    if (!record(r.m_hitCollisionObject, r.m_localShapeInfo, r.m_hitFraction, r.m_hitPointLocal, r.m_hitNormalLocal,
                normalInWorldSpace))
      return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  QueryFilter filter;
  const btCollisionObject* probe = nullptr;
  std::vector<ColliderSlot*>* out = nullptr;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.mayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > 0.0f) return 0;
    const bool probeFirst = w0->getCollisionObject() == probe;
    const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    ColliderSlot* c = PhysicsScene::resolve(PhysicsScene::proxyOf(other), probeFirst ? index1 : index0);
    if (filter.accepts(c)) out->push_back(c);
    return 0;
  }
};

// Direction and length of a query, or false when it cannot hit anything.
bool prepare(const Vector3& direction, float maxDistance, btVector3& unit, float& length) {
  const float mag = direction.magnitude();
  if (!(mag > 0.0f) || !(maxDistance > 0.0f) || !std::isfinite(mag)) return false;
  unit = toBt(direction / mag);
  length = std::min(maxDistance, Physics::kMaxQueryDistance);
  return true;
}

// Hands a finished ray or sweep to the caller: every collider's nearest hit
// when `all` is given, else the nearest hit. Answers whether anything was hit.
bool report(HitRecorder& rec, float length, RaycastHit* closest, std::vector<RaycastHit>* all) {
  if (all) {
    nearestPerCollider(*rec.all);
    all->clear();
    all->reserve(rec.all->size());
    for (const Found& f : *rec.all) all->push_back(toHit(f, length));
    return !all->empty();
  }
  if (!rec.best.collider) return false;
  if (closest) *closest = toHit(rec.best, length);
  return true;
}

}  // namespace

bool PhysicsScene::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t mask,
                           bool triggers, RaycastHit* closest, std::vector<RaycastHit>* all) {
  btVector3 unit;
  float length = 0.0f;
  if (all) all->clear();
  if (!prepare(direction, maxDistance, unit, length)) return false;
  querySync();
  RayCallback cb;
  cb.filter.mask = mask;
  cb.filter.triggers = triggers;
  cb.from = toBt(origin);
  // Bullet's default ray test against convex shapes is approximate (it misses
  // or lands centimetres off on long road boxes); the GJK one is exact.
  cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  cb.to = cb.from + unit * length;
  queryHits_.clear();
  if (all) cb.all = &queryHits_;
  world_->rayTest(cb.from, cb.to, cb);
  return report(cb, length, closest, all);
}

bool PhysicsScene::sphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              uint32_t mask, bool triggers, RaycastHit* closest, std::vector<RaycastHit>* all) {
  if (!(radius > 0.0f)) return raycast(origin, direction, maxDistance, mask, triggers, closest, all);
  btVector3 unit;
  float length = 0.0f;
  if (all) all->clear();
  if (!prepare(direction, maxDistance, unit, length)) return false;
  querySync();
  SweepCallback cb;
  cb.filter.mask = mask;
  cb.filter.triggers = triggers;
  queryHits_.clear();
  if (all) cb.all = &queryHits_;
  btSphereShape sphere(radius);
  const btVector3 from = toBt(origin);
  const btTransform start(btQuaternion::getIdentity(), from);
  const btTransform end(btQuaternion::getIdentity(), from + unit * length);
  world_->convexSweepTest(&sphere, start, end, cb, 0.0f);
  return report(cb, length, closest, all);
}

void PhysicsScene::overlapSphere(const Vector3& position, float radius, uint32_t mask, bool triggers,
                                 std::vector<Collider*>& out) {
  out.clear();
  if (!(radius >= 0.0f)) return;
  querySync();
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(position)));
  OverlapCallback cb;
  cb.filter.mask = mask;
  cb.filter.triggers = triggers;
  cb.probe = &probe;
  std::vector<ColliderSlot*> found;
  cb.out = &found;
  world_->contactTest(&probe, cb);
  std::sort(found.begin(), found.end(), [](const ColliderSlot* a, const ColliderSlot* b) { return a->id < b->id; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  out.reserve(found.size());
  for (ColliderSlot* c : found) out.push_back(c->collider);
}

}  // namespace engine::detail
