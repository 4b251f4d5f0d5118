/*
 * Runs the scene from a world hook; the hook's lambda captures this, so the destructor removes it
 * before scene_ is destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<detail::PhysicsScene>()), world_(&World::current()) {
  hookId_ = world_->AddHook(HookPhase::PhysicsStep, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() { world_->RemoveHook(hookId_); }

void PhysicsWorld::Step() {
  ++steps_;
  scene_->step(Time::fixedDeltaTime());
}

}  // namespace engine
