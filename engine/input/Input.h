#pragma once
// The input facade game code reads: keys, touches, mouse, axes and the
// accelerometer of the current frame (see InputState for when events land).
// Screen positions are pixels, (0, 0) at the bottom-left, y up.
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);  // went down this frame
  static bool GetKeyUp(KeyCode key);    // went up this frame
  static bool anyKey();
  static bool anyKeyDown();

  static int touchCount();
  // Touch `index` of this frame; an index out of range logs and answers a
  // default touch.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool multiTouchEnabled();
  static void setMultiTouchEnabled(bool enabled);
  // While on (the default) the first finger also drives the mouse: button 0
  // and the mouse position follow it.
  static bool simulateMouseWithTouches();
  static void setSimulateMouseWithTouches(bool enabled);

  static Vector3 mousePosition();  // z is 0
  // Buttons: 0 left, 1 right, 2 middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // "Horizontal", "Vertical" (smoothed), "Mouse X", "Mouse Y", and any axis
  // set through InputInjector::SetAxis.
  static float GetAxis(const std::string& name);
  static float GetAxisRaw(const std::string& name);

  // Accelerometer in units of g; zero until one is reported.
  static Vector3 acceleration();

  // Characters typed this frame ('\b' backspace, '\n' return).
  static const std::string& inputString();
};

}  // namespace engine
