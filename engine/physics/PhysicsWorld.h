#pragma once
// The 3D physics of one running world, kept as a world service:
// World::current().GetService<PhysicsWorld>(). It owns the Bullet world
// (gravity -9.81 along y) and takes part in the frame through a
// HookPhase::PhysicsStep hook, so each fixed step of the world runs, in this
// order:
//   FixedUpdate of every component (the core runs it before the hook);
//   bodies and colliders moved by code are brought to their transforms;
//   wheels apply their forces;
//   exactly one Bullet step of Time::fixedDeltaTime(), no substeps;
//   dynamic bodies write their poses back to their transforms;
//   contact and trigger notices, ordered by the instance ids of the two
//   colliders of each pair (lower pair first).
// Components register themselves while enabled; the service is destroyed
// after every object of its world.
#include <memory>

namespace engine {

class World;
namespace detail {
class PhysicsScene;
}

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Runs one physics step now (the hook calls it; benchmarks may too).
  void Step();
  // Number of steps run so far.
  long long stepCount() const { return steps_; }

  detail::PhysicsScene& scene() { return *scene_; }

 private:
  std::unique_ptr<detail::PhysicsScene> scene_;
  World* world_ = nullptr;
  int hookId_ = 0;
  long long steps_ = 0;
};

}  // namespace engine
