/*
 * Sets the bike's lights once, a frame after Start(): flares show only outside a race, while lamps
 * and dashboard glow come on only in a race at night.
 */
#include "game/riding/CarLights.h"

#include "engine/render/Renderer.h"
#include "game/race/Game.h"
#include "game/riding/CarController.h"

using namespace engine;

void CarLights::Start() { StartCoroutine(iInit()); }

// One frame later, so the race has marked its bikes as in game.
Routine CarLights::iInit() {
  co_await NextFrame();
  _carController = GetComponent<CarController>();
  CarController* bike = _carController.get();
  inputer = bike ? &bike->getInputer() : nullptr;
  const bool inRace = bike && bike->InGame();
  for (const Ref<GameObject>& flare : _flares)
    if (GameObject* go = flare.get()) go->SetActive(!inRace);
  const Game* game = Game::Instance();
  SwitchLightState(inRace && game && game->NightMode());
}

void CarLights::SwitchLightState(bool on) {
  for (const auto* lights : {&frontLights, &rearLights})
    for (const Ref<Light>& light : *lights)
      if (Light* l = light.get()) l->setEnabled(on);
  // The authored strength stays in _dashboardLightsIntensity, so switching off and on again brings
  // back the same glow. The public value holds what is applied now, and glow objects without a
  // renderer or material are passed over.
  DashboardLightsIntensity = on ? _dashboardLightsIntensity : 0.0f;
  for (const Ref<GameObject>& glow : _dashboardLights) {
    GameObject* go = glow.get();
    Renderer* renderer = go ? go->GetComponent<Renderer>() : nullptr;
    if (Material* material = renderer ? renderer->material() : nullptr)
      material->SetFloat(kEmissionStrength, DashboardLightsIntensity);
  }
}
