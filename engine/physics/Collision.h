#pragma once
// What OnCollisionEnter receives: the other side of a new contact.
//
// Everything is seen from the receiver. Each contact's normal points from
// the other collider towards the receiver (a body dropped on the floor gets
// normals pointing up). relativeVelocity is the other side's velocity minus
// the receiver's, at the first contact point, as they were just before the
// step that brought them together (so a falling body reads the speed it hit
// with, not the rest it came to).
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
  Collider* collider = nullptr;      // the other collider
  Rigidbody* rigidbody = nullptr;    // the other collider's body, or null when it has none
  // The other body's object when it has a body, else the other collider's
  // object; `transform` is that object's transform.
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Vector3 relativeVelocity;
  std::vector<ContactPoint> contacts;  // at least one

  int contactCount() const { return static_cast<int>(contacts.size()); }
  // The i-th contact; i must be below contactCount().
  const ContactPoint& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace engine
