#pragma once
// The ride camera's own weather: lens rain, thunder flashes and a focus
// vignette, switched by the weather controller, and a decorative object
// shown on the Japanese-city road set. Its particle systems stop in tunnels
// and are thinned (x 0.75) with the weather's.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

class CameraWeatherFX : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::GameObject> _weatherRain;
  engine::Ref<engine::GameObject> _weatherThunder;
  engine::Ref<engine::GameObject> _weatherFocus;
  engine::Ref<engine::GameObject> _monster;

  void SetWeather(bool rain, bool thunder, bool focus);
  void ReduceWeather();
  void ChangeParticlesState(bool play);
  void EnableMonster(bool shown);
  // Listener of enteredRoadModule.
  void EnteredRoad(int roadType);

  const std::vector<engine::Ref<engine::ParticleSystem>>& ParticleSystems() const { return particleS; }
  bool EmitParticles() const { return _emitParticles; }

  void Start() override;
  void OnDestroy() override;

 private:
  void Collect(bool includeInactive);

  bool _emitParticles = true;
  bool _collected = false;
  std::vector<engine::Ref<engine::ParticleSystem>> particleS;
  engine::Subscription _roadListener;
};
