#pragma once
// The in-race controls, the screen "UiJoystick". Each frame of play it
// reduces the touch buttons, the device tilt and the keys or game pad to a
// throttle axis and a steering axis and writes them, with the horn and
// nitro buttons, into the player's bike input. It offers the pause and
// camera buttons and lights the throttle and brake glows.
//
//   Touch: throttle or nitro gives throttle 1, brake then wins with -1; in
//   button mode right steers 1, left then wins with -1.
//   Tilt (tilt mode): the device's sideways acceleration through the chosen
//   curve, smoothed at `_accelerometerFactor` per second.
//   Keys and pad, over both: "Vertical" beyond 0.1, "Horizontal" beyond
//   0.05, Fire1 (left Ctrl) throttles, Fire2 (left Alt) brakes. Space (the
//   pad's A) holds nitro like the nitro button.
//
// Quick matches and friend challenges have no pause: the pause button gives
// way to a picture, and sending the app to the background gives the race up
// with the connection-lost popup (also when the player sent it there).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "game/core/eControls.h"

class CarController;
class Game;

class UiJoystik : public engine::MonoBehaviour {
 public:
  static constexpr int kDefaultCurveIndex = 4;
  static constexpr int kDefaultAccelerometerFactor = 7;

  // ---- authored ----
  engine::Ref<engine::GameObject> Input1;  // layout for tilt steering
  engine::Ref<engine::GameObject> Input2;  // layout for button steering
  engine::Ref<engine::Image> _glowBrake;
  engine::Ref<engine::Image> _glowThrottle;
  engine::Ref<engine::GameObject> _imgPause;
  engine::Ref<engine::GameObject> _imgGear;  // shown in place of pause in quick races
  int _accelerometerFactor = kDefaultAccelerometerFactor;
  engine::AnimationCurve _accelerometerCurve;  // tilt magnitude to steering magnitude
  std::vector<engine::AnimationCurve> _accelerometerCurveList;
  engine::Ref<engine::GameObject> _debugButtons;  // shown with the debug tools only

  float EjeX() const { return _ejeX; }
  float EjeY() const { return _ejeY; }
  eControls InputMode() const { return _inputmode; }
  int CurveIndex() const { return _testcurveIndex; }
  float LastTiltValue() const { return _lastTiltValue; }
  bool QuickRace() const { return _quickrace; }

  // Button handlers: true on press, false on release.
  void pressThrottle(bool held) { _touchAccelerate = held; }
  void pressBrake(bool held) { _touchBrake = held; }
  void pressLeft(bool held) { _touchTurnLeft = held; }
  void pressRight(bool held) { _touchTurnRight = held; }
  void pressNitro(bool held) { _touchNitro = held; }
  // Pauses the race while it plays.
  void pressPause();
  void pressCamera();
  // Debug buttons: the next tilt curve, the next smoothing factor (1..10).
  void TestNextCurve();
  void TestNextFactor();
  // The curve and factor of the remote properties "accelerometer_curve_index"
  // and "accelerometer_factor"; an index outside the list keeps the curve.
  void SetAccelerometerCurveIndex();

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ReadTouch(bool nitroHeld);
  void ReadTilt(float dt);
  void ReadKeys();
  void SetDebugText(const char* object, const char* label, int value) const;

  float _inputDebug = 0.0f;
  eControls _inputmode = eControls::Tilt;
  bool _touchBrake = false;
  bool _touchAccelerate = false;
  bool _touchTurnLeft = false;
  bool _touchTurnRight = false;
  bool _touchHorn = false;
  bool _touchNitro = false;
  engine::Ref<::Game> _game;
  engine::Ref<CarController> _car;
  float _ejeX = 0.0f;
  float _ejeY = 0.0f;
  float _lastTiltValue = 0.0f;
  bool _quickrace = false;
  int _testcurveIndex = -1;
};
