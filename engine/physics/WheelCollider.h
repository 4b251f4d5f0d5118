#pragma once
// A wheel under a body: it has no shape of its own (rays and other colliders
// never meet it) and drives its body through a small model of our own, run
// each physics step before the body is integrated:
//
//   Ground. A ray from the wheel centre (TransformPoint(center)) along the
//   object's down axis, of length (suspensionDistance + radius) x the
//   object's scale y, finds the ground. Triggers, the wheel's own body and
//   layers the wheel's layer does not collide with are not ground.
//   Suspension. A spring-damper along the object's up axis, at the wheel
//   centre: force = spring x (c - suspensionDistance x targetPosition)
//   + damper x (rate of c, from the body's velocity at the wheel centre),
//   never pulling. c is how far the suspension is compressed: 0 fully
//   extended, suspensionDistance fully compressed, more when the ground
//   comes closer than the radius.
//   Drive. While grounded, a force of motorTorque / radius along the body's
//   forward projected onto the ground plane, applied at the contact point.
//   It is capped at forwardGrip x (body mass x gravity / wheels of the body
//   touching ground this step): the wheel's share of the body's weight.
//   Negative torque pushes backwards under the same cap.
//   Nothing else: at zero torque the wheel adds no forward or backward
//   force (no rolling resistance, no sideways grip). brakeTorque and
//   steerAngle are stored for the game but do not act.
//
// rpm follows the ground: the body's speed at the contact along the drive
// direction over the wheel's circumference; in the air it keeps its last
// value.
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class Rigidbody;

struct JointSpring {
  float spring = 35000.0f;       // N per metre of compression
  float damper = 4500.0f;        // N per m/s of compression
  float targetPosition = 0.5f;   // 0 fully extended .. 1 fully compressed
};

struct WheelHit {
  Vector3 point;          // contact with the ground
  Vector3 normal;         // ground normal at the point
  Vector3 forwardDir;     // drive direction on the ground plane
  Vector3 sidewaysDir;    // across it (to the right)
  float force = 0.0f;     // suspension force this step, N
  float forwardSlip = 0.0f;
  float sidewaysSlip = 0.0f;
  Collider* collider = nullptr;  // the ground
};

class PhysicsWorld;
namespace detail {
struct WheelSlot;
class PhysicsScene;
}  // namespace detail

class WheelCollider : public Collider {
 public:
  WheelCollider() = default;
  WheelCollider(const WheelCollider& other);  // authored settings only
  ~WheelCollider() override;

  Vector3 center() const { return center_; }
  void setCenter(const Vector3& center) { center_ = center; }
  float radius() const { return radius_; }
  void setRadius(float radius) { radius_ = radius > 0.0f ? radius : 0.0f; }
  float suspensionDistance() const { return suspensionDistance_; }
  void setSuspensionDistance(float d) { suspensionDistance_ = d > 0.0f ? d : 0.0f; }
  JointSpring suspensionSpring() const { return suspensionSpring_; }
  void setSuspensionSpring(const JointSpring& s) { suspensionSpring_ = s; }
  float forwardGrip() const { return forwardGrip_; }
  void setForwardGrip(float grip) { forwardGrip_ = grip > 0.0f ? grip : 0.0f; }

  float motorTorque() const { return motorTorque_; }
  void setMotorTorque(float torque) { motorTorque_ = torque; }
  float brakeTorque() const { return brakeTorque_; }
  void setBrakeTorque(float torque) { brakeTorque_ = torque; }
  float steerAngle() const { return steerAngle_; }
  void setSteerAngle(float degrees) { steerAngle_ = degrees; }

  // Results of the last step.
  bool isGrounded() const { return grounded_; }
  // Fills `hit` and answers true while grounded; false (hit untouched)
  // otherwise.
  bool GetGroundHit(WheelHit& hit) const;
  float rpm() const { return rpm_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  ColliderGeometry geometry() const override;

 private:
  friend class detail::PhysicsScene;
  Vector3 center_;
  float radius_ = 0.5f;
  float suspensionDistance_ = 0.3f;
  JointSpring suspensionSpring_;
  float forwardGrip_ = 1.0f;
  float motorTorque_ = 0.0f;
  float brakeTorque_ = 0.0f;
  float steerAngle_ = 0.0f;

  bool grounded_ = false;
  WheelHit hit_;
  float rpm_ = 0.0f;
  PhysicsWorld* wheelWorld_ = nullptr;
};

}  // namespace engine
