#pragma once
// On a bike template: the controllers its rider's body animator takes on
// this bike (leaning, tucking and the idle states).
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

class CarAnimationController : public engine::Component {
 public:
  std::shared_ptr<engine::AnimatorController> _animatorMale;
  std::shared_ptr<engine::AnimatorController> _animatorFemale;

  const std::shared_ptr<engine::AnimatorController>& AnimatorMale() const { return _animatorMale; }
  const std::shared_ptr<engine::AnimatorController>& AnimatorFemale() const { return _animatorFemale; }
};
