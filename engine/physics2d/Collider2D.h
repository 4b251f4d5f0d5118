#pragma once
// Base of the 2D collider shapes. A 2D collider lies in the x/y plane of the
// world: its transform places and turns it (rotation about z; the object's
// x/y scale sizes it) and z is ignored by every test. These colliders take
// part only in the queries of Physics2D (engine/physics2d/Physics2D.h); they
// are not simulated and raise no notices.
//
// The shape tests are Box2D's (circle and polygon point tests, ray casts and
// boxes), run on shapes rebuilt from the transform at each query, so a moved,
// turned or scaled object is found where it is now without any sync step.
//
// While the collider is not live (disabled, on an inactive object, destroyed)
// it is in no query, bounds() is empty and OverlapPoint answers false.
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace engine {

class Physics2D;
class Physics2DWorld;
struct RaycastHit2D;

// A collider's shape in world space: a circle, or a box turned by `angle`.
struct ColliderShape2D {
  enum class Kind { Circle, Box };
  Kind kind = Kind::Circle;
  Vector2 center;       // world x/y of the collider's offset point
  float radius = 0.0f;  // circle, world units, never negative
  Vector2 halfSize;     // box, half the world size along its own axes, never negative
  float angle = 0.0f;   // box, radians counter-clockwise from the world x axis
};

class Collider2D : public Component {
 public:
  Collider2D() = default;
  Collider2D(const Collider2D& other);  // authored settings only
  ~Collider2D() override;

  // Local offset of the shape's centre from the object's origin (scaled and
  // turned with the object).
  Vector2 offset() const { return offset_; }
  void setOffset(const Vector2& offset) { offset_ = offset; }

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger) { isTrigger_ = trigger; }

  // The layer of the collider's object, which query masks test.
  int layer() const;

  // World axis-aligned box around the shape, in the plane z = the object's
  // world z (zero depth); empty (all zero) while not live.
  Bounds bounds() const;
  // Whether the world point lies in the shape; the outline counts as inside.
  bool OverlapPoint(const Vector2& point) const;

  // The world shape as the tests see it now.
  virtual ColliderShape2D worldShape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  // The hit of a ray from `origin` along unit `direction` within
  // `maxDistance`, if any. A ray that starts inside (or on) the shape hits
  // at its origin, at distance 0, with the normal against the ray.
  bool raycast(const Vector2& origin, const Vector2& direction, float maxDistance, RaycastHit2D& hit) const;

  Vector2 offset_;
  bool isTrigger_ = false;
  Physics2DWorld* registry_ = nullptr;  // set while live
};

}  // namespace engine
