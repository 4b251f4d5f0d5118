/*
 * Eases a layer towards its tilt-shifted start position.
 */
#include "game/ui/ParallaxBackground.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

using namespace engine;

void ParallaxBackground::Start() { _initialPosition = transform()->position(); }

void ParallaxBackground::Update() {
  const float a = Input::acceleration().x;
  const float shift = (_inverted ? a : -a) * _deltaGrade;
  const Vector3 goal{_initialPosition.x + shift, _initialPosition.y, 0.0f};
  const Vector3 at = transform()->position();
  // Covers 2 * deltaTime of the remaining way: 4% in a 0.02 s frame. The clamp keeps frames longer
  // than 0.5 s from overshooting.
  transform()->setPosition(at + (goal - at) * Mathf::Clamp01(2.0f * Time::deltaTime()));
}
