/*
 * Switches a rider's limb bodies, colliders and joints between animation and physics. The parts
 * are gathered once, and SetChildRigidBodiesKinimatic then drives them all from a single flag.
 * That flag also ends the coroutine that watches for the rider sinking below the road.
 */
#include "game/riding/AnimatorToRagdoll.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {
// Does nothing if either bone is not set, so a rig may lack some of them.
void Reparent(const Ref<GameObject>& child, const Ref<GameObject>& parent) {
  if (child && parent) child->transform()->SetParent(parent->transform(), true);
}
}  // namespace

// Runs once, from Start or from the first switch, whichever comes first. Parts added to the rig
// later are not picked up.
void AnimatorToRagdoll::collect() {
  if (_collected) return;
  _collected = true;
  childRigidBodies.clear();
  childColliders.clear();
  for (Rigidbody* body : GetComponentsInChildren<Rigidbody>(true)) childRigidBodies.emplace_back(body);
  for (Collider* collider : GetComponentsInChildren<Collider>(true)) childColliders.emplace_back(collider);
  for (Joint* joint : GetComponentsInChildren<Joint>(true)) _joints.emplace_back(joint);
}

void AnimatorToRagdoll::Start() {
  collect();
  // A rider shown only at its crash may start after it went to physics.
  if (_isKinematic) SetChildRigidBodiesKinimatic(true);
}

void AnimatorToRagdoll::SetChildRigidBodiesKinimatic(bool isKinematic) {
  collect();
  // Set before the watchdog starts, because its loop runs only while this is false.
  _isKinematic = isKinematic;
  if (!isKinematic) {
    // Parents change before the bodies are released below. Switching back to kinematic does not
    // undo these parent changes.
    transform()->SetParent(nullptr, true);
    Reparent(_wristLeft, _forearmLeft);
    Reparent(_wristRight, _forearmRight);
    Reparent(_ankleLeft, _shinLeft);
    Reparent(_ankleRight, _shinRight);
    // Stops an earlier watchdog, so repeated switches to physics leave one running.
    StopCoroutine(_watchdog);
    _watchdog = StartCoroutine(UnderRoadWatchdog());
  }
  for (const Ref<Rigidbody>& body : childRigidBodies)
    if (Rigidbody* b = body.get()) b->setIsKinematic(isKinematic);
  for (const Ref<Collider>& collider : childColliders) {
    Collider* c = collider.get();
    if (!c) continue;
    c->setEnabled(!isKinematic);
    c->gameObject()->SetActive(!isKinematic);
  }
  for (const Ref<Joint>& joint : _joints)
    if (Joint* j = joint.get()) j->setEnabled(!isKinematic);
}

void AnimatorToRagdoll::FuerzaALaEspina(const Vector3& velocity) {
  Rigidbody* body = _waist ? _waist->GetComponent<Rigidbody>() : nullptr;
  if (!body) return;
  // Replaces the body's velocity. The extra push follows fixed axes, not the bike's heading: (0,
  // 0, 10) becomes (0, 20, 60).
  body->setVelocity(velocity + Vector3::up() * 20.0f + Vector3::forward() * 50.0f);
  body->AddTorque(Vector3::left() * 100.0f);
  body->AddForce((Vector3::up() + Vector3::forward()) * 1000.0f);
}

// Leaves the objects' active state alone, and does nothing before the parts are collected.
void AnimatorToRagdoll::SetChildCollider(bool enabled) {
  for (const Ref<Collider>& collider : childColliders)
    if (Collider* c = collider.get()) c->setEnabled(enabled);
}

// A body on a deactivated object is not counted.
int AnimatorToRagdoll::DynamicBodies() const {
  int n = 0;
  for (const Ref<Rigidbody>& body : childRigidBodies)
    if (const Rigidbody* b = body.get(); b && !b->isKinematic() && b->isActiveAndEnabled()) ++n;
  return n;
}

Routine AnimatorToRagdoll::UnderRoadWatchdog() {
  co_await WaitForSeconds(kWatchdogDelay);
  // Checks fall at about 2.0, 2.2 and 2.4 seconds and go on until the rider returns to animation.
  while (!_isKinematic) {
    // Freezes only the body on this object. _isKinematic stays false, so the limbs remain
    // simulated and the loop continues.
    if (transform()->position().y < 0.0f)
      if (Rigidbody* own = GetComponent<Rigidbody>()) own->setIsKinematic(true);
    co_await WaitForSeconds(kWatchdogPeriod);
  }
}
