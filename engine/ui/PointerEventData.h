#pragma once
// One pointer (a finger, or the mouse) as the event system reports it to
// handlers. Positions are screen pixels, (0, 0) bottom-left, y up.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

struct PointerEventData {
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  // The finger id of a touch; -1 for the mouse.
  int pointerId = -1;
  InputButton button = InputButton::Left;
  Vector2 position;       // now
  Vector2 delta;          // since the previous frame
  Vector2 pressPosition;  // where the press began
  RaycastResult pointerPressRaycast;    // what was hit at the press
  RaycastResult pointerCurrentRaycast;  // what is under the pointer now

  Ref<GameObject> pointerEnter;    // the object the pointer is over
  Ref<GameObject> pointerPress;    // the object that took the press
  Ref<GameObject> rawPointerPress;  // the object hit at the press
  Ref<GameObject> pointerDrag;     // the object that takes the drag
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  float clickTime = 0.0f;  // unscaled time of the last click

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
