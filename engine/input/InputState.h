#pragma once
// The per-world input state behind the Input facade. Events are queued by
// InputInjector (tests, the headless runner, the window) at any time and are
// applied together at the start of the next frame, in the Input hook phase:
//   - key and mouse-button down/up flags hold for exactly that frame;
//   - touches advance Began -> Stationary/Moved -> Ended, and an ended or
//     cancelled touch is gone the frame after;
//   - a press and its release queued for the same frame are split over two
//     frames (the release, and everything after it on the same key, finger or
//     button, waits one frame), so a quick tap is always seen as down and held.
// Axes "Horizontal" and "Vertical" follow the arrow keys and WASD, smoothed
// towards the pressed direction at 3 units/s (and back to 0 at 3 units/s,
// jumping to 0 on reversal); a value set from a gamepad wins when larger.
// "Mouse X" and "Mouse Y" are the pointer's movement this frame times 0.1.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class World;

struct InputEvent {
  enum class Kind {
    KeyDown,
    KeyUp,
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchCancel,
    MouseMove,
    MouseDown,
    MouseUp,
    SetAxis,
    SetAcceleration,
    Text,
  };
  Kind kind = Kind::KeyDown;
  KeyCode key = KeyCode::None;
  int id = 0;  // finger id or mouse button
  Vector2 position;
  Vector3 vector;  // acceleration
  float value = 0.0f;
  std::string text;  // axis name or typed text
};

class InputState {
 public:
  static constexpr int kMouseButtons = 3;
  static constexpr float kAxisSensitivity = 3.0f;
  static constexpr float kAxisGravity = 3.0f;
  static constexpr float kMouseAxisScale = 0.1f;
  // Taps closer than this in time and distance count as one multi-tap.
  static constexpr double kMultiTapSeconds = 0.5;
  static constexpr float kMultiTapPixels = 50.0f;

  // Registers the frame hook on the current world.
  InputState();
  ~InputState();
  InputState(const InputState&) = delete;
  InputState& operator=(const InputState&) = delete;

  void Enqueue(InputEvent event);
  // Applies the queued events; run by the Input hook each frame.
  void BeginFrame(float unscaledDeltaTime);

  bool key(KeyCode k) const { return held_[index(k)]; }
  bool keyDown(KeyCode k) const { return down_[index(k)]; }
  bool keyUp(KeyCode k) const { return up_[index(k)]; }
  bool anyKey() const;
  bool anyKeyDown() const;

  const std::vector<Touch>& touches() const { return touches_; }

  Vector2 mousePosition() const { return mousePosition_; }
  Vector2 mouseDelta() const { return mouseDelta_; }
  bool mouseButton(int b) const { return validButton(b) && mouseHeld_[b]; }
  bool mouseButtonDown(int b) const { return validButton(b) && mouseDown_[b]; }
  bool mouseButtonUp(int b) const { return validButton(b) && mouseUp_[b]; }
  // True while the mouse state is a copy of the first finger (so pointer
  // handling does not count the same press twice).
  bool mouseSimulatedFromTouch() const { return mouseFromTouch_; }

  // Unknown names log one error and answer 0.
  float axis(const std::string& name) const;
  float axisRaw(const std::string& name) const;

  Vector3 acceleration() const { return acceleration_; }
  // Characters typed this frame; '\b' for backspace and '\n' for return.
  const std::string& inputString() const { return inputString_; }

  bool multiTouchEnabled = true;
  bool simulateMouseWithTouches = true;

 private:
  struct AxisState {
    float smoothed = 0.0f;  // keyboard part, smoothed
    float raw = 0.0f;       // keyboard part, -1/0/1
    float external = 0.0f;  // set from a gamepad
  };
  static int index(KeyCode k) {
    int i = static_cast<int>(k);
    return (i >= 0 && i < kKeyCodeCount) ? i : 0;
  }
  static bool validButton(int b) { return b >= 0 && b < kMouseButtons; }
  // Applies one event; answers false when it has to wait for the next frame.
  bool apply(const InputEvent& e, double now);
  void updateAxes(float dt);
  void setMouseButton(int b, bool pressed);
  Touch* findTouch(int fingerId);

  World* world_ = nullptr;
  int hookId_ = 0;
  std::vector<InputEvent> pending_;

  std::array<bool, kKeyCodeCount> held_{};
  std::array<bool, kKeyCodeCount> down_{};
  std::array<bool, kKeyCodeCount> up_{};
  std::array<bool, kKeyCodeCount> toggled_{};  // changed in this frame's batch

  std::vector<Touch> touches_;
  std::vector<int> touchToggled_;  // fingers that began or ended this frame
  std::vector<int> ignoredFingers_;  // extra fingers while multi-touch is off
  std::vector<double> touchChanged_;  // time each touch last changed, by slot
  int primaryFinger_ = -1;  // the finger that drives the simulated mouse
  double lastTapTime_ = -1.0;
  Vector2 lastTapPosition_;
  int lastTapCount_ = 0;

  Vector2 mousePosition_;
  Vector2 mouseDelta_;
  std::array<bool, kMouseButtons> mouseHeld_{};
  std::array<bool, kMouseButtons> mouseDown_{};
  std::array<bool, kMouseButtons> mouseUp_{};
  std::array<bool, kMouseButtons> mouseToggled_{};
  bool mouseFromTouch_ = false;

  std::unordered_map<std::string, AxisState> axes_;
  Vector3 acceleration_;
  std::string inputString_;
};

}  // namespace engine
