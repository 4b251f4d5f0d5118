#pragma once
// Base of the joints that tie a body (the Rigidbody on the joint's own
// object) to `connectedBody`, or to a fixed point of the world when that is
// null. `anchor` and `axis` are in the joint object's local frame; the
// connected side takes the same world point and axis as they are when the
// joint is made (it is made again whenever either body is rebuilt).
//
// The two bodies do not collide with each other unless enableCollision is
// set. A joint whose constraint needs more than breakForce (as an impulse
// over one step) breaks: it stops acting for good and broken() answers true.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

class btTypedConstraint;
class btRigidBody;
class btTransform;

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct JointSlot;
class PhysicsScene;
}  // namespace detail

class Joint : public Component {
 public:
  Joint() = default;
  Joint(const Joint& other);  // authored settings only
  ~Joint() override;

  Rigidbody* connectedBody() const { return connectedBody_.get(); }
  void setConnectedBody(Rigidbody* body);
  Vector3 anchor() const { return anchor_; }
  void setAnchor(const Vector3& anchor);
  Vector3 axis() const { return axis_; }
  void setAxis(const Vector3& axis);
  float breakForce() const { return breakForce_; }
  void setBreakForce(float force);
  bool enableCollision() const { return enableCollision_; }
  void setEnableCollision(bool enable);
  bool broken() const { return broken_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Makes the Bullet constraint between the two bodies. Each frame is in
  // its body's own frame (centre of mass, orientation of its object); its x
  // axis is the joint axis and its y axis the secondary axis. `b` is the
  // world's fixed body when there is no connected body.
  virtual btTypedConstraint* makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                            const btTransform& frameB) const = 0;
  // The joint's second axis in local space (perpendicular to axis).
  virtual Vector3 secondaryAxis() const { return Vector3::up(); }
  void settingsChanged();
  // The constraint in the world, or null.
  btTypedConstraint* constraint() const;

 private:
  friend class detail::PhysicsScene;
  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_;
  Vector3 axis_ = Vector3::right();
  float breakForce_ = Mathf::Infinity;
  bool enableCollision_ = false;
  bool broken_ = false;
  PhysicsWorld* world_ = nullptr;
  detail::JointSlot* slot_ = nullptr;
};

}  // namespace engine
