/*
 * Ties a wheel to the physics scene while it is enabled: OnEnable registers it, and OnDisable or
 * the destructor removes it through the remembered world.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine {

// Ground contact, rpm and the world pointer keep their defaults, so a copy starts unregistered
// until its own OnEnable.
WheelCollider::WheelCollider(const WheelCollider& other)
    : Collider(other),
      center_(other.center_),
      radius_(other.radius_),
      suspensionDistance_(other.suspensionDistance_),
      suspensionSpring_(other.suspensionSpring_),
      forwardGrip_(other.forwardGrip_),
      motorTorque_(other.motorTorque_),
      brakeTorque_(other.brakeTorque_),
      steerAngle_(other.steerAngle_) {}

WheelCollider::~WheelCollider() {
  if (wheelWorld_) wheelWorld_->scene().removeWheel(this);
}

void WheelCollider::OnEnable() {
  wheelWorld_ = &World::current().GetService<PhysicsWorld>();
  wheelWorld_->scene().addWheel(this);
}

void WheelCollider::OnDisable() {
  if (wheelWorld_) wheelWorld_->scene().removeWheel(this);
  // Null marks the wheel as unregistered, so the destructor does not remove it a second time.
  wheelWorld_ = nullptr;
  grounded_ = false;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

ColliderGeometry WheelCollider::geometry() const { return ColliderGeometry{}; }

}  // namespace engine
