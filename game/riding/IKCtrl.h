#pragma once
// Puts the rider's hands on their targets in each inverse-kinematics pass
// of the animator beside it: the right hand on the scene's "posManoDer",
// the left on leftHandObj, both with weight valorIK while ikActive.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class IKCtrl : public engine::MonoBehaviour {
 public:
  static constexpr const char* kRightHandTarget = "posManoDer";

  engine::Ref<engine::Animator> animator;
  bool ikActive = true;
  engine::Ref<engine::Transform> rightHandObj;
  engine::Ref<engine::Transform> leftHandObj;
  float valorIK = 1.0f;

  // The animator's inverse-kinematics pass.
  void OnAnimatorIK(int layer);

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Animator> _listening;
  int _listener = 0;
};
