/*
 * Derives a hit's body, transform and object from its collider at the time of the call; without a
 * collider they are null.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

// For a collider on a child of the body this is the body's transform, while gameObject() still
// gives the child.
Transform* RaycastHit::transform() const {
  if (!collider) return nullptr;
  if (Rigidbody* rb = collider->attachedRigidbody()) return rb->transform();
  return collider->transform();
}

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

}  // namespace engine
