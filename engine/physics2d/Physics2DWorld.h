#pragma once
// The live 2D colliders of one running world, kept as a world service:
// World::current().GetService<Physics2DWorld>(). A collider joins when it is
// enabled on an active object (OnEnable) and leaves when it is disabled, its
// object is deactivated, or it is destroyed. There is no simulation: the
// queries of Physics2D read the colliders' transforms when they run, so a
// moved object is found at its new place at once.
#include <vector>

namespace engine {

class Collider2D;

class Physics2DWorld {
 public:
  Physics2DWorld() = default;
  Physics2DWorld(const Physics2DWorld&) = delete;
  Physics2DWorld& operator=(const Physics2DWorld&) = delete;

  // Live colliders in creation order (lowest instance id first).
  const std::vector<Collider2D*>& colliders() const { return colliders_; }

  // Whether the queries see trigger colliders; true in every new world.
  bool queriesHitTriggers = true;

 private:
  friend class Collider2D;
  void add(Collider2D* collider);
  void remove(Collider2D* collider);

  std::vector<Collider2D*> colliders_;
};

}  // namespace engine
