// Music and sound switches, the race pause of tagged sounds, and the music
// player that lives under the persistent root.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Main.h"
#include "game/core/MusicController.h"
#include "game/core/PrefabsList.h"
#include "game/core/SoundManager.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::AudioSource;
using engine::GameObject;
using engine::PlayerPrefs;

const bool sceneRegistered = [] {
  engine::SceneManager::RegisterScene("CoreTestRaceScene", [] { GameObject::Create("Road"); });
  return true;
}();

// Stands in for the race's bike-sound controller.
struct FakeBikeSound : engine::MonoBehaviour {};

// One second of mono sound at a constant 0.25, so it is not silent. Each call makes a new clip,
// which lets Heard() tell sounds apart by pointer.
engine::AudioClipPtr Tone(const char* name) {
  return engine::AudioClip::Create(name, std::vector<float>(22050, 0.25f), 1, 22050);
}

// Builds the persistent root with sound manager and registry on request, over a null audio backend
// that can be asked what would be heard. SetUp() only prepares preferences and backend, so a test
// can change the switches before it calls StartUp().
class SoundManagerTest : public testsupport::WorldFixture {
 protected:
  void SetUp() override {
    PlayerPrefs::Open(dataDir());
    auto backend = std::make_unique<engine::NullAudioBackend>();
    // The plain pointer is taken before the move, since the audio system owns the backend
    // afterwards and the unique_ptr here is then empty.
    backend_ = backend.get();
    engine::AudioSystem::Get().setBackend(std::move(backend));
  }
  void TearDown() override { PlayerPrefs::Close(); }

  // The start-up order: root, registry, music placed, then the sound manager.
  void StartUp() {
    GameObject* root = GameObject::Create("Main");
    root->AddComponent<Main>();
    sound_ = root->AddComponent<SoundManager>();
    registry_ = root->AddComponent<PrefabsList>();
    bool called = false;
    // Init() waits for the callback because the music has to be placed first. The callback must
    // run before LoadAssets() returns, as it writes to a local variable and the check below
    // expects it done.
    registry_->LoadAssets([&] {
      called = true;
      sound_->Init();
    });
    ASSERT_TRUE(called);
    world().Frame(1.0f / 60.0f);
  }

  // The tag decides whether stopAllSound() and playAllSound() reach this source. It loops so that
  // the one-second clip does not run out during a test.
  AudioSource* Effect(const char* name, bool tagged) {
    GameObject* go = GameObject::Create(name);
    if (tagged) go->setTag(std::string(SoundManager::kAudioTag));
    auto* source = go->AddComponent<AudioSource>();
    source->setLoop(true);
    source->setClip(Tone(name));
    source->Play();
    return source;
  }

  // What the backend would let the player hear of a clip.
  float Heard(const engine::AudioClip* clip) const {
    float loudest = 0.0f;
    // Looks through voice ids 1 to 255 and skips unused ones. The result is 0 when no voice plays
    // the clip, so a switched-off sound and one without a voice look the same.
    for (engine::VoiceId id = 1; id < 256; ++id)
      if (const auto* v = backend_->voice(id); v && v->clip.get() == clip)
        loudest = std::max(loudest, backend_->audibleGain(id));
    return loudest;
  }

  // Goes through the sound manager, so it can be used only after StartUp() has set sound_.
  MusicController* Music() const { return sound_->MusicSoundController(); }
  AudioSource* MusicSource() const { return Music()->GetComponent<AudioSource>(); }

  engine::NullAudioBackend* backend_ = nullptr;
  SoundManager* sound_ = nullptr;
  PrefabsList* registry_ = nullptr;
};

TEST_F(SoundManagerTest, MusicStaysUnderTheRootAndPlaysAcrossSceneChanges) {
  StartUp();
  ASSERT_NE(Music(), nullptr);
  GameObject* music = Music()->gameObject();
  EXPECT_EQ(music->name(), "MusicSource");
  EXPECT_EQ(music->transform()->parent(), Main::Instance()->transform());
  EXPECT_EQ(GameObject::Find("MusicSource"), music);
  EXPECT_EQ(MusicSource()->clip(), Music()->MenuMusic.get());
  EXPECT_TRUE(MusicSource()->isPlaying());

  // Replacing the scene would take the music with it if it were not a child of the Main root.
  world().loadSceneNow("CoreTestRaceScene", engine::LoadSceneMode::Single);
  sound_->setInGameMusic(true);
  world().RunFrames(3);
  EXPECT_EQ(music->transform()->parent(), Main::Instance()->transform());
  EXPECT_TRUE(MusicSource()->isPlaying());
  EXPECT_NE(MusicSource()->clip(), Music()->MenuMusic.get());
  sound_->setInGameMusic(false);
  EXPECT_EQ(MusicSource()->clip(), Music()->MenuMusic.get());
}

TEST_F(SoundManagerTest, MusicAndSoundAreSwitchedApart) {
  struct Case {
    int music;
    int sound;
    bool hearMusic;
    bool hearEffects;
  };
  // All four combinations are needed to show that neither switch affects the other.
  const Case cases[] = {{1, 1, true, true}, {0, 1, false, true}, {1, 0, true, false}, {0, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("Music " + std::to_string(c.music) + " Sound " + std::to_string(c.sound));
    // The preferences are written before StartUp(), so the manager and its music start with them
    // in place.
    PlayerPrefs::SetInt("Music", c.music);
    PlayerPrefs::SetInt("Sound", c.sound);
    StartUp();
    AudioSource* engineSound = Effect("EngineSound", true);
    world().RunFrames(2);
    EXPECT_EQ(Heard(MusicSource()->clip()) > 0.0f, c.hearMusic);
    EXPECT_EQ(Heard(engineSound->clip()) > 0.0f, c.hearEffects);
    // Start the next case from nothing.
    engine::DestroyImmediate(Main::Instance()->gameObject());
    engine::DestroyImmediate(engineSound->gameObject());
    world().Frame(1.0f / 60.0f);
  }
}

TEST_F(SoundManagerTest, PauseStopsAndResumeRestartsOnlyTaggedSounds) {
  StartUp();
  AudioSource* engineSound = Effect("EngineSound", true);
  AudioSource* ambient = Effect("Ambient", true);
  AudioSource* menuClick = Effect("MenuClick", false);
  // Has the tag but nothing to play, so stopping and resuming must both pass over it.
  GameObject::Create("TaggedWithoutSource")->setTag(std::string(SoundManager::kAudioTag));
  // Lets the clip advance, otherwise a restart from 0 could not be told from a source that had not
  // moved.
  world().RunFrames(10);
  EXPECT_GT(engineSound->time(), 0.0f);

  sound_->stopAllSound();
  EXPECT_FALSE(sound_->isPlaySound());
  EXPECT_FALSE(engineSound->isPlaying());
  EXPECT_FALSE(ambient->isPlaying());
  // The untagged click and the music play on, because the pause goes by tag.
  EXPECT_TRUE(menuClick->isPlaying());
  EXPECT_TRUE(MusicSource()->isPlaying());

  sound_->playAllSound();
  EXPECT_TRUE(sound_->isPlaySound());
  EXPECT_TRUE(engineSound->isPlaying());
  EXPECT_TRUE(ambient->isPlaying());
  EXPECT_FLOAT_EQ(engineSound->time(), 0.0f);  // from the start of the clip
}

TEST_F(SoundManagerTest, StopWithNothingTaggedOnlyChangesTheFlag) {
  StartUp();
  AudioSource* menuClick = Effect("MenuClick", false);
  sound_->stopAllSound();
  EXPECT_FALSE(sound_->isPlaySound());
  EXPECT_TRUE(menuClick->isPlaying());
  EXPECT_TRUE(MusicSource()->isPlaying());
}

TEST_F(SoundManagerTest, RacePieceIsDrawnFromTheAuthoredOnes) {
  StartUp();
  MusicController* music = Music();
  ASSERT_EQ(music->IngameMusic.size(), 3u);
  std::set<const engine::AudioClip*> authored;
  for (const auto& clip : music->IngameMusic) authored.insert(clip.get());

  std::set<const engine::AudioClip*> seen;
  bool repeated = false;
  const engine::AudioClip* last = nullptr;
  // With three pieces drawn evenly, 300 draws practically cannot miss one or go without a repeat.
  for (int i = 0; i < 300; ++i) {
    music->setInGameMusic();
    const engine::AudioClip* now = MusicSource()->clip();
    EXPECT_TRUE(authored.count(now));
    // The pointer starts as null, so the first draw does not count as a repeat.
    repeated = repeated || now == last;
    last = now;
    seen.insert(now);
  }
  EXPECT_EQ(seen, authored);
  EXPECT_TRUE(repeated);  // the same piece may come twice in a row
}

TEST_F(SoundManagerTest, NoRaceMusicPlaysNothing) {
  StartUp();
  Music()->IngameMusic.clear();
  engine::LogCapture log;
  sound_->setInGameMusic(true);
  // The menu music was playing until now. An empty list stops it too, so the race does not go on
  // with the menu's piece.
  EXPECT_FALSE(MusicSource()->isPlaying());
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no race music"));
}

TEST_F(SoundManagerTest, RaceControllersAreFoundAgainAfterTheirObjectGoes) {
  StartUp();
  // This miss must not be remembered, since the next lookup has to find the component added in
  // between.
  EXPECT_EQ(sound_->BikeSoundController<FakeBikeSound>(), nullptr);
  GameObject* bike = GameObject::Create("Bike");
  auto* first = bike->AddComponent<FakeBikeSound>();
  EXPECT_EQ(sound_->BikeSoundController<FakeBikeSound>(), first);
  // Destroy() takes effect later, so a frame has to pass before the lookup can be expected to give
  // null.
  engine::Destroy(bike);
  world().Frame(1.0f / 60.0f);
  EXPECT_EQ(sound_->BikeSoundController<FakeBikeSound>(), nullptr);
  auto* second = GameObject::Create("Bike")->AddComponent<FakeBikeSound>();
  // The new object has the same name as the old one, so only the component pointer shows that the
  // lookup did not keep the first.
  EXPECT_EQ(sound_->BikeSoundController<FakeBikeSound>(), second);
}

TEST_F(SoundManagerTest, ManagerWithoutMusicLogsInsteadOfFailing) {
  GameObject* go = GameObject::Create("Sound");
  // No Main, registry or music exists here, so both calls below run without a music player, and
  // Instance() must find the manager on a plain object.
  auto* sound = go->AddComponent<SoundManager>();
  engine::LogCapture log;
  sound->Init();
  sound->setInGameMusic(true);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no MusicController"));
  EXPECT_EQ(SoundManager::Instance(), sound);
}

}  // namespace
