// Ray casts, sphere casts and sphere overlaps of a PhysicsScene.
#include <algorithm>
#include <cmath>
#include <span>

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

// ---- rays against the simple shapes, worked out exactly ----
//
// Bullet tests a ray against a convex shape with an iterative convex cast,
// about a microsecond each; boxes, spheres and capsules have closed forms
// that are exact and some twenty times cheaper. Each answers where the
// segment from -> to (in the shape's own frame) first enters the shape, as
// a fraction of the segment, and the outward normal there; a segment that
// starts inside the shape does not hit it.

bool RayBox(const btVector3& from, const btVector3& to, const btVector3& half, btScalar& fraction,
            btVector3& normal) {
  if (std::fabs(from.x()) <= half.x() && std::fabs(from.y()) <= half.y() && std::fabs(from.z()) <= half.z())
    return false;
  const btVector3 d = to - from;
  btScalar enter = -1.0f, leave = 1.0f;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < 1e-12f) {
      if (from[i] < -half[i] || from[i] > half[i]) return false;
      continue;
    }
    btScalar t1 = (-half[i] - from[i]) / d[i];
    btScalar t2 = (half[i] - from[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      axis = i;
    }
    leave = std::min(leave, t2);
    if (enter > leave) return false;
  }
  if (axis < 0 || enter < 0.0f) return false;
  fraction = enter;
  normal.setZero();
  normal[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
  return true;
}

// The first entry into a sphere of `radius` about `centre`, fraction in
// [0, 1]; none when the segment starts inside.
bool RaySphere(const btVector3& from, const btVector3& d, const btVector3& centre, btScalar radius,
               btScalar& fraction) {
  const btVector3 oc = from - centre;
  const btScalar c = oc.dot(oc) - radius * radius;
  if (c <= 0.0f) return false;
  const btScalar a = d.dot(d);
  const btScalar b = oc.dot(d);
  if (b >= 0.0f || a <= 0.0f) return false;
  const btScalar disc = b * b - a * c;
  if (disc < 0.0f) return false;
  const btScalar t = (-b - std::sqrt(disc)) / a;
  if (t < 0.0f || t > 1.0f) return false;
  fraction = t;
  return true;
}

bool RayCapsule(const btVector3& from, const btVector3& to, int axis, btScalar radius, btScalar halfHeight,
                btScalar& fraction, btVector3& normal) {
  // Inside: within the radius of the core segment.
  btVector3 core(0, 0, 0);
  core[axis] = std::clamp(from[axis], -halfHeight, halfHeight);
  if ((from - core).length2() <= radius * radius) return false;
  const btVector3 d = to - from;
  btScalar best = 2.0f;
  // The side: the infinite cylinder, kept where it lies between the caps.
  btVector3 op = from, dp = d;
  op[axis] = 0.0f;
  dp[axis] = 0.0f;
  const btScalar a = dp.dot(dp);
  if (a > 1e-12f) {
    const btScalar b = op.dot(dp);
    const btScalar disc = b * b - a * (op.dot(op) - radius * radius);
    if (disc >= 0.0f) {
      const btScalar t = (-b - std::sqrt(disc)) / a;
      const btScalar along = from[axis] + t * d[axis];
      if (t >= 0.0f && t <= 1.0f && std::fabs(along) <= halfHeight) {
        best = t;
        normal = (op + t * dp) / radius;
      }
    }
  }
  // The two half-sphere ends, each only beyond its end of the core.
  for (btScalar side : {-1.0f, 1.0f}) {
    btVector3 centre(0, 0, 0);
    centre[axis] = side * halfHeight;
    btScalar t = 0.0f;
    if (!RaySphere(from, d, centre, radius, t) || t >= best) continue;
    const btScalar along = from[axis] + t * d[axis];
    if (side * along < halfHeight) continue;
    best = t;
    normal = (from + t * d - centre) / radius;
  }
  if (best > 1.0f) return false;
  fraction = best;
  return true;
}

// The exact entry of a world segment into a box, sphere or capsule shape
// placed at `place`; false for other shapes (`handled` false) or a miss.
bool RaySimpleShape(const btCollisionShape* shape, const btTransform& place, const btVector3& from,
                    const btVector3& to, bool& handled, btScalar& fraction, btVector3& worldNormal) {
  handled = true;
  const btTransform inv = place.inverse();
  const btVector3 lf = inv * from, lt = inv * to;
  btVector3 n(0, 1, 0);
  bool hit = false;
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      hit = RayBox(lf, lt, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), fraction, n);
      break;
    case SPHERE_SHAPE_PROXYTYPE: {
      const btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
      hit = RaySphere(lf, lt - lf, btVector3(0, 0, 0), r, fraction);
      if (hit) n = (lf + fraction * (lt - lf)) / r;
      break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto* capsule = static_cast<const btCapsuleShape*>(shape);
      hit = RayCapsule(lf, lt, capsule->getUpAxis(), capsule->getRadius(), capsule->getHalfHeight(), fraction, n);
      break;
    }
    default:
      handled = false;
      return false;
  }
  if (hit) worldNormal = place.getBasis() * n;
  return hit;
}

// Walks the broadphase along the ray and tests each candidate: the simple
// shapes exactly, anything else (compounds of bodies, meshes) with Bullet's
// own test.
struct BroadphaseRay : btBroadphaseRayCallback {
  btCollisionWorld::RayResultCallback* results = nullptr;
  HitRecorder* recorder = nullptr;
  btVector3 from, to;
  btTransform fromPlace, toPlace;

  BroadphaseRay(const btVector3& f, const btVector3& t) : from(f), to(t) {
    btVector3 dir = to - from;
    dir.normalize();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    m_lambda_max = dir.dot(to - from);
    fromPlace.setIdentity();
    fromPlace.setOrigin(from);
    toPlace.setIdentity();
    toPlace.setOrigin(to);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (results->m_closestHitFraction == 0.0f) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!results->needsCollision(object->getBroadphaseHandle())) return true;
    bool handled = false;
    btScalar fraction = 1.0f;
    btVector3 normal(0, 1, 0);
    const bool hit = RaySimpleShape(object->getCollisionShape(), object->getWorldTransform(), from, to, handled,
                                    fraction, normal);
    if (!handled) {
      btCollisionWorld::rayTestSingle(fromPlace, toPlace, object, object->getCollisionShape(),
                                      object->getWorldTransform(), *results);
      return true;
    }
    if (hit && fraction <= results->m_closestHitFraction &&
        recorder->record(object, nullptr, fraction, from.lerp(to, fraction), normal, true)) {
      results->m_collisionObject = object;
      results->m_closestHitFraction = fraction;
    }
    return true;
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

// Sweeps a sphere of radius > 0 along a prepared direction into `cb`.
void sweepSphere(btDiscreteDynamicsWorld& world, const Vector3& origin, float radius, const btVector3& unit,
                 float length, SweepCallback& cb) {
  btSphereShape sphere(radius);
  const btVector3 from = toBt(origin);
  const btTransform start(btQuaternion::getIdentity(), from);
  const btTransform end(btQuaternion::getIdentity(), from + unit * length);
  world.convexSweepTest(&sphere, start, end, cb, 0.0f);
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
  BroadphaseRay walk(cb.from, cb.to);
  walk.results = &cb;
  walk.recorder = &cb;
  world_->getBroadphase()->rayTest(cb.from, cb.to, walk);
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
  sweepSphere(*world_, origin, radius, unit, length, cb);
  return report(cb, length, closest, all);
}

int PhysicsScene::sphereCastInto(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                 uint32_t mask, bool triggers, std::span<RaycastHit> into) {
  btVector3 unit;
  float length = 0.0f;
  if (into.empty() || !(radius > 0.0f) || !prepare(direction, maxDistance, unit, length)) return 0;
  querySync();
  SweepCallback cb;
  cb.filter.mask = mask;
  cb.filter.triggers = triggers;
  queryHits_.clear();
  cb.all = &queryHits_;
  sweepSphere(*world_, origin, radius, unit, length, cb);
  nearestPerCollider(*cb.all);
  const size_t n = std::min(cb.all->size(), into.size());
  for (size_t i = 0; i < n; ++i) into[i] = toHit((*cb.all)[i], length);
  return static_cast<int>(n);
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
