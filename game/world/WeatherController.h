#pragma once
// Dresses the race in its weather and in day or night: fog, skybox, ambient
// light, the road's reflection colour, the traffic cars' reflection cube,
// snow textures on the shared materials the road modules draw with, and the
// storm and snow particles, which follow the player's bike along z. It
// thins the particles when the game falls below 30 frames a second (once a
// second at most, eight times a race at most) and stops them in tunnels.
//
// The looks are authored per weather (Cleared, Sunset, Fog, TStorm/Storm,
// Snow); clear weather shows as a sunset in _SunsetProbability percent of
// the races. Changes to the shared materials outlive the race scene, so the
// controller puts clear weather back when it is destroyed.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "game/core/CachedLookup.h"
#include "game/core/eWeather.h"

class WeatherController : public engine::MonoBehaviour {
 public:
  struct sDayNightMaterial {
    std::shared_ptr<engine::Material> material;
    std::shared_ptr<engine::Texture> texture;
    bool EmissiveMaterial = false;
    float Emission = 0.0f;
  };

  static WeatherController* Instance() { return FindCached<WeatherController>(s_instance); }

  // ---- authored: the looks ----
  std::shared_ptr<engine::Material> _ClearedSkybox, _SunsetSkybox, _FogSkybox, _TStormSkybox, _SnowSkybox;
  engine::FogMode _ClearedFogMode = engine::FogMode::Linear;
  engine::FogMode _FogFogMode = engine::FogMode::Linear;
  engine::FogMode _TStormFogMode = engine::FogMode::Linear;
  engine::FogMode _SnowFogMode = engine::FogMode::Linear;
  engine::Color _ClearedFogColor, _SunsetFogColor, _FogFog, _TStormFog, _SnowFog;
  float _ClearedFogValue = 400.0f, _SunsetFogValue = 400.0f, _FogFogValue = 120.0f, _TStormFogValue = 200.0f,
        _SnowFogValue = 160.0f;
  engine::Color _ClearedRoadColor, _SunsetRoadColor, _FogRoadColor, _StormRoadColor, _SnowRoadColor;
  int _SunsetProbability = 30;  // percent

  // ---- authored: objects and materials ----
  engine::Ref<engine::GameObject> _Fog, _Rain, _Tstorm, _Snow;
  std::shared_ptr<engine::Material> _Transparencies, _Woods, _City, _Road, _RoadUrban;
  std::shared_ptr<engine::Texture> _TrsNormal, _TrsSnow, _WoodsNormal, _WoodsSnow, _CityNormal, _CitySnow, _RoadNormal,
      _RoadSnow, _RoadUrbanNormal, _RoadUrbanSnow;
  std::vector<std::shared_ptr<engine::Material>> _Roads;  // "_ReflectColor"
  std::shared_ptr<engine::Material> _CarsMeterial;         // "_Cube"
  std::vector<sDayNightMaterial> _dayNightMaterials;

  // ---- frame-rate thinning ----
  float LowerFpsLimit = 30.0f;
  int maxParticlesReductions = 8;

  eWeather GetWeather() const { return _weather; }
  // The authored starting weather (what a quick match with random weather
  // stores in the race slot); set before the controller starts.
  void SetStartingWeather(eWeather weather) { _weather = weather; }
  bool Night() const { return _night; }
  bool EmitParticles() const { return _emitParticles; }
  int ParticlesReductions() const { return particlesReductions; }
  const std::vector<engine::Ref<engine::ParticleSystem>>& ParticleSystems() const { return particleS; }
  // Whether the last clear look was the sunset.
  bool Sunset() const { return _sunset; }

  // Debug step: 0 -> 1 -> 2 -> 3 -> 4 -> 0; kinds 0 to 3 apply their look.
  void ChangeWeather();
  // Listener of enteredRoadModule.
  void ControlModuleWeather(int roadType);
  void ReduceWeather();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Init();
  // Applies a kind's look; clear weather draws whether it is a sunset.
  void ApplyWeather(eWeather weather);
  void ApplyCleared(bool sunset);
  void HideParticleRoots();
  void SetSharedTextures(bool snow);
  void SetRoadColor(const engine::Color& color);
  void SetCarsCube(const std::shared_ptr<engine::Material>& skybox);
  void SetFog(const std::shared_ptr<engine::Material>& skybox, const engine::Color& color, float density, float end,
              float start, engine::FogMode mode);
  void CollectParticles(engine::GameObject* root);
  void FollowBike();
  // The camera effects, when the scene has them and they are not going.
  static class CameraWeatherFX* CameraFX();

  static inline engine::Ref<engine::Component> s_instance;
  engine::Ref<engine::GameObject> _PlayerBike;
  eWeather _weather = eWeather::cleared;
  bool _night = false;
  bool _emitParticles = true;
  bool _sunset = false;
  bool _tearingDown = false;
  int particlesReductions = 0;
  float _sampleTimer = 0.0f;
  std::vector<engine::Ref<engine::ParticleSystem>> particleS;
  engine::Subscription _roadListener;
};
