#pragma once
// The lamps of a traffic car: turn signals, brake light, the night halo and
// the front and back lens flares. The car asks for turn, brake or hazard
// lights anew each frame; UpdateLights shows them and clears the requests.
// Turn and hazard lights blink with a 0.25 s phase.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/LensFlare.h"

struct IACarLight {
  // ---- authored (any lamp may be missing) ----
  engine::Ref<engine::GameObject> TurnLeft;
  engine::Ref<engine::GameObject> TurnRight;
  engine::Ref<engine::GameObject> Brake;
  engine::Ref<engine::GameObject> Halo;
  std::vector<engine::Ref<engine::LensFlare>> FrontFlares;
  float frontFlareDayIntensity = 0.0f;
  float frontFlareNightIntensity = 1.0f;
  std::vector<engine::Ref<engine::LensFlare>> BackFlares;
  float backFlareDayIntensity = 0.0f;
  float backFlareNightIntensity = 0.6f;

  bool BlinkTurn() const { return _blinkTurn; }
  void setBlinkTurn(bool on) { _blinkTurn = on; }
  bool TurnEnabled() const { return _TurnEnabled; }
  void setTurnEnabled(bool on) { _TurnEnabled = on; }
  bool BrakeEnabled() const { return _BrakeEnabled; }
  void setBrakeEnabled(bool on) { _BrakeEnabled = on; }
  bool EmergencyEnabled() const { return _EmergencyEnabled; }
  void setEmergencyEnabled(bool on) { _EmergencyEnabled = on; }
  float Timer() const { return _Timer; }
  void setTimer(float seconds) { _Timer = seconds; }
  bool NightMode() const { return _nightMode; }

  // Day or night look from the race's night flag: the halo at night only,
  // the flares at the day or night intensity.
  void InitLights();
  // Shows this frame's requests; `left` says the car is moving left, so a
  // turn request blinks the left signal.
  void UpdateLights(bool left);
  // The blink timer on its own.
  void BlinkTurnLigths();

 private:
  bool _blinkTurn = false;
  bool _TurnEnabled = false;
  bool _BrakeEnabled = false;
  bool _EmergencyEnabled = false;
  float _Timer = 0.0f;
  bool _nightMode = false;
};
