#pragma once
// One posture of the first-person arms: the arm controllers that replace
// the arms' own for riders of each sex on bikes of one model.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "game/core/eBike.h"

class ArmAnimation : public engine::Component {
 public:
  std::shared_ptr<engine::AnimatorController> _animatorMale;
  std::shared_ptr<engine::AnimatorController> _animatorFemale;
  eBike _bikeTypeAnimator = eBike::Vespa;

  const std::shared_ptr<engine::AnimatorController>& AnimatorMale() const { return _animatorMale; }
  const std::shared_ptr<engine::AnimatorController>& AnimatorFemale() const { return _animatorFemale; }
  eBike BikeTypeAnimator() const { return _bikeTypeAnimator; }
};
