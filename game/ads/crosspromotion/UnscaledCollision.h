#pragma once
// One contact found by the unscaled 2D physics: the object that detected it
// (and receives its messages), the object touched, where and along which
// normal, their relative velocity and when the contact began (unscaled
// seconds since start). Equality is by the ordered pair (thisObject,
// otherObject): (A, B) and (B, A) are different contacts.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class UnscaledPhysicsObject;

struct UnscaledCollision {
  engine::Vector3 point;   // world position; z is 0 for a contact found by a ray
  engine::Vector3 normal;  // z is 0 for a contact found by a ray
  engine::Ref<UnscaledPhysicsObject> otherObject;
  engine::Ref<UnscaledPhysicsObject> thisObject;
  engine::Vector3 relativeVelocity;  // other's velocity minus this one's, when made
  float initialCollitionTime = 0.0f;

  // Unscaled seconds since the contact began.
  float collisionTime() const;

  bool Equals(const UnscaledCollision* other) const;
  bool operator==(const UnscaledCollision& other) const { return Equals(&other); }
  // hash(thisObject) x 31 + hash(otherObject) x 37, wrapping, each object's
  // hash being its instance id's low 32 bits.
  int32_t GetHashCode() const;
};
