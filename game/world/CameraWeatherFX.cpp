/*
 * Switches the camera's weather objects and controls the particle systems found below it. Collect
 * fills the list that ReduceWeather and ChangeParticlesState work on, and SetWeather rebuilds it
 * after each switch. Road messages drive EnteredRoad, which shows the monster and pauses the
 * particles in the tunnel.
 */
#include "game/world/CameraWeatherFX.h"

#include "game/core/GameMessenger.h"
#include "game/world/eRoadType.h"

using namespace engine;

namespace {
constexpr float kReduction = 0.75f;

bool JapaneseCity(int roadType) {
  // A range test, so it relies on the city's road types lying next to each other in the
  // enumeration, from tokio to tokio_garden.
  return roadType >= static_cast<int>(eRoadType::tokio) && roadType <= static_cast<int>(eRoadType::tokio_garden);
}
}  // namespace

void CameraWeatherFX::Start() {
  _roadListener = GameMessenger::AddListener(GameMessageType::enteredRoadModule,
                                             [this](int roadType) { EnteredRoad(roadType); });
  Collect(true);
}

// The listener captures this, so the subscription has to end with the object.
void CameraWeatherFX::OnDestroy() { _roadListener.Reset(); }

void CameraWeatherFX::Collect(bool includeInactive) {
  particleS.clear();
  for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(includeInactive))
    particleS.emplace_back(ps);
  _collected = true;
}

void CameraWeatherFX::SetWeather(bool rain, bool thunder, bool focus) {
  if (GameObject* go = _weatherRain.get()) go->SetActive(rain);
  if (GameObject* go = _weatherThunder.get()) go->SetActive(thunder);
  if (GameObject* go = _weatherFocus.get()) go->SetActive(focus);
  // Collected after the switching, so that the list matches the objects that are now active.
  Collect(false);
}

void CameraWeatherFX::ReduceWeather() {
  if (!_collected) {
    Collect(false);
    return;
  }
  // Repeated calls multiply: a rate of 100 becomes 75, then 56.25.
  for (const Ref<ParticleSystem>& ref : particleS)
    if (ParticleSystem* ps = ref.get()) ps->setEmissionRateOverTime(ps->emissionRateOverTime() * kReduction);
}

void CameraWeatherFX::ChangeParticlesState(bool play) {
  for (const Ref<ParticleSystem>& ref : particleS)
    if (ParticleSystem* ps = ref.get()) {
      if (play) {
        ps->Play();
      } else {
        ps->Stop();
      }
    }
}

void CameraWeatherFX::EnableMonster(bool shown) {
  if (GameObject* monster = _monster.get()) monster->SetActive(shown);
}

void CameraWeatherFX::EnteredRoad(int roadType) {
  EnableMonster(JapaneseCity(roadType));
  if (roadType == static_cast<int>(eRoadType::canyon_tunnel)) {
    // The flag limits Stop and Play to the change itself: tunnel, tunnel, canyon gives one Stop,
    // nothing, then one Play.
    if (_emitParticles) {
      _emitParticles = false;
      ChangeParticlesState(false);
    }
  } else if (!_emitParticles) {
    _emitParticles = true;
    ChangeParticlesState(true);
  }
}
