#include "engine/physics2d/Physics2DWorld.h"

#include <algorithm>

#include "engine/physics2d/Collider2D.h"

namespace engine {

void Physics2DWorld::add(Collider2D* collider) {
  // Kept in creation order, not joining order, so that re-enabling an old
  // collider does not lift it above newer ones in point queries.
  auto at = std::upper_bound(colliders_.begin(), colliders_.end(), collider,
                             [](const Collider2D* a, const Collider2D* b) {
                               return a->GetInstanceID() < b->GetInstanceID();
                             });
  if (at != colliders_.begin() && *(at - 1) == collider) return;
  colliders_.insert(at, collider);
}

void Physics2DWorld::remove(Collider2D* collider) {
  auto it = std::find(colliders_.begin(), colliders_.end(), collider);
  if (it != colliders_.end()) colliders_.erase(it);
}

}  // namespace engine
