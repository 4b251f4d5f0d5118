// The bike's sounds: the engine pitch from the RPM, the set-up after a
// revive, the nitro fade, crash one-shots and what the race's pause and
// resume start again.
#include <gtest/gtest.h>

#include <string>

#include "content/audio/SynthesisedSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/SoundManager.h"
#include "game/riding/BikeSoundController.h"
#include "game/riding/ConfigCar.h"
#include "tests/game/riding/RidingFixture.h"
#include "tests/support/AudioStartLog.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

// Attaches a BikeSoundController to a bike and checks the pitch, volume and playing state of its
// sources. The fixture fills in the clips, Init names the bike to follow, and the tests let two
// steps pass before they look at the sources. Tests of the engine pitch then write the RPM
// straight into the bike and call FixedUpdate by hand, so the simulation has no chance to change
// the figure first.
engine::AudioClipPtr Clip(const std::string& name) { return AudioClip::Load("Sounds/Bike/" + name); }

class BikeSoundTest : public ridingtest::RidingFixture {
 protected:
  BikeSoundTest() {
    content::RegisterRaceSounds();
    GameObject* go = GameObject::Create("BikeSoundController");
    go->AddComponent<AudioSource>()->setPlayOnAwake(false);
    sound_ = go->AddComponent<BikeSoundController>();
    sound_->startEngine = Clip("start_engine");
    sound_->transmission = Clip("transmission");
    sound_->brakeNoise = Clip("brake");
    sound_->crashHiSpeed = Clip("crash_high");
    sound_->crashLowSpeed = Clip("crash_low");
    sound_->scrapeNoise = Clip("scrape");
    sound_->shiftTrigger = Clip("shift");
    sound_->wind = Clip("wind");
    sound_->nitroSound = Clip("nitro");
    // The order matters to the random crash test: index 0 is crash_1 and index 2 is crash_3.
    sound_->_crashSounds = {Clip("crash_1"), Clip("crash_2"), Clip("crash_3")};
  }

  // A bike whose engine the sound follows once the set-up frame has passed.
  CarController* SoundedBike(eBike type = eBike::DucatiM1200) {
    CarController* bike = Bike(type);
    sound_->Init(bike);
    Steps(2);
    return bike;
  }

  int Sources() const {
    int n = 0;
    for (const engine::Transform* child : sound_->transform()->children())
      if (child->gameObject()->name() == "audio") ++n;
    return n;
  }

  BikeSoundController* sound_ = nullptr;
};

TEST_F(BikeSoundTest, ThrottlePitchIsRpmOverTheSetUpMaximumTimesTheFactor) {
  CarController* bike = Bike();
  // Set before Init so that the set-up picks it up. At half the maximum RPM the pitch is then 0.5
  // * 1.2 = 0.6.
  bike->GetComponent<ConfigCar>()->setEngineThrottlePitchFactor(1.2f);
  sound_->Init(bike);
  Steps(2);
  ASSERT_TRUE(sound_->initialized());
  EXPECT_EQ(sound_->engineThrottle, bike->GetComponent<ConfigCar>()->EngineThrottle());
  bike->Engine().RPM = sound_->OriginalMaxRpm() * 0.5f;
  sound_->FixedUpdate();
  AudioSource* throttle = sound_->engineThrottleSource.get();
  ASSERT_NE(throttle, nullptr);
  EXPECT_NEAR(throttle->pitch(), 0.6f, 1e-4f);
  EXPECT_FLOAT_EQ(throttle->volume(), sound_->engineThrottleVolume);
  // The other loops stay silent.
  EXPECT_FLOAT_EQ(sound_->windSource->volume(), 0.0f);
  EXPECT_FLOAT_EQ(sound_->transmissionSource->volume(), 0.0f);
}

TEST_F(BikeSoundTest, TheSetUpMaximumIncludesTheUpgradeLevel) {
  Configuration::Instance().Bike().SetAccesory(eBike::DucatiM1200, eAccesory::Speed, 3);
  CarController* bike = Bike();
  Steps(1);
  // The engine's OriginalMaxRPM leaves the upgrade out, while the sound's OriginalMaxRpm includes
  // it: level 3 makes it 1.3 times this value.
  const float base = bike->Engine().OriginalMaxRPM();
  ASSERT_EQ(bike->Engine().upgradeLevel, 3);
  sound_->Init(bike);
  Steps(2);
  EXPECT_NEAR(sound_->OriginalMaxRpm(), base * 1.3f, base * 1e-4f);
}

TEST_F(BikeSoundTest, ASecondInitKeepsOneSetOfSourcesAndFollowsTheNewBike) {
  SoundedBike();
  const int sources = Sources();
  EXPECT_EQ(sources, 11);
  CarController* second = Bike(eBike::Vespa, {3.0f, 0.0f, 0.0f});
  sound_->Init(second);
  Steps(2);
  // Init must reuse the sources made for the first bike; a second full set would raise the count
  // from 11 to 22.
  EXPECT_EQ(Sources(), sources);
  second->Engine().RPM = sound_->OriginalMaxRpm();
  sound_->FixedUpdate();
  EXPECT_EQ(sound_->Car(), second);
  EXPECT_NEAR(sound_->engineThrottleSource->pitch(), sound_->engineThrottlePitchFactor, 1e-4f);
}

TEST_F(BikeSoundTest, NitroFadesInAtAQuarterASecondAndOutUntilItStops) {
  SoundedBike();
  AudioSource* nitro = sound_->AudioSourceNitro.get();
  ASSERT_NE(nitro, nullptr);
  // Each call moves the volume by one step's share, 0.25 * 0.02 = 0.005, so it has to be repeated
  // every step; 100 of them reach 0.5.
  for (int i = 0; i < 100; ++i) {  // 2 s
    sound_->playBackNitroSound();
    Steps(1);
  }
  EXPECT_NEAR(nitro->volume(), 0.5f, 0.01f);
  EXPECT_TRUE(nitro->isPlaying());
  // 99 steps take off 0.495 and leave about 0.005, so the source must still be playing. The next
  // three go past zero, with room for rounding.
  for (int i = 0; i < 99; ++i) {
    sound_->StopBackNitroSound();
    Steps(1);
  }
  EXPECT_TRUE(nitro->isPlaying());
  for (int i = 0; i < 3; ++i) {
    sound_->StopBackNitroSound();
    Steps(1);
  }
  EXPECT_FLOAT_EQ(nitro->volume(), 0.0f);
  EXPECT_FALSE(nitro->isPlaying());
}

TEST_F(BikeSoundTest, PauseAndResumeRestartOnlyTheLoopsThatPlayFromTheStart) {
  GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  SoundedBike();
  // Opened only after the set-up, so that starts made there are not counted.
  testsupport::AudioStartLog log;
  SoundManager::Instance()->stopAllSound();
  SoundManager::Instance()->playAllSound();
  Steps(1);
  for (const char* oneShot : {"crash_high", "crash_low", "scrape", "shift", "start_engine"})
    EXPECT_EQ(log.count(oneShot), 0) << oneShot;
  EXPECT_EQ(log.count("wind"), 1);
  EXPECT_EQ(log.count(sound_->engineThrottle->name()), 1);
  EXPECT_FALSE(sound_->startEngineSource->isPlaying());
}

TEST_F(BikeSoundTest, ACrashPlaysOneClipOfTheListDrawnFromTheSharedGenerator) {
  SoundedBike();
  testsupport::AudioStartLog log;
  engine::Random::InitState(5);
  // Range on integers leaves out the upper bound, giving 0 to 2. The float drawn after it records
  // where the generator stands after one draw; once reseeded, the crash sound must leave it at the
  // same place, so it may draw exactly once.
  const int expected = engine::Random::Range(0, 3);
  const float next = engine::Random::Range(0.0f, 1.0f);
  engine::Random::InitState(5);
  sound_->playCrashSound();
  ASSERT_EQ(log.starts().size(), 1u);
  EXPECT_EQ(log.starts()[0], "crash_" + std::to_string(expected + 1));
  EXPECT_FLOAT_EQ(engine::Random::Range(0.0f, 1.0f), next);
}

}  // namespace
