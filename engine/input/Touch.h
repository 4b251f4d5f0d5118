#pragma once
// One finger on the screen as the input state reports it for the current
// frame. Positions are screen pixels, (0, 0) at the bottom-left, y up.
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // movement since the previous frame (zero in Began)
  float deltaTime = 0.0f;  // seconds since the touch last changed
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;  // quick taps at the same place count up
};

}  // namespace engine
