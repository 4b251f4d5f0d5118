/*
 * Ties a joint's lifetime and settings to the physics scene. OnEnable() looks up the current
 * world's physics and registers the joint; after that a non-null slot_ marks it as registered, and
 * the setters, the removal calls and constraint() depend on it.
 */
#include "engine/physics/Joint.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine {

// world_, slot_ and broken_ keep their defaults, so a copy of a broken joint starts unbroken and
// is registered only by its own OnEnable().
Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody_(other.connectedBody_),
      anchor_(other.anchor_),
      axis_(other.axis_),
      breakForce_(other.breakForce_),
      enableCollision_(other.enableCollision_) {}

Joint::~Joint() {
  if (slot_ && world_) world_->scene().removeJoint(this);
}

void Joint::OnEnable() {
  world_ = &World::current().GetService<PhysicsWorld>();
  world_->scene().addJoint(this);
}

void Joint::OnDisable() {
  if (slot_ && world_) world_->scene().removeJoint(this);
}

btTypedConstraint* Joint::constraint() const { return slot_ ? slot_->constraint.get() : nullptr; }

void Joint::settingsChanged() {
  if (slot_ && world_) world_->scene().jointChanged(this);
}

void Joint::setConnectedBody(Rigidbody* body) {
  connectedBody_ = body;
  settingsChanged();
}

void Joint::setAnchor(const Vector3& anchor) {
  anchor_ = anchor;
  settingsChanged();
}

void Joint::setAxis(const Vector3& axis) {
  axis_ = axis;
  settingsChanged();
}

void Joint::setBreakForce(float force) {
  breakForce_ = force;
  settingsChanged();
}

void Joint::setEnableCollision(bool enable) {
  enableCollision_ = enable;
  settingsChanged();
}

}  // namespace engine
