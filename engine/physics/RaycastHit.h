#pragma once
// One hit of a ray or sphere cast.
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point;           // where the ray (or the swept sphere) touched the collider
  Vector3 normal;          // unit surface normal of the collider at the point
  float distance = 0.0f;   // from the query's origin along its direction
  Collider* collider = nullptr;

  // The collider's body, or null for a collider without one.
  Rigidbody* rigidbody() const;
  // The body's transform when the collider has a body, else the collider's.
  Transform* transform() const;
  // The object the hit collider sits on.
  GameObject* gameObject() const;
};

}  // namespace engine
