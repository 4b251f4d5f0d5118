#pragma once
// A ball joint with limits, for ragdoll limbs: the twist about `axis` stays
// within lowTwistLimit..highTwistLimit and the swing of the axis within
// swing1Limit (about swingAxis) and swing2Limit (about the third axis), all
// in degrees from the pose where the joint was made.
#include "engine/physics/Joint.h"

namespace engine {

class CharacterJoint : public Joint {
 public:
  Vector3 swingAxis() const { return swingAxis_; }
  void setSwingAxis(const Vector3& axis);
  float lowTwistLimit() const { return lowTwistLimit_; }
  void setLowTwistLimit(float degrees);
  float highTwistLimit() const { return highTwistLimit_; }
  void setHighTwistLimit(float degrees);
  float swing1Limit() const { return swing1Limit_; }
  void setSwing1Limit(float degrees);
  float swing2Limit() const { return swing2Limit_; }
  void setSwing2Limit(float degrees);

 protected:
  btTypedConstraint* makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                    const btTransform& frameB) const override;
  Vector3 secondaryAxis() const override { return swingAxis_; }

 private:
  Vector3 swingAxis_ = Vector3::up();
  float lowTwistLimit_ = -20.0f;
  float highTwistLimit_ = 70.0f;
  float swing1Limit_ = 40.0f;
  float swing2Limit_ = 40.0f;
};

}  // namespace engine
