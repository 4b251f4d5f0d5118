#pragma once
// A body moved by the physics world. The colliders on its object and on its
// children (down to the next body) form its shape.
//
// Each physics step:
//   - a transform moved by code since the last step moves the body there
//     (a dynamic body is placed there keeping its velocity; a kinematic one
//     moves there as kinematic motion, so dynamic bodies in its way are
//     pushed and notified);
//   - the body is integrated (gravity, forces, contacts, joints);
//   - a dynamic body writes its pose back to its transform.
// Velocities are read from and written to the simulation at once.
//
// Frozen axes (constraints) are world axes. A frozen position axis keeps its
// coordinate through every step; with all three rotations frozen the
// attitude is kept exactly. Velocity set along a frozen axis is dropped.
//
// drag and angularDrag damp each step as v /= 1 + drag * dt.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodySlot;
class PhysicsScene;
}  // namespace detail

enum class ForceMode {
  Force,           // newtons, applied over the step
  Acceleration,    // m/s², applied over the step whatever the mass
  Impulse,         // N·s, at once
  VelocityChange,  // m/s, at once whatever the mass
};

enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return static_cast<RigidbodyConstraints>(~static_cast<uint32_t>(a) & static_cast<uint32_t>(RigidbodyConstraints::FreezeAll));
}
// True when every flag of `flags` is set in `c`.
constexpr bool HasConstraint(RigidbodyConstraints c, RigidbodyConstraints flags) {
  return (static_cast<uint32_t>(c) & static_cast<uint32_t>(flags)) == static_cast<uint32_t>(flags);
}

class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);  // authored settings only
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float mass);  // at least 1e-7

  // Velocity of the centre of mass.
  Vector3 velocity() const;
  void setVelocity(const Vector3& v);
  // Radians per second about world axes.
  Vector3 angularVelocity() const;
  void setAngularVelocity(const Vector3& w);
  // Angular speed is clamped to this at the start of each step (default 7).
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float radiansPerSecond);

  // In the object's local frame (rotated with it, not scaled). Until set, it
  // is the volume-weighted centre of the body's solid colliders.
  Vector3 centerOfMass() const;
  void setCenterOfMass(const Vector3& local);
  Vector3 worldCenterOfMass() const;

  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  RigidbodyConstraints constraints() const { return constraints_; }
  void setConstraints(RigidbodyConstraints constraints);

  // Pose of the body's object (its transform origin, not the centre of
  // mass). Setting them moves the transform, and the body follows at the
  // next step.
  Vector3 position() const;
  void setPosition(const Vector3& position);
  Quaternion rotation() const;
  void setRotation(const Quaternion& rotation);
  // Moves the body to the pose during the next step: a kinematic body sweeps
  // there (pushing what is in the way), a dynamic body is placed there.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  // Forces act at the centre of mass; they are dropped while the body is
  // kinematic or not in a running world.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPosition, ForceMode mode = ForceMode::Force);
  // A push away from `explosionPosition` moved down by `upwardsModifier`
  // (so a positive modifier lifts the body): its strength falls linearly from
  // `explosionForce` at that point to 0 at `explosionRadius` and is 0 beyond;
  // a radius of 0 or less applies the full force at any distance. Acts on
  // the centre of mass, along the line from the point to it (straight up
  // when they coincide).
  void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  // Velocity of the body at a world point.
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::PhysicsScene;
  void changed(bool rebuild);

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool customCenterOfMass_ = false;
  Vector3 centerOfMass_;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

  PhysicsWorld* world_ = nullptr;
  detail::BodySlot* slot_ = nullptr;
};

}  // namespace engine
