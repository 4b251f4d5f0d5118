/*
 * Keeps the hinge's limits and builds the Bullet constraint from them. The setters store their
 * value before settingsChanged(), which reaches the scene only while the joint has a slot;
 * makeConstraint() reads the stored values, so limits set on a disabled joint are kept.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/detail/PhysicsScene.h"

namespace engine {

void HingeJoint::setUseLimits(bool use) {
  useLimits_ = use;
  settingsChanged();
}

void HingeJoint::setLimits(const JointLimits& limits) {
  limits_ = limits;
  settingsChanged();
}

// The cast holds because makeConstraint() below creates a btHingeConstraint.
float HingeJoint::angle() const {
  auto* hinge = static_cast<btHingeConstraint*>(constraint());
  return hinge ? hinge->getHingeAngle() * Mathf::Rad2Deg : 0.0f;
}

btTypedConstraint* HingeJoint::makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                              const btTransform& frameB) const {
  // Bullet turns a hinge about the z axis of its frames: the joint axis
  // becomes z, the secondary axis x.
  auto hingeFrame = [](const btTransform& f) {
    const btVector3 axis = f.getBasis().getColumn(0);
    const btVector3 second = f.getBasis().getColumn(1);
    // The cross product keeps the frame right-handed: axis (1,0,0) and second (0,1,0) give third
    // (0,0,1), and the columns become second, third, axis.
    const btVector3 third = axis.cross(second);
    const btMatrix3x3 basis(second.x(), third.x(), axis.x(), second.y(), third.y(), axis.y(), second.z(), third.z(),
                            axis.z());
    return btTransform(basis, f.getOrigin());
  };
  auto* hinge = new btHingeConstraint(a, b, hingeFrame(frameA), hingeFrame(frameB));
  if (useLimits_) hinge->setLimit(limits_.min * Mathf::Deg2Rad, limits_.max * Mathf::Deg2Rad);
  return hinge;
}

}  // namespace engine
