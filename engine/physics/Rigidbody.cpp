/*
 * Keeps a body's authored settings and passes motion commands to its Bullet body. Settings are
 * stored in members and survive while the body is out of the world; velocities live only in the
 * Bullet body, so without a slot they read as zero and writes are dropped. OnEnable() must have
 * registered the body before forces have any effect. Poses take another path: they are read from
 * and written to the Transform.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsScene.h"

namespace engine {
namespace {

using detail::fromBt;
using detail::toBt;

// Multiplies per component: the factor (1,0,1) turns (2,5,3) into (2,0,3), which removes motion
// along a frozen axis.
btVector3 masked(const btVector3& v, const btVector3& factor) { return v * factor; }

}  // namespace

Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      customCenterOfMass_(other.customCenterOfMass_),
      centerOfMass_(other.centerOfMass_),
      constraints_(other.constraints_) {}

Rigidbody::~Rigidbody() {
  if (slot_ && world_) world_->scene().removeBody(this);
}

void Rigidbody::OnEnable() {
  world_ = &World::current().GetService<PhysicsWorld>();
  world_->scene().addBody(this);
}

void Rigidbody::OnDisable() {
  if (slot_ && world_) world_->scene().removeBody(this);
}

// Mass, gravity and constraints pass false; a new centre of mass or kinematic state passes true to
// have the body rebuilt.
void Rigidbody::changed(bool rebuild) {
  if (slot_ && world_) world_->scene().bodyChanged(this, rebuild);
}

void Rigidbody::setMass(float mass) {
  // Bullet takes a mass of zero as a static body, so zero and negative values are raised to a tiny
  // positive mass.
  mass_ = std::max(mass, 1e-7f);
  changed(false);
}

Vector3 Rigidbody::velocity() const { return slot_ ? fromBt(slot_->body->getLinearVelocity()) : Vector3::zero(); }

void Rigidbody::setVelocity(const Vector3& v) {
  if (!slot_ || isKinematic_) return;
  btRigidBody* b = slot_->body.get();
  b->setLinearVelocity(masked(toBt(v), b->getLinearFactor()));
  // Bullet does not move a sleeping body, so without this the new velocity would have no effect
  // until something else woke it.
  b->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return slot_ ? fromBt(slot_->body->getAngularVelocity()) : Vector3::zero();
}

void Rigidbody::setAngularVelocity(const Vector3& w) {
  if (!slot_ || isKinematic_) return;
  btRigidBody* b = slot_->body.get();
  b->setAngularVelocity(masked(toBt(w), b->getAngularFactor()));
  b->activate(true);
}

void Rigidbody::setMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity_ = std::max(0.0f, radiansPerSecond); }

Vector3 Rigidbody::centerOfMass() const {
  if (customCenterOfMass_) return centerOfMass_;
  return slot_ ? slot_->com : Vector3::zero();
}

void Rigidbody::setCenterOfMass(const Vector3& local) {
  customCenterOfMass_ = true;
  centerOfMass_ = local;
  changed(true);
}

Vector3 Rigidbody::worldCenterOfMass() const {
  const Transform* t = transform();
  // The object's scale is not applied to the offset: at position (0,2,0), unrotated, a centre of
  // (0,-0.5,0) gives (0,1.5,0) at any scale.
  return t->position() + t->rotation() * centerOfMass();
}

void Rigidbody::setIsKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  // The velocities are cleared before the rebuild so that the body does not take its old motion
  // into the kinematic state.
  if (slot_ && kinematic) {
    slot_->body->setLinearVelocity(btVector3(0, 0, 0));
    slot_->body->setAngularVelocity(btVector3(0, 0, 0));
  }
  changed(true);
}

void Rigidbody::setUseGravity(bool use) {
  useGravity_ = use;
  changed(false);
}

void Rigidbody::setDrag(float drag) { drag_ = std::max(0.0f, drag); }
void Rigidbody::setAngularDrag(float drag) { angularDrag_ = std::max(0.0f, drag); }

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints & RigidbodyConstraints::FreezeAll;
  if (slot_) {
    btRigidBody* b = slot_->body.get();
    // Must come before the two masked writes below, since they read the linear and angular factors
    // that express the constraints.
    changed(false);
    // Motion along a newly frozen axis stops at once.
    b->setLinearVelocity(masked(b->getLinearVelocity(), b->getLinearFactor()));
    b->setAngularVelocity(masked(b->getAngularVelocity(), b->getAngularFactor()));
  }
}

Vector3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::setPosition(const Vector3& position) { transform()->setPosition(position); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::setRotation(const Quaternion& rotation) { transform()->setRotation(rotation); }
// Same effect as setPosition(): the transform moves at once, with no sweep through the space
// between.
void Rigidbody::MovePosition(const Vector3& position) { transform()->setPosition(position); }
void Rigidbody::MoveRotation(const Quaternion& rotation) { transform()->setRotation(rotation); }

// Force and Acceleration act over the coming step, the other two change the velocity at once. For
// mass 2, a value of 10 and a step of 0.02 s, the speed gained is 0.1 for Force, 0.2 for
// Acceleration, 5 for Impulse and 10 for VelocityChange.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!slot_ || isKinematic_) return;
  btRigidBody* b = slot_->body.get();
  const btVector3 f = toBt(force);
  switch (mode) {
    case ForceMode::Force:
      b->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      b->applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      b->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      b->applyCentralImpulse(f * mass_);
      break;
  }
  b->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
  AddForce(transform()->rotation() * localForce, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!slot_ || isKinematic_) return;
  btRigidBody* b = slot_->body.get();
  const btVector3 t = toBt(torque);
  switch (mode) {
    case ForceMode::Force:
      b->applyTorque(t);
      break;
    case ForceMode::Acceleration: {
      // Torque that gives this angular acceleration: world inertia times it.
      const btMatrix3x3& basis = b->getWorldTransform().getBasis();
      const btVector3 inv = b->getInvInertiaDiagLocal();
      btVector3 local = basis.transpose() * t;
      // Inertia is diagonal only in the body's own axes, so the division happens there: an
      // acceleration of 3 with inverse inertia 0.5 needs a torque of 6. An inverse of zero means
      // the axis cannot turn, and it gets no torque instead of a division by zero.
      for (int i = 0; i < 3; ++i) local[i] = inv[i] != 0.0f ? local[i] / inv[i] : 0.0f;
      b->applyTorque(basis * local);
      break;
    }
    case ForceMode::Impulse:
      b->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      // Set directly, so inertia plays no part; the angular factor keeps frozen axes still.
      b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor());
      break;
  }
  b->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPosition, ForceMode mode) {
  if (!slot_ || isKinematic_) return;
  btRigidBody* b = slot_->body.get();
  // Bullet expects the offset from the centre of mass in world axes. A force whose line misses
  // that centre also turns the body.
  const btVector3 rel = toBt(worldPosition) - b->getCenterOfMassPosition();
  const btVector3 f = toBt(force);
  switch (mode) {
    case ForceMode::Force:
      b->applyForce(f, rel);
      break;
    case ForceMode::Acceleration:
      b->applyForce(f * mass_, rel);
      break;
    case ForceMode::Impulse:
      b->applyImpulse(f, rel);
      break;
    case ForceMode::VelocityChange:
      b->applyImpulse(f * mass_, rel);
      break;
  }
  b->activate(true);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
  if (!slot_ || isKinematic_) return;
  const Vector3 centre = fromBt(slot_->body->getCenterOfMassPosition());
  // Lowering the source tilts the push upwards, and the distance used below is measured from this
  // lowered point.
  const Vector3 from = explosionPosition - Vector3{0.0f, upwardsModifier, 0.0f};
  const Vector3 away = centre - from;
  const float distance = away.magnitude();
  float strength = explosionForce;
  if (explosionRadius > 0.0f) {
    if (distance > explosionRadius) return;
    // Fades linearly to zero at the edge: force 100 with radius 10 at distance 4 leaves 60. A
    // radius of zero or less skips this and pushes with full strength at any distance.
    strength *= 1.0f - distance / explosionRadius;
  }
  // A centre of mass right at the source gives no direction, so the push goes straight up and the
  // division by almost zero is avoided.
  const Vector3 dir = distance > 1e-6f ? away / distance : Vector3::up();
  AddForce(dir * strength, mode);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  if (!slot_) return Vector3::zero();
  const btRigidBody* b = slot_->body.get();
  // Linear velocity plus spin crossed with the offset: velocity (1,0,0), spin (0,0,2) and offset
  // (0,1,0) give (-1,0,0).
  return fromBt(b->getVelocityInLocalPoint(toBt(worldPoint) - b->getCenterOfMassPosition()));
}

bool Rigidbody::IsSleeping() const { return slot_ && slot_->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Sleep() {
  if (!slot_ || isKinematic_) return;
  btRigidBody* b = slot_->body.get();
  // Cleared so that the body wakes at rest instead of resuming its old motion.
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  b->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (slot_ && !isKinematic_) slot_->body->activate(true);
}

}  // namespace engine
