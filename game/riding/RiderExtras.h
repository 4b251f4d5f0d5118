#pragma once
// Components that rider templates may carry and that do nothing: a sound
// holder and an animation holder.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SoundController : public engine::Component {};

class Animations : public engine::Component {
 public:
  engine::Ref<engine::Animator> _animador;
};
