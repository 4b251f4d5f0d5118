// The countdown beeps and the ambient loop of the road modules.
#include <gtest/gtest.h>

#include <string>

#include "content/audio/SynthesisedSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Configuration.h"
#include "game/core/GameMessenger.h"
#include "game/world/EnviromentSoundController.h"
#include "game/world/eRoadType.h"
#include "tests/support/AudioStartLog.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::AudioClip;
using engine::GameObject;

class EnviromentSoundTest : public testsupport::WorldFixture {
 protected:
  // Order matters here: the preferences are opened before the configuration is reset, and the race
  // sounds are registered before their clips are loaded. The controller joins an inactive object,
  // so all nine clip fields are filled and the main camera stands in place by the time
  // SetActive(true) brings it to life.
  EnviromentSoundTest() {
    engine::PlayerPrefs::Open(dataDir());
    Configuration::Instance().ResetForTests();
    content::RegisterRaceSounds();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform()->setPosition({0.0f, 2.0f, 40.0f});
    GameObject* go = GameObject::Create("EnviromentSoundController");
    go->SetActive(false);
    sound_ = go->AddComponent<EnviromentSoundController>();
    auto race = [](const std::string& name) { return AudioClip::Load("Sounds/Race/" + name); };
    sound_->count_1Sound = race("count_1");
    sound_->count_2Sound = race("count_2");
    sound_->count_3Sound = race("count_3");
    sound_->count_goSound = race("count_go");
    sound_->FieldSound = race("ambient_field");
    sound_->CitySound = race("ambient_city");
    sound_->TunnelSound = race("ambient_tunnel");
    sound_->MountainSound = race("ambient_mountain");
    sound_->DesertSound = race("ambient_desert");
    go->SetActive(true);
  }
  ~EnviromentSoundTest() override { engine::PlayerPrefs::Close(); }

  // Ambient starts are left out of this sum, so a road loop starting cannot disturb the countdown
  // counts.
  int Beeps() const {
    return log_.count("count_1") + log_.count("count_2") + log_.count("count_3") + log_.count("count_go");
  }

  // As a member it is built before the constructor body runs, so it already exists when the
  // controller is activated there.
  testsupport::AudioStartLog log_;
  EnviromentSoundController* sound_ = nullptr;
};

TEST_F(EnviromentSoundTest, SourcesStandAtTheCameraUntaggedWithASilentAmbientLoop) {
  for (const engine::Transform* child : sound_->transform()->children()) {
    EXPECT_FALSE(child->gameObject()->CompareTag("audio")) << child->gameObject()->name();
    EXPECT_EQ(child->position(), engine::Vector3(0.0f, 2.0f, 40.0f));
  }
  // Without this count the loop above would also pass on a controller that had no children.
  EXPECT_EQ(sound_->transform()->children().size(), 5u);
  EXPECT_TRUE(sound_->ambientSoundSource->isPlaying());
  EXPECT_FLOAT_EQ(sound_->ambientSoundSource->volume(), 0.0f);
}

TEST_F(EnviromentSoundTest, EachStepSoundsOnceACountdownAndAFinishedOneStartsOver) {
  // Sixteen calls give eight beeps: 2 rounds x 4 steps, with the second call of each pair silent.
  // Round two sounds again because step 4 completed round one.
  for (int round = 0; round < 2; ++round)
    for (int step = 1; step <= 4; ++step) {
      sound_->playContDown(step);
      sound_->playContDown(step);  // a repeated step stays silent
    }
  EXPECT_EQ(Beeps(), 8);
  EXPECT_EQ(log_.count("count_go"), 2);
}

TEST_F(EnviromentSoundTest, ACountdownCutAfterTwoStepsSoundsOnlyTheRestWhenItRunsAgain) {
  sound_->playContDown(1);
  sound_->playContDown(2);
  // Drops the beeps of steps 1 and 2, so the counts below cover the second run alone. Those steps
  // stay silent in it because step 4 was never reached.
  log_.Clear();
  for (int step = 1; step <= 4; ++step) sound_->playContDown(step);
  EXPECT_EQ(log_.count("count_1"), 0);
  EXPECT_EQ(log_.count("count_2"), 0);
  EXPECT_EQ(log_.count("count_3"), 1);
  EXPECT_EQ(log_.count("count_go"), 1);
}

TEST_F(EnviromentSoundTest, EveryModuleEnteredRestartsTheLoopOfItsLandscape) {
  struct Case {
    eRoadType road;
    const char* clip;
  };
  // Several road types share a loop: ciudad, tokio_garden and tokio all expect ambient_city.
  const Case cases[] = {
      {eRoadType::campo, "ambient_field"},          {eRoadType::ciudad, "ambient_city"},
      {eRoadType::bosque, "ambient_mountain"},      {eRoadType::canyon_tunnel, "ambient_tunnel"},
      {eRoadType::canyon_wallsA1, "ambient_desert"}, {eRoadType::tokio_garden, "ambient_city"},
      {eRoadType::campo_ciudad, "ambient_desert"},  {eRoadType::tokio, "ambient_city"},
  };
  for (const Case& c : cases) {
    log_.Clear();
    // The message carries the road type as a plain int. The log is read straight after, with no
    // frame stepped, so the handler has to act within the broadcast.
    GameMessenger::Broadcast(GameMessageType::enteredRoadModule, static_cast<int>(c.road));
    // Stops the test before starts()[0] could read an empty list.
    ASSERT_EQ(log_.starts().size(), 1u) << c.clip;
    EXPECT_EQ(log_.starts()[0], c.clip);
    EXPECT_FLOAT_EQ(sound_->ambientSoundSource->volume(), sound_->_ambientVolumne);
  }
}

TEST_F(EnviromentSoundTest, WithSoundOffTheLoopRunsSilently) {
  // Sound is switched off after the controller became active, so the setting has to count at the
  // moment a module is entered.
  engine::PlayerPrefs::SetInt("Sound", 0);
  ASSERT_FALSE(Configuration::Instance().getSound());
  GameMessenger::Broadcast(GameMessageType::enteredRoadModule, static_cast<int>(eRoadType::ciudad));
  EXPECT_FLOAT_EQ(sound_->ambientSoundSource->volume(), 0.0f);
  EXPECT_TRUE(sound_->ambientSoundSource->isPlaying());
}

}  // namespace
