#pragma once
// Scripted input: tests, the headless runner and the window feed events here.
// Everything injected is applied at the start of the next frame of the
// current world (see InputState).
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class InputInjector {
 public:
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  // A press released one frame later.
  static void KeyPress(KeyCode key);

  static void TouchBegin(int fingerId, Vector2 position);
  static void TouchMove(int fingerId, Vector2 position);
  static void TouchEnd(int fingerId, Vector2 position);
  static void TouchCancel(int fingerId, Vector2 position);

  static void MouseMove(Vector2 position);
  static void MouseDown(int button = 0);
  static void MouseUp(int button = 0);

  // A gamepad's axis value, clamped to [-1, 1]; it stays until set again.
  static void SetAxis(const std::string& name, float value);
  static void SetAcceleration(Vector3 acceleration);
  // Characters typed (UTF-8), read by focused input fields.
  static void TypeText(const std::string& text);
};

}  // namespace engine
