#pragma once
// The debug panel of the race's controls screen "UiJoystick": four arrow
// marks that light with the controls' axes, and buttons that step the
// weather, win the race at once and switch the player's mirrors. It runs
// only while the debug tools are on; otherwise it stays hidden and off.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UiJoystik;

class UiTestIngame : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::GameObject> _testL;
  engine::Ref<engine::GameObject> _testR;
  engine::Ref<engine::GameObject> _testU;
  engine::Ref<engine::GameObject> _testD;
  engine::Ref<engine::GameObject> _uiTest;  // the panel

  // Toggled by its button; nothing reads it.
  bool automaticCarMove = true;

  // ---- bound to the panel's buttons ----
  void ChangeWeather();
  void ChangeShader() {}
  void IAcarInactive() { automaticCarMove = !automaticCarMove; }
  // Puts the player's bike on the finish (the active checkpoint's line).
  void WinRace();
  void DeactivateMirror();

  void Start() override;
  void Update() override;

 private:
  engine::Ref<UiJoystik> _joystick;
  std::vector<engine::Ref<engine::GameObject>> _mirrors;
  bool _mirrorsFound = false;
};
