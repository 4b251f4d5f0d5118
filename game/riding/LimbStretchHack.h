#pragma once
// Pins a bone to its rest offset: after each pass of the animator above it,
// the bone's local position goes back to what it was when first enabled,
// so neither poses nor IK ever stretch the limb.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class LimbStretchHack : public engine::MonoBehaviour {
 public:
  engine::Vector3 startPosition;

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Animator> _animator;
  int _listener = 0;
};
