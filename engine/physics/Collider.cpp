/*
 * Registers a collider with the physics scene and computes its world-space bounds. OnEnable looks
 * up the current World's PhysicsWorld and adds the collider; changes and removal are forwarded
 * only while slot_ is set, so setters also work on an unregistered collider. bounds() reads the
 * subclass's geometry() afresh on each call and applies the transform itself.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine {
namespace {

// Bits 0, 1 and 2 of i choose hi or lo for x, y and z: i = 5 is (hi.x, lo.y, hi.z). All eight
// corners are needed because rotation can make any of them the outermost. The first starts a
// zero-size box, so no unrelated point gets included.
void encapsulateCorners(Bounds& out, bool& first, const Transform* t, const Vector3& lo, const Vector3& hi) {
  for (int i = 0; i < 8; ++i) {
    const Vector3 local{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    const Vector3 w = t->TransformPoint(local);
    if (first) {
      out = Bounds(w, Vector3::zero());
      first = false;
    } else {
      out.Encapsulate(w);
    }
  }
}

float maxAbs(const Vector3& v) { return std::max(std::fabs(v.x), std::max(std::fabs(v.y), std::fabs(v.z))); }

}  // namespace

// Leaves out slot_ and world_: registration belongs to the original, and the copy gets its own
// through OnEnable.
Collider::Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_) {}

Collider::~Collider() {
  // The scene was given this raw pointer, so a collider destroyed while registered must be taken
  // out first.
  if (slot_ && world_) world_->scene().removeCollider(this);
}

void Collider::setIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  shapeChanged();
}

void Collider::shapeChanged() {
  if (slot_ && world_) world_->scene().colliderChanged(this);
}

void Collider::OnEnable() {
  world_ = &World::current().GetService<PhysicsWorld>();
  world_->scene().addCollider(this);
}

void Collider::OnDisable() {
  if (slot_ && world_) world_->scene().removeCollider(this);
}

Rigidbody* Collider::attachedRigidbody() const {
  if (slot_) return slot_->body ? slot_->body->rb : nullptr;
  // Not in the physics world (a wheel, or disabled): the nearest enabled body up the parents.
  for (const Transform* t = transform(); t; t = t->parent())
    for (auto* rb : t->gameObject()->GetComponents<Rigidbody>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

Bounds Collider::bounds() const {
  if (!slot_) return Bounds();
  const Transform* t = transform();
  const ColliderGeometry g = geometry();
  Bounds out;
  bool first = true;
  switch (g.kind) {
    case ColliderGeometry::Kind::Box: {
      const Vector3 half = g.size * 0.5f;
      encapsulateCorners(out, first, t, g.center - half, g.center + half);
      break;
    }
    case ColliderGeometry::Kind::Sphere: {
      // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale
      // (1, -3, 2) gives 1.5.
      const float r = std::fabs(g.radius) * maxAbs(t->lossyScale());
      out = Bounds(t->TransformPoint(g.center), Vector3::one() * (2.0f * r));
      break;
    }
    case ColliderGeometry::Kind::Capsule: {
      const int axis = detail::CapsuleAxis(g);
      const Vector3 s = t->lossyScale();
      const float r = std::fabs(g.radius) * detail::CapsuleRadiusScale(s, axis);
      // Distance from the centre to each end sphere's centre: height 2 and radius 0.5 at unit
      // scale give 0.5. The clamp turns a capsule shorter than its diameter into a sphere.
      const float halfLine = std::max(0.0f, std::fabs(g.height) * std::fabs(s[axis]) * 0.5f - r);
      Vector3 dir;
      dir[axis] = 1.0f;
      const Vector3 c = t->TransformPoint(g.center);
      const Vector3 d = t->rotation() * dir * halfLine;
      out = Bounds(c + d, Vector3::one() * (2.0f * r));
      out.Encapsulate(Bounds(c - d, Vector3::one() * (2.0f * r)));
      break;
    }
    case ColliderGeometry::Kind::Mesh: {
      if (!g.vertices || g.vertices->empty()) return Bounds();
      // Boxing the vertices locally first means only eight points are transformed, but a rotated
      // mesh can get a looser box than its vertices need.
      Vector3 lo = (*g.vertices)[0];
      Vector3 hi = lo;
      for (const Vector3& v : *g.vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
      }
      encapsulateCorners(out, first, t, lo, hi);
      break;
    }
    case ColliderGeometry::Kind::None:
      return Bounds();
  }
  return out;
}

}  // namespace engine
