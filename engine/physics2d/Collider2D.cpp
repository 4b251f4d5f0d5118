#include "engine/physics2d/Collider2D.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {
namespace {

b2Vec2 toB2(const Vector2& v) { return b2Vec2(v.x, v.y); }
Vector2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Calls use(shape, transform) with the Box2D shape of a world shape. The
// shapes live on the stack for the one test: colliders move freely, so
// nothing is kept between queries.
template <class F> auto withB2Shape(const ColliderShape2D& s, F&& use) {
  b2Transform xf;
  if (s.kind == ColliderShape2D::Kind::Circle) {
    b2CircleShape circle;
    circle.m_p.SetZero();
    circle.m_radius = s.radius;
    xf.Set(toB2(s.center), 0.0f);
    return use(static_cast<const b2Shape&>(circle), xf);
  }
  b2PolygonShape box;
  box.SetAsBox(s.halfSize.x, s.halfSize.y);
  // Box2D pads polygons with a skin for its solver; queries here are exact,
  // so the box's bounds must not grow by it.
  box.m_radius = 0.0f;
  xf.Set(toB2(s.center), s.angle);
  return use(static_cast<const b2Shape&>(box), xf);
}

}  // namespace

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), offset_(other.offset_), isTrigger_(other.isTrigger_) {}

Collider2D::~Collider2D() {
  if (registry_) registry_->remove(this);
}

int Collider2D::layer() const { return gameObject() ? gameObject()->layer() : 0; }

void Collider2D::OnEnable() {
  registry_ = &World::current().GetService<Physics2DWorld>();
  registry_->add(this);
}

void Collider2D::OnDisable() {
  if (registry_) registry_->remove(this);
  registry_ = nullptr;
}

Bounds Collider2D::bounds() const {
  if (!registry_) return Bounds();
  const b2AABB box = withB2Shape(worldShape(), [](const b2Shape& shape, const b2Transform& xf) {
    b2AABB out;
    shape.ComputeAABB(&out, xf, 0);
    return out;
  });
  const float z = transform()->position().z;
  Bounds out;
  out.SetMinMax({box.lowerBound.x, box.lowerBound.y, z}, {box.upperBound.x, box.upperBound.y, z});
  return out;
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
  if (!registry_) return false;
  return withB2Shape(worldShape(), [&](const b2Shape& shape, const b2Transform& xf) {
    return shape.TestPoint(xf, toB2(point));
  });
}

bool Collider2D::raycast(const Vector2& origin, const Vector2& direction, float maxDistance,
                         RaycastHit2D& hit) const {
  return withB2Shape(worldShape(), [&](const b2Shape& shape, const b2Transform& xf) {
    // A unit segment with maxFraction = distance makes Box2D's fraction the
    // distance itself, and lets an unbounded ray pass as the largest float.
    b2RayCastInput in;
    in.p1 = toB2(origin);
    in.p2 = toB2(origin + direction);
    in.maxFraction = maxDistance;
    b2RayCastOutput out;
    if (shape.RayCast(&out, in, xf, 0)) {
      hit.distance = out.fraction;
      hit.point = origin + direction * out.fraction;
      hit.normal = fromB2(out.normal).normalized();
    } else if (shape.TestPoint(xf, in.p1)) {
      // Box2D reports nothing for a ray that starts inside; game code counts
      // an overlap as a contact, so it hits where it starts.
      hit.distance = 0.0f;
      hit.point = origin;
      hit.normal = -direction;
    } else {
      return false;
    }
    hit.collider = const_cast<Collider2D*>(this);
    return true;
  });
}

}  // namespace engine
