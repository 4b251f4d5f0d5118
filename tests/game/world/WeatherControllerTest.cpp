// The race's weather: the looks, the shared materials it leaves behind,
// frame-rate thinning, tunnels, the debug step and the camera's effects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "game/core/Configuration.h"
#include "game/core/FrameRateProbe.h"
#include "game/core/GameMessenger.h"
#include "game/race/Game.h"
#include "game/world/CameraWeatherFX.h"
#include "game/world/WeatherController.h"
#include "game/world/eRoadType.h"
#include "tests/support/GameTestAccess.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::ParticleSystem;
using engine::RenderSettings;
using engine::Texture2D;

// Twenty of these frames make one second, so a test counts seconds as multiples of Frames(20).
constexpr float kFrame = 0.05f;

std::shared_ptr<Texture2D> Tex(const std::string& name) { return Texture2D::Create(2, 2, name); }

// Each sky gets a cube texture of its own under "_Tex". Tests compare that pointer with the
// "_Cube" of the cars' material to tell which weather last set the reflection.
std::shared_ptr<Material> Sky(const std::string& name, const engine::Color& tint) {
  auto m = Material::Create("Skybox/Cubemap", name);
  m->SetColor("_Tint", tint);
  m->SetTexture("_Tex", Tex(name + "Cube"));
  return m;
}

// Materials and textures that live across the races of one test, as the
// shared ones of the game do.
struct SharedLooks {
  // These materials are changed in place while a controller runs. The fixture holds them too, so
  // they outlive a destroyed controller and show what one race leaves to the next.
  std::shared_ptr<Material> city = Material::Create("Standard", "City");
  std::shared_ptr<Material> road = Material::Create("Standard", "Road");
  std::shared_ptr<Material> cars = Material::Create("Standard", "Cars");
  std::shared_ptr<Texture2D> cityNormal = Tex("CityNormal"), citySnow = Tex("CitySnow");
  std::shared_ptr<Texture2D> roadNormal = Tex("RoadNormal"), roadSnow = Tex("RoadSnow");
  std::shared_ptr<Material> cleared = Sky("Cleared", {0.5f, 0.7f, 0.9f, 1.0f});
  std::shared_ptr<Material> sunset = Sky("Sunset", {0.9f, 0.5f, 0.3f, 1.0f});
  std::shared_ptr<Material> fog = Sky("Fog", {0.7f, 0.7f, 0.7f, 1.0f});
  std::shared_ptr<Material> storm = Sky("Storm", {0.2f, 0.2f, 0.25f, 1.0f});
  std::shared_ptr<Material> snow = Sky("Snow", {0.9f, 0.9f, 0.95f, 1.0f});
};

// The system sits on a child of `parent`, and `rate` is the starting value against which the tests
// measure reductions.
ParticleSystem* Particles(GameObject* parent, const std::string& name, float rate) {
  GameObject* go = GameObject::Create(name, parent->transform());
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->setEmissionRateOverTime(rate);
  return ps;
}

// Controller() writes the weather into the configuration, builds a controller on looks_ and runs
// its first frame. From there the tests advance time with Frames(), set the measured frame rate
// through fps_ and send road modules through GameMessenger. CameraFx() is optional and stands
// apart from the controller, so most tests run without a camera.
class WeatherControllerTest : public testsupport::WorldFixture {
 protected:
  WeatherControllerTest() {
    engine::PlayerPrefs::Open(dataDir());
    Configuration::Instance().ResetForTests();
    game_ = GameTestAccess::MakeIdle();
    // The source reads fps_ at each call, so a test can set the rate at any point, even after the
    // fixture is built. While fps_ is empty the probe gets no reading at all, which differs from a
    // reading of 0.
    FrameRateProbe::SetSourceForTests([this]() -> std::optional<FrameRateProbe::Reading> {
      if (!fps_) return std::nullopt;
      return FrameRateProbe::Reading{*fps_, 30};
    });
  }
  ~WeatherControllerTest() override {
    // The installed lambda holds `this`, so it has to be removed before the fixture's members are
    // gone.
    FrameRateProbe::SetSourceForTests({});
    engine::PlayerPrefs::Close();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world().Frame(kFrame);
  }

  // The ride camera's effects with a rain particle system.
  CameraWeatherFX* CameraFx() {
    GameObject* camera = GameObject::Create("Main Camera");
    // The object stays inactive until its fields are filled, so that the component is only
    // switched on with its rain, thunder, focus and monster in place.
    camera->SetActive(false);
    auto* fx = camera->AddComponent<CameraWeatherFX>();
    fx->_weatherRain = GameObject::Create("Rain", camera->transform());
    // These drops are what the tests fetch as ParticleSystems().at(0).
    Particles(fx->_weatherRain.get(), "Drops", 100.0f);
    fx->_weatherThunder = GameObject::Create("Thunder", camera->transform());
    fx->_weatherFocus = GameObject::Create("Focus", camera->transform());
    fx->_monster = GameObject::Create("Monster", camera->transform());
    camera->SetActive(true);
    return fx;
  }

  // A controller dressed with the shared looks, started in `weather`.
  WeatherController* Controller(eWeather weather, int sunsetProbability = 0) {
    GameObject* go = GameObject::Create("Weather");
    // As with the camera, the component is activated only after every field below is set.
    go->SetActive(false);
    auto* w = go->AddComponent<WeatherController>();
    w->_ClearedSkybox = looks_.cleared;
    w->_SunsetSkybox = looks_.sunset;
    w->_FogSkybox = looks_.fog;
    w->_TStormSkybox = looks_.storm;
    w->_SnowSkybox = looks_.snow;
    // The two end distances differ so that a test can tell which look set the fog. The start
    // distances the tests expect (20 in snow, 50 in clear weather) are not set here; they come
    // from the controller itself.
    w->_ClearedFogValue = 400.0f;
    w->_SnowFogValue = 150.0f;
    w->_City = looks_.city;
    w->_CityNormal = looks_.cityNormal;
    w->_CitySnow = looks_.citySnow;
    w->_Road = looks_.road;
    w->_RoadNormal = looks_.roadNormal;
    w->_RoadSnow = looks_.roadSnow;
    // The same material is both _Road and the only entry of _Roads, so a change through either
    // shows on looks_.road.
    w->_Roads = {looks_.road};
    w->_SnowRoadColor = {0.9f, 0.9f, 1.0f, 1.0f};
    w->_CarsMeterial = looks_.cars;
    w->_SunsetProbability = sunsetProbability;
    w->_Tstorm = GameObject::Create("Tstorm", go->transform());
    // Each call points stormRain_ and snowFlakes_ at the new controller's systems. After that
    // controller is destroyed they must not be read until the next call.
    stormRain_ = Particles(w->_Tstorm.get(), "Rain", 64.0f);
    w->_Snow = GameObject::Create("Snow", go->transform());
    snowFlakes_ = Particles(w->_Snow.get(), "Flakes", 32.0f);
    w->_Fog = GameObject::Create("Fog", go->transform());
    w->_Rain = GameObject::Create("RainRoot", go->transform());
    // The weather has to be in the configuration before activation, because the controller takes
    // its kind from there.
    Configuration::Instance().Weather().setWeather(weather, false, false, false);
    go->SetActive(true);
    // This frame lets the controller start, so callers can check the result at once. It also adds
    // 0.05 s to the time a test then runs.
    Frames(1);
    return w;
  }

  Game* game_ = nullptr;
  SharedLooks looks_;
  std::optional<int> fps_;
  ParticleSystem* stormRain_ = nullptr;
  ParticleSystem* snowFlakes_ = nullptr;
};

TEST_F(WeatherControllerTest, SnowDressesTheSceneAndTheNextClearRaceRestoresTheTextures) {
  WeatherController* w = Controller(eWeather::snow);
  EXPECT_EQ(w->GetWeather(), eWeather::snow);
  EXPECT_EQ(RenderSettings::skybox(), looks_.snow);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 150.0f);
  EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 20.0f);
  EXPECT_EQ(looks_.city->mainTexture(), looks_.citySnow);
  EXPECT_EQ(looks_.road->mainTexture(), looks_.roadSnow);
  EXPECT_FLOAT_EQ(looks_.road->GetColor("_ReflectColor").r, 0.9f);
  EXPECT_FLOAT_EQ(looks_.road->GetColor("_ReflectColor").b, 1.0f);
  EXPECT_EQ(looks_.cars->GetTexture("_Cube"), looks_.snow->GetTexture("_Tex"));
  EXPECT_TRUE(w->_Snow->activeSelf());
  EXPECT_FALSE(w->_Tstorm->activeSelf());
  // The immediate form is used because the next line checks, without a frame in between, that
  // teardown gave the city its normal texture back.
  engine::DestroyImmediate(w->gameObject());
  EXPECT_EQ(looks_.city->mainTexture(), looks_.cityNormal);

  // A fresh race scene by clear weather keeps the normal textures.
  looks_.city->setMainTexture(looks_.citySnow);
  // The city was just put back into snow by hand, so the normal texture can only return if clear
  // weather writes it itself.
  Controller(eWeather::cleared);
  EXPECT_EQ(looks_.city->mainTexture(), looks_.cityNormal);
  EXPECT_EQ(looks_.road->mainTexture(), looks_.roadNormal);
  EXPECT_EQ(RenderSettings::skybox(), looks_.cleared);
  EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 50.0f);
}

TEST_F(WeatherControllerTest, StormKeepsTheCarsReflectionCubeOfTheWeatherBefore) {
  WeatherController* w = Controller(eWeather::cleared);
  // Asserted first, as the check after the step means something only if the cars already carried
  // the clear cube.
  ASSERT_EQ(looks_.cars->GetTexture("_Cube"), looks_.cleared->GetTexture("_Tex"));
  w->ChangeWeather();
  ASSERT_EQ(w->GetWeather(), eWeather::storm);
  EXPECT_EQ(RenderSettings::skybox(), looks_.storm);
  EXPECT_EQ(looks_.cars->GetTexture("_Cube"), looks_.cleared->GetTexture("_Tex"));
}

TEST_F(WeatherControllerTest, ClearWeatherIsASunsetWhenTheDrawFallsBelowTheProbability) {
  // At 100 the sunset comes without seeding the generator. The default of 0 is what lets the other
  // tests rely on the plain clear sky.
  WeatherController* always = Controller(eWeather::cleared, 100);
  EXPECT_TRUE(always->Sunset());
  EXPECT_EQ(RenderSettings::skybox(), looks_.sunset);
  // The end distance stays the clear look's.
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 400.0f);
}

TEST_F(WeatherControllerTest, TheDebugStepGoesThroughTheKindsAndAnEmptyFifth) {
  WeatherController* w = Controller(eWeather::cleared);
  // The list starts at the step after cleared and ends back on it, so the fifth step proves the
  // wrap from 4 to the first kind.
  const eWeather expected[] = {eWeather::storm, eWeather::fog, eWeather::snow, static_cast<eWeather>(4),
                               eWeather::cleared};
  for (eWeather e : expected) {
    // Read before the step, so that at step 4 the snow sky of the step before is expected to
    // remain.
    const auto sky = RenderSettings::skybox();
    w->ChangeWeather();
    EXPECT_EQ(w->GetWeather(), e);
    if (static_cast<int>(e) == 4) EXPECT_EQ(RenderSettings::skybox(), sky) << "step to 4 applies nothing";
  }
  EXPECT_EQ(RenderSettings::skybox(), looks_.cleared);
}

TEST_F(WeatherControllerTest, RandomWeatherInAQuickMatchTakesTheControllersStartingWeather) {
  // This test builds its controller by hand, since Controller() would write a fixed weather into
  // the configuration. Here the value goes the other way: the starting weather set on the
  // component ends up in WeatherRaceMode().
  GameTestAccess::SetMode(*game_, eGameMode::Race, eRaceMode::Quickmatch);
  WeatherConfiguration& weather = Configuration::Instance().Weather();
  weather.SetWeatherRandomMode(true);
  GameObject* go = GameObject::Create("Weather");
  go->SetActive(false);
  auto* w = go->AddComponent<WeatherController>();
  w->SetStartingWeather(eWeather::fog);
  go->SetActive(true);
  Frames(1);
  EXPECT_EQ(weather.WeatherRaceMode(), eWeather::fog);
  EXPECT_EQ(w->GetWeather(), eWeather::fog);
}

TEST_F(WeatherControllerTest, SlowSecondsHalveTheParticlesAtMostEightTimes) {
  struct Case {
    int fps;
    int reductions;
  };
  // 30 is the lowest rate here that costs nothing and 29 takes one halving, 64 to 32. A reading of
  // 0 is not treated as slow.
  for (const Case c : {Case{30, 0}, Case{29, 1}, Case{0, 0}}) {
    fps_ = c.fps;
    WeatherController* w = Controller(eWeather::storm);
    // With the frame run in Controller() this makes 21 frames, or 1.05 s: enough for one slow
    // second, too little for two.
    Frames(20);  // one second
    EXPECT_EQ(w->ParticlesReductions(), c.reductions) << c.fps;
    EXPECT_FLOAT_EQ(stormRain_->emissionRateOverTime(), c.reductions == 1 ? 32.0f : 64.0f) << c.fps;
    // Removed at once, so that only one controller is alive in each case.
    engine::DestroyImmediate(w->gameObject());
  }

  fps_ = 10;
  CameraWeatherFX* fx = CameraFx();
  WeatherController* w = Controller(eWeather::storm);
  ParticleSystem* drops = fx->ParticleSystems().at(0).get();
  // Twelve slow seconds are more than the limit of eight, so a ninth reduction would show up in
  // the count and in both rates.
  Frames(20 * 12);
  EXPECT_EQ(w->ParticlesReductions(), 8);
  // Eight halvings divide by 256, so 64 falls to 0.25.
  EXPECT_FLOAT_EQ(stormRain_->emissionRateOverTime(), 64.0f / 256.0f);
  // The camera's drops shrink more gently: each reduction keeps three quarters, so 100 ends near
  // 10.01.
  EXPECT_NEAR(drops->emissionRateOverTime(), 100.0f * std::pow(0.75f, 8.0f), 1e-3f);
}

TEST_F(WeatherControllerTest, WithoutParticlesAReductionStillCounts) {
  fps_ = 20;
  WeatherController* w = Controller(eWeather::fog);
  // Together with the starting frame this is 42 frames, or 2.1 s, which holds two slow seconds.
  // The fog object has no particle system, yet both are counted.
  Frames(41);
  EXPECT_EQ(w->ParticlesReductions(), 2);
}

TEST_F(WeatherControllerTest, TunnelsStopTheParticlesOnceAndTheNextModuleStartsThemOnce) {
  CameraWeatherFX* fx = CameraFx();
  WeatherController* w = Controller(eWeather::storm);
  ParticleSystem* drops = fx->ParticleSystems().at(0).get();
  // Started by hand, so that the later check for a stopped system can fail if the tunnel does
  // nothing.
  drops->Play();
  // The second pass sends another tunnel module while emission is already off; the state must stay
  // as it was.
  for (int i = 0; i < 2; ++i) {
    GameMessenger::Broadcast(GameMessageType::enteredRoadModule, static_cast<int>(eRoadType::canyon_tunnel));
    EXPECT_FALSE(w->EmitParticles());
    EXPECT_FALSE(w->_Tstorm->activeSelf());
    EXPECT_FALSE(fx->EmitParticles());
  }
  EXPECT_FALSE(drops->isPlaying());
  GameMessenger::Broadcast(GameMessageType::enteredRoadModule, static_cast<int>(eRoadType::canyon));
  EXPECT_TRUE(w->EmitParticles());
  // Only the storm's own object comes back. Snow stays off, so leaving a tunnel does not simply
  // switch on every effect.
  EXPECT_TRUE(w->_Tstorm->activeSelf());
  EXPECT_FALSE(w->_Snow->activeSelf());
  EXPECT_TRUE(drops->isPlaying());
}

TEST_F(WeatherControllerTest, TheCameraShowsItsEffectsByWeatherAndTheMonsterInTheJapaneseCity) {
  CameraWeatherFX* fx = CameraFx();
  Controller(eWeather::storm);
  EXPECT_TRUE(fx->_weatherRain->activeSelf());
  EXPECT_TRUE(fx->_weatherThunder->activeSelf());
  EXPECT_TRUE(fx->_weatherFocus->activeSelf());
  // Every road value is sent in turn, so the monster must appear on entering 22 and disappear
  // again on entering 26.
  for (int road = 0; road < kRoadTypeCount; ++road) {
    GameMessenger::Broadcast(GameMessageType::enteredRoadModule, road);
    EXPECT_EQ(fx->_monster->activeSelf(), road >= 22 && road <= 25) << road;
  }
}

TEST_F(WeatherControllerTest, TheClearStepAtTeardownSkipsACameraAlreadyGone) {
  CameraWeatherFX* fx = CameraFx();
  WeatherController* w = Controller(eWeather::snow);
  // The camera is queued for destruction ahead of the controller, and the frame below carries both
  // out. The controller's teardown must still restore the city texture with no camera left to
  // update.
  engine::Destroy(fx->gameObject());
  engine::Destroy(w->gameObject());
  Frames(1);
  EXPECT_EQ(looks_.city->mainTexture(), looks_.cityNormal);
}

TEST_F(WeatherControllerTest, NightDimsTheAmbientLight) {
  // Night is set on the game before the controller exists, so it is already in force when the
  // controller starts.
  GameTestAccess::SetNight(*game_, true);
  WeatherController* w = Controller(eWeather::cleared);
  EXPECT_TRUE(w->Night());
  EXPECT_FLOAT_EQ(RenderSettings::ambientLight().r, 0.5f);
  EXPECT_FLOAT_EQ(RenderSettings::ambientLight().g, 0.5f);
}

}  // namespace
