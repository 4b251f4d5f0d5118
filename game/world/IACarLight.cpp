/*
 * Turns the car's per-frame light requests into lamps switched on or off, with hazard lights
 * taking precedence over a turn signal and one shared blink phase driving both. InitLights sets
 * the day or night look and restarts the blink timer, but leaves the phase and the requests alone.
 */
#include "game/world/IACarLight.h"

#include "engine/core/Time.h"
#include "game/world/TrafficRace.h"

using namespace engine;

namespace {

constexpr float kBlinkSeconds = 0.25f;

void Show(const Ref<GameObject>& lamp, bool on) {
  if (GameObject* go = lamp.get()) go->SetActive(on);
}

void SetBrightness(const std::vector<Ref<LensFlare>>& flares, float brightness) {
  for (const Ref<LensFlare>& ref : flares)
    if (LensFlare* flare = ref.get()) flare->setBrightness(brightness);
}

}  // namespace

void IACarLight::InitLights() {
  _nightMode = TrafficRace::NightMode();
  Show(Halo, _nightMode);
  _Timer = 0.0f;
  SetBrightness(FrontFlares, _nightMode ? frontFlareNightIntensity : frontFlareDayIntensity);
  SetBrightness(BackFlares, _nightMode ? backFlareNightIntensity : backFlareDayIntensity);
}

void IACarLight::BlinkTurnLigths() {
  _Timer += Time::deltaTime();
  if (_Timer > kBlinkSeconds) {
    // The overshoot is dropped: with 0.1 s frames the phase flips on the third, at 0.3 s.
    _Timer = 0.0f;
    _blinkTurn = !_blinkTurn;
  }
}

void IACarLight::UpdateLights(bool left) {
  if (_EmergencyEnabled || _TurnEnabled) BlinkTurnLigths();
  // With either signal missing, a hazard request falls through to the turn request, if there is
  // one.
  if (_EmergencyEnabled && TurnLeft.get() && TurnRight.get()) {
    Show(TurnLeft, _blinkTurn);
    Show(TurnRight, _blinkTurn);
  } else if (_TurnEnabled) {
    Show(TurnLeft, left && _blinkTurn);
    Show(TurnRight, !left && _blinkTurn);
  } else {
    Show(TurnLeft, false);
    Show(TurnRight, false);
  }
  Show(Brake, _BrakeEnabled);
  _TurnEnabled = false;
  _BrakeEnabled = false;
  _EmergencyEnabled = false;
}
