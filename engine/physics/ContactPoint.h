#pragma once
// One point of a contact between two colliders, as seen by the receiver of
// the notice: `normal` points from `otherCollider` towards `thisCollider`.
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct ContactPoint {
  Vector3 point;     // world position, midway between the two surfaces
  Vector3 normal;    // unit length, from the other collider towards this one
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
  float separation = 0.0f;  // distance between the surfaces; negative while they overlap
};

}  // namespace engine
