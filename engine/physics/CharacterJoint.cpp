#include "engine/physics/CharacterJoint.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/PhysicsScene.h"

namespace engine {

void CharacterJoint::setSwingAxis(const Vector3& axis) {
  swingAxis_ = axis;
  settingsChanged();
}

void CharacterJoint::setLowTwistLimit(float degrees) {
  lowTwistLimit_ = degrees;
  settingsChanged();
}

void CharacterJoint::setHighTwistLimit(float degrees) {
  highTwistLimit_ = degrees;
  settingsChanged();
}

void CharacterJoint::setSwing1Limit(float degrees) {
  swing1Limit_ = degrees;
  settingsChanged();
}

void CharacterJoint::setSwing2Limit(float degrees) {
  swing2Limit_ = degrees;
  settingsChanged();
}

btTypedConstraint* CharacterJoint::makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                  const btTransform& frameB) const {
  // Bullet's cone twist takes one symmetric twist span about the frame's x
  // axis: turning frame A back by the middle of low..high centres that span
  // on the authored range (a positive twist turns this body positively
  // about the axis).
  const float low = std::min(lowTwistLimit_, highTwistLimit_);
  const float high = std::max(lowTwistLimit_, highTwistLimit_);
  const float middle = 0.5f * (low + high) * Mathf::Deg2Rad;
  const float span = 0.5f * (high - low) * Mathf::Deg2Rad;
  btTransform centred = frameA;
  centred.setBasis(frameA.getBasis() * btMatrix3x3(btQuaternion(btVector3(1, 0, 0), -middle)));
  auto* cone = new btConeTwistConstraint(a, b, centred, frameB);
  // Bullet's first swing span turns about the frame's z axis (our third
  // axis), its second about y (our swing axis).
  cone->setLimit(std::fabs(swing2Limit_) * Mathf::Deg2Rad, std::fabs(swing1Limit_) * Mathf::Deg2Rad, span);
  return cone;
}

}  // namespace engine
