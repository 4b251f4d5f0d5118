#pragma once
// One hit of a 2D ray cast or line cast.
#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
  Vector2 point;           // where the ray reached the collider, world x/y
  Vector2 normal;          // unit surface normal there, pointing out of the collider
  float distance = 0.0f;   // from the query's origin along its direction
  float fraction = 0.0f;   // distance / the query's length; 0 for an unbounded ray
  Collider2D* collider = nullptr;  // null when nothing was hit

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
