/*
 * Start finds the animator and the right-hand target and registers a listener, through which each
 * IK pass reaches OnAnimatorIK. OnDestroy removes that listener, since it captures this component.
 */
#include "game/riding/IKCtrl.h"

#include "engine/core/GameObject.h"

using namespace engine;

void IKCtrl::Start() {
  animator = GetComponent<Animator>();
  if (GameObject* target = GameObject::Find(kRightHandTarget)) rightHandObj = target->transform();
  if (Animator* a = animator.get()) {
    // Kept apart from the public animator field, so removal goes to the animator that was
    // registered with even if that field changes.
    _listening = a;
    _listener = a->AddIKListener([this](Animator&, int layer) { OnAnimatorIK(layer); });
  }
}

void IKCtrl::OnDestroy() {
  if (Animator* a = _listening.get()) a->RemoveIKListener(_listener);
}

void IKCtrl::OnAnimatorIK(int /*layer*/) {
  Animator* a = animator.get();
  if (!a) return;
  // The weights are written even when inactive, so zero replaces an earlier pull.
  const float weight = ikActive ? valorIK : 0.0f;
  for (AvatarIKGoal goal : {AvatarIKGoal::RightHand, AvatarIKGoal::LeftHand}) {
    a->SetIKPositionWeight(goal, weight);
    a->SetIKRotationWeight(goal, weight);
  }
  if (!ikActive) return;
  if (const Transform* right = rightHandObj.get()) {
    a->SetIKPosition(AvatarIKGoal::RightHand, right->position());
    a->SetIKRotation(AvatarIKGoal::RightHand, right->rotation());
  }
  if (const Transform* left = leftHandObj.get()) {
    a->SetIKPosition(AvatarIKGoal::LeftHand, left->position());
    a->SetIKRotation(AvatarIKGoal::LeftHand, left->rotation());
  }
}
