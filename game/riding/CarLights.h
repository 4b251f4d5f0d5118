#pragma once
// A bike's lamps and dashboard glow. In a race the lens flares are hidden
// and the lamps follow the race's night flag; in the garage the flares show
// and the lamps stay off. The road's tunnels switch them too (the light
// probe fix of the bike).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Light.h"

class CarController;
struct Inputer;

class CarLights : public engine::MonoBehaviour {
 public:
  // Name of the dashboard materials' glow strength.
  static constexpr const char* kEmissionStrength = "_EmissionStrength";

  // ---- authored ----
  std::vector<engine::Ref<engine::Light>> rearLights;
  std::vector<engine::Ref<engine::Light>> frontLights;
  std::vector<engine::Ref<engine::GameObject>> _flares;
  // Objects whose renderer's material glows with the lamps.
  std::vector<engine::Ref<engine::GameObject>> _dashboardLights;
  float _dashboardLightsIntensity = 1.0f;

  // Glow strength now: _dashboardLightsIntensity with the lamps on, else 0.
  float DashboardLightsIntensity = 1.0f;

  void SwitchLightState(bool on);
  void ColorRearLights() {}

  void Start() override;

 private:
  engine::Routine iInit();

  engine::Ref<CarController> _carController;
  Inputer* inputer = nullptr;
};
