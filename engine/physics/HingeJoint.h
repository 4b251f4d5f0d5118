#pragma once
// A hinge: the bodies turn about `axis` through `anchor` only; with
// useLimits the angle stays within limits (degrees, 0 where the joint was
// made).
#include "engine/physics/Joint.h"

namespace engine {

struct JointLimits {
  float min = 0.0f;
  float max = 0.0f;
};

class HingeJoint : public Joint {
 public:
  bool useLimits() const { return useLimits_; }
  void setUseLimits(bool use);
  JointLimits limits() const { return limits_; }
  void setLimits(const JointLimits& limits);
  // Current angle in degrees, 0 while the joint is not in the world.
  float angle() const;

 protected:
  btTypedConstraint* makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                    const btTransform& frameB) const override;

 private:
  bool useLimits_ = false;
  JointLimits limits_;
};

}  // namespace engine
