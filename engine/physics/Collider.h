#pragma once
// Base of the shapes the physics world collides.
//
// A collider on an object with a Rigidbody, or below one in the hierarchy,
// is part of that body (the nearest one up the parents); any other collider
// is static. A static collider that code moves after it was placed is from
// then on treated as kinematic: each step it is put where its transform is
// (bodies it lands in are woken and pushed out, without taking any velocity
// from it), and it raises trigger notices with static triggers.
//
// The object's scale applies to the shape (its absolute value per axis).
//
// Notices (OnCollisionEnter, OnTriggerEnter, OnTriggerExit) go, after the
// step, to every component of the collider's object and of its body's object
// when that is another one. Which pairs raise them:
//   - solid with solid: when at least one side is a dynamic body
//     (OnCollisionEnter, once when they start touching);
//   - a trigger with anything: when at least one side is a body (dynamic or
//     kinematic) or a moved static collider (OnTriggerEnter once when the
//     overlap starts, OnTriggerExit once when it ends).
// Two colliders of the same body never pair. A collider disabled or
// destroyed while it touches something raises no exit; enabled again, it
// raises a new enter.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderSlot;
class PhysicsScene;
}  // namespace detail

// What a collider shape is, in its object's local (unscaled) frame.
struct ColliderGeometry {
  enum class Kind { None, Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::None;
  Vector3 center;
  Vector3 size;          // box
  float radius = 0.0f;   // sphere, capsule
  float height = 0.0f;   // capsule, end to end
  int direction = 1;     // capsule axis: 0 x, 1 y, 2 z
  const std::vector<Vector3>* vertices = nullptr;  // mesh
  const std::vector<int>* indices = nullptr;       // mesh, three per triangle
  bool convex = false;                             // mesh
};

class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& other);  // authored settings only
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);

  // World-space box around the shape; empty (all zero) while the collider
  // is not in the physics world (disabled, inactive object).
  Bounds bounds() const;
  // The body this collider belongs to, or null for a static collider.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual ColliderGeometry geometry() const = 0;
  // Subclasses call this after a change of their shape.
  void shapeChanged();
  // Sets one field of the shape and rebuilds it.
  template <class T>
  void setShapeField(T& field, const T& value) {
    field = value;
    shapeChanged();
  }

 private:
  friend class detail::PhysicsScene;
  bool isTrigger_ = false;
  PhysicsWorld* world_ = nullptr;
  detail::ColliderSlot* slot_ = nullptr;
};

}  // namespace engine
