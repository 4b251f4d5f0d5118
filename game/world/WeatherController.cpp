/*
 * Start settles the weather and the day or night, then applies one look through shared setters for
 * fog, road colour, reflection cube and textures. Applying a look also refills particleS, the list
 * that the frame-rate check in Update later thins. Road-module messages hide and show the particle
 * roots without touching that list. Destruction ends the subscription first and then puts the
 * clear look back.
 */
#include "game/world/WeatherController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Shader.h"
#include "game/core/Configuration.h"
#include "game/core/FrameRateProbe.h"
#include "game/core/GameMessenger.h"
#include "game/core/Main.h"
#include "game/race/Game.h"
#include "game/race/GhostBikeManager.h"
#include "game/riding/CarController.h"
#include "game/world/CameraWeatherFX.h"
#include "game/world/eRoadType.h"

using namespace engine;

namespace {
constexpr Color kNightAmbient{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kDayAmbient{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kClearFogStart = 50.0f;
constexpr float kWeatherFogStart = 20.0f;
constexpr float kSampleSeconds = 1.0f;
const int kReflectColor = Shader::PropertyToID("_ReflectColor");
}  // namespace

void WeatherController::Start() { Init(); }

void WeatherController::Init() {
  Configuration& config = Configuration::Instance();
  Game* game = Game::Instance();
  const SGameMode mode = game ? game->GameModeConfig() : config.GameMode().GetGameMode();
  // Quick matches and a received challenge being played ride the weather of
  // their recorded runs (the race slot).
  const GhostBikeManager* ghosts = Main::Instance() ? Main::Instance()->GhostBikeManager() : nullptr;
  const bool playsChallenge = mode.Race == eRaceMode::RaceFBChallenge && ghosts && ghosts->PlayChallenge();
  // A Quickmatch setting alone is not enough: under any game mode but Race the flag stays false.
  const bool raceFlag = mode.Game == eGameMode::Race && (mode.Race == eRaceMode::Quickmatch || playsChallenge);
  WeatherConfiguration& weather = config.Weather();
  const bool random = weather.GetWeatherRandomMode();
  // The authored _weather has to be handed over before the next line, which overwrites it with the
  // configuration's answer.
  if (random) weather.setWeather(_weather, false, raceFlag, true);
  _weather = weather.getWeather(mode.StoryMode, raceFlag, random);

  _night = game && game->NightMode();
  RenderSettings::setAmbientLight(_night ? kNightAmbient : kDayAmbient);
  // A starting mode only: SetFog replaces it with the look's own mode, and it stays for a weather
  // that has no case in ApplyWeather.
  RenderSettings::setFogMode(FogMode::Exponential);
  RenderSettings::setFog(true);

  if (game)
    if (GameObject* bike = game->getPlayerBike()) _PlayerBike = bike;
  FollowBike();

  for (const sDayNightMaterial& entry : _dayNightMaterials) {
    if (!entry.material) continue;
    entry.material->setMainTexture(entry.texture);
    if (entry.EmissiveMaterial) entry.material->SetFloat("_EmissionStrength", entry.Emission);
  }
  ApplyWeather(_weather);
  _emitParticles = true;
  // The callback captures this, so the subscription must not outlive the controller; OnDestroy
  // resets it.
  _roadListener = GameMessenger::AddListener(GameMessageType::enteredRoadModule,
                                             [this](int roadType) { ControlModuleWeather(roadType); });
}

// Copies z alone, so the authored x and y hold: from (3, 10, 0) with the bike at z 250 the
// controller moves to (3, 10, 250).
void WeatherController::FollowBike() {
  const GameObject* bike = _PlayerBike.get();
  if (!bike) return;
  Vector3 p = transform()->position();
  p.z = bike->transform()->position().z;
  transform()->setPosition(p);
}

// Searches again on every call and keeps no pointer, so callers must handle null.
CameraWeatherFX* WeatherController::CameraFX() {
  CameraWeatherFX* fx = FindObjectOfType<CameraWeatherFX>();
  // A scene being torn down may have destroyed the camera first.
  if (!fx || fx->destroyed() || fx->gameObject()->destroyed()) return nullptr;
  return fx;
}

void WeatherController::HideParticleRoots() {
  for (const Ref<GameObject>* root : {&_Fog, &_Rain, &_Tstorm, &_Snow})
    if (GameObject* go = root->get()) go->SetActive(false);
}

void WeatherController::SetSharedTextures(bool snow) {
  struct Shared {
    const std::shared_ptr<Material>& material;
    const std::shared_ptr<Texture>& normal;
    const std::shared_ptr<Texture>& snow;
  };
  // The rows hold references to the members, so they are good only within this call. A row without
  // a material is skipped.
  const Shared shared[] = {{_Transparencies, _TrsNormal, _TrsSnow},
                           {_Woods, _WoodsNormal, _WoodsSnow},
                           {_City, _CityNormal, _CitySnow},
                           {_Road, _RoadNormal, _RoadSnow},
                           {_RoadUrban, _RoadUrbanNormal, _RoadUrbanSnow}};
  for (const Shared& s : shared)
    if (s.material) s.material->setMainTexture(snow ? s.snow : s.normal);
}

void WeatherController::SetRoadColor(const Color& color) {
  for (const std::shared_ptr<Material>& road : _Roads)
    if (road) road->SetColor(kReflectColor, color);
}

// Takes the cube from the skybox's own "_Tex", so reflections match the sky; with either material
// missing the old cube stays.
void WeatherController::SetCarsCube(const std::shared_ptr<Material>& skybox) {
  if (_CarsMeterial && skybox) _CarsMeterial->SetTexture("_Cube", skybox->GetTexture("_Tex"));
}

// The end distance comes before the start distance, and both are plain floats, so swapped
// arguments would compile unnoticed.
void WeatherController::SetFog(const std::shared_ptr<Material>& skybox, const Color& color, float density, float end,
                               float start, FogMode mode) {
  // At the world's end the render side may be gone already.
  if (_tearingDown && !RenderScene::Find()) return;
  RenderSettings::setSkybox(skybox);
  RenderSettings::setFogColor(color);
  RenderSettings::setFogDensity(density);
  RenderSettings::setFogEndDistance(end);
  RenderSettings::setFogStartDistance(start);
  RenderSettings::setFogMode(mode);
}

// Clears the list even for a null root, so systems of the previous weather are never thinned by
// mistake.
void WeatherController::CollectParticles(GameObject* root) {
  particleS.clear();
  if (!root) return;
  for (ParticleSystem* ps : root->GetComponentsInChildren<ParticleSystem>()) particleS.emplace_back(ps);
}

void WeatherController::ApplyCleared(bool sunset) {
  _sunset = sunset;
  HideParticleRoots();
  if (sunset) {
    SetFog(_SunsetSkybox, _SunsetFogColor, _SunsetFogValue, _ClearedFogValue, kClearFogStart, _ClearedFogMode);
    SetRoadColor(_SunsetRoadColor);
    SetCarsCube(_SunsetSkybox);
  } else {
    SetFog(_ClearedSkybox, _ClearedFogColor, _ClearedFogValue, _ClearedFogValue, kClearFogStart, _ClearedFogMode);
    SetRoadColor(_ClearedRoadColor);
    SetCarsCube(_ClearedSkybox);
  }
  SetSharedTextures(false);
  particleS.clear();
  if (CameraWeatherFX* fx = CameraFX()) fx->SetWeather(false, false, false);
}

void WeatherController::ApplyWeather(eWeather weather) {
  switch (weather) {
    case eWeather::cleared:
      // With the default 30, draws 0 to 29 give the sunset and 30 to 99 the plain clear look.
      ApplyCleared(Random::Range(0, 100) < _SunsetProbability);
      return;
    case eWeather::storm:
      HideParticleRoots();
      if (GameObject* root = _Tstorm.get()) root->SetActive(true);
      SetFog(_TStormSkybox, _TStormFog, _TStormFogValue, _TStormFogValue, kWeatherFogStart, _TStormFogMode);
      SetRoadColor(_StormRoadColor);
      // The cars keep the reflection cube of the weather before.
      SetSharedTextures(false);
      // Must follow the activation above, because the search passes over systems under a hidden
      // root.
      CollectParticles(_Tstorm.get());
      if (CameraWeatherFX* fx = CameraFX()) fx->SetWeather(true, true, true);
      return;
    case eWeather::fog:
      HideParticleRoots();
      SetFog(_FogSkybox, _FogFog, _FogFogValue, _FogFogValue, kWeatherFogStart, _FogFogMode);
      SetRoadColor(_FogRoadColor);
      SetCarsCube(_FogSkybox);
      SetSharedTextures(false);
      CollectParticles(_Fog.get());  // hidden, so none
      if (CameraWeatherFX* fx = CameraFX()) fx->SetWeather(false, false, true);
      return;
    case eWeather::snow:
      HideParticleRoots();
      if (GameObject* root = _Snow.get()) root->SetActive(true);
      SetFog(_SnowSkybox, _SnowFog, _SnowFogValue, _SnowFogValue, kWeatherFogStart, _SnowFogMode);
      SetRoadColor(_SnowRoadColor);
      SetCarsCube(_SnowSkybox);
      SetSharedTextures(true);
      CollectParticles(_Snow.get());
      if (CameraWeatherFX* fx = CameraFX()) fx->SetWeather(false, false, true);
      return;
  }
}

void WeatherController::Update() {
  if (_PlayerBike.get()) {
    FollowBike();
  } else if (Game* game = Game::Instance()) {
    // A replacement bike is followed from the next frame on; until then the controller keeps its
    // place.
    _PlayerBike = game->getPlayerBike();
  }
  if (particlesReductions >= maxParticlesReductions) return;
  _sampleTimer += Time::deltaTime();
  if (_sampleTimer < kSampleSeconds) return;
  const std::optional<FrameRateProbe::Reading> fps = FrameRateProbe::Read();
  // The timer is not reset here, so a missing reading is tried again on the next frame rather than
  // a second later.
  if (!fps) return;
  _sampleTimer = 0.0f;
  // A reading of 0 counts as no measurement. With the default limit, 29 thins the particles and 30
  // does not.
  if (fps->lastFps > 0 && static_cast<float>(fps->lastFps) < LowerFpsLimit) {
    ++particlesReductions;
    ReduceWeather();
  }
}

// Halves what the previous call left, so eight calls bring a rate of 256 down to 1. The camera
// effects are thinned only if at least one collected system is still alive.
void WeatherController::ReduceWeather() {
  Debug::Log("reduce");
  bool any = false;
  for (const Ref<ParticleSystem>& ref : particleS)
    if (ParticleSystem* ps = ref.get()) {
      ps->setEmissionRateOverTime(ps->emissionRateOverTime() * 0.5f);
      any = true;
    }
  if (!any) return;
  if (CameraWeatherFX* fx = CameraFX()) fx->ReduceWeather();
}

// Acts only on a change: for modules 11, 21, 21, 11 it hides the roots at the first 21, ignores
// the second and shows the root again at the last 11. canyon_tunnelA and canyon_tunnelB count as
// open road.
void WeatherController::ControlModuleWeather(int roadType) {
  if (roadType == static_cast<int>(eRoadType::canyon_tunnel)) {
    if (!_emitParticles) return;
    _emitParticles = false;
    HideParticleRoots();
    return;
  }
  if (_emitParticles) return;
  _emitParticles = true;
  // Only snow and storm have a root to bring back; the other weathers never show one.
  if (_weather == eWeather::snow) {
    if (GameObject* root = _Snow.get()) root->SetActive(true);
  } else if (_weather == eWeather::storm) {
    if (GameObject* root = _Tstorm.get()) root->SetActive(true);
  }
}

void WeatherController::ChangeWeather() {
  particlesReductions = 0;
  const int next = static_cast<int>(_weather) + 1;
  _weather = static_cast<eWeather>(next >= 5 ? 0 : next);
  // Kind 4 is stored but not applied, so the previous look stays on screen while GetWeather
  // already returns 4.
  if (static_cast<int>(_weather) <= 3) ApplyWeather(_weather);
}

void WeatherController::OnDestroy() {
  _roadListener.Reset();
  // Set before the clear look is applied, since SetFog reads it to skip the render settings once
  // the render scene is gone.
  _tearingDown = true;
  // The shared materials outlive the scene: leave them as clear weather.
  ApplyCleared(false);
}
