/*
 * Steps a World by hand in frames of fixed length and reads the result from the audio sources and
 * from the null backend behind them. Since no real time passes, play positions can be computed
 * exactly from frame count, frame length and pitch. Sources pass their state on to the backend as
 * voices, and the tests look at both sides. Each test gets a new World from the fixture.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// A silent clip of `seconds` at 1000 frames per second.
std::shared_ptr<AudioClip> clipOf(float seconds, const char* name = "clip") {
  return AudioClip::Create(name, std::vector<float>(static_cast<size_t>(seconds * 1000.0f), 0.0f), 1, 1000);
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // The component is added before it has a clip, so its Awake has nothing to play. Tests that use
  // this helper must call Play themselves.
  AudioSource* source(const char* name, std::shared_ptr<AudioClip> clip) {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    s->setClip(std::move(clip));
    return s;
  }
  // The cast is to a reference, so it throws if another backend is installed.
  NullAudioBackend& backend() { return dynamic_cast<NullAudioBackend&>(AudioSystem::Get().backend()); }
  World world;
};

TEST_F(AudioSourceTest, PlayPauseStopAndOneShotState) {
  AudioSource* s = source("engine", clipOf(1.0f));
  EXPECT_FALSE(s->isPlaying());  // no clip at Awake, so play-on-awake did nothing
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  world.RunFrames(3, 0.1f);
  EXPECT_NEAR(s->time(), 0.3f, 1e-5f);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  // Frames go by while paused, and the position has to stay at 0.3.
  world.RunFrames(3, 0.1f);
  EXPECT_NEAR(s->time(), 0.3f, 1e-5f);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);

  // Later counts are compared with this one, so voices that already exist do not matter.
  const int voices = backend().voiceCount();
  s->PlayOneShot(clipOf(0.25f, "crash"), 0.5f);
  EXPECT_TRUE(s->isPlaying());  // a one-shot counts as playing
  EXPECT_EQ(backend().voiceCount(), voices + 1);
  // The one-shot lasts 0.25 s: after two frames (0.2 s) it still sounds, after the third (0.3 s)
  // it is over.
  world.RunFrames(2, 0.1f);
  EXPECT_TRUE(s->isPlaying());
  world.Frame(0.1f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(backend().voiceCount(), voices);  // its voice is released

  s->gameObject()->SetActive(false);
  s->Play();  // an inactive source never plays
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlaybackFollowsUnscaledFrameTimeAndEndsWithTheClip) {
  struct Case {
    float pitch;
    bool loop;
    float timeScale;
    int frames;  // of 0.1 s
    bool playing;
    float time;
  };
  // The position is frames times 0.1 times pitch, in a clip of 0.5 s. Pitch 2 reaches 0.4 in two
  // frames and runs out in the third, which ends play and sets the time to 0. A loop wraps
  // instead: 0.7 becomes 0.2. The tiny time scale must change nothing.
  const Case cases[] = {
      {1.0f, false, 1.0f, 4, true, 0.4f},  {1.0f, false, 1.0f, 5, false, 0.0f},
      {2.0f, false, 1.0f, 2, true, 0.4f},  {2.0f, false, 1.0f, 3, false, 0.0f},
      {1.0f, true, 1.0f, 7, true, 0.2f},   {1.0f, false, 0.00001f, 4, true, 0.4f},
      {0.5f, false, 1.0f, 9, true, 0.45f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " loop " << c.loop << " frames " << c.frames);
    Time::setTimeScale(c.timeScale);
    AudioSource* s = source("s", clipOf(0.5f));
    s->setPitch(c.pitch);
    s->setLoop(c.loop);
    s->Play();
    world.RunFrames(c.frames, 0.1f);
    EXPECT_EQ(s->isPlaying(), c.playing);
    EXPECT_NEAR(s->time(), c.time, 1e-4f);
    DestroyImmediate(s->gameObject());
  }
  // The time scale is static, so it is put back for the tests that follow.
  Time::setTimeScale(1.0f);
}

TEST_F(AudioSourceTest, ListenerVolumeAndPause) {
  AudioSource* effect = source("effect", clipOf(10.0f));
  AudioSource* music = source("music", clipOf(10.0f));
  music->setIgnoreListenerVolume(true);
  music->setIgnoreListenerPause(true);
  effect->setVolume(0.8f);
  effect->Play();
  music->Play();

  // The effect should be heard at 0.8 times 0.5, which is 0.4, while the music ignores the
  // listener and stays at 1.
  AudioListener::setVolume(0.5f);
  world.Frame(0.1f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
  // The backend is told the voice's volume and the listener gain apart.
  const VoiceId ev = effect->voice();
  const VoiceId mv = music->voice();
  EXPECT_FLOAT_EQ(backend().audibleGain(ev), 0.4f);
  EXPECT_FLOAT_EQ(backend().audibleGain(mv), 1.0f);
  // Values above 1 are clamped to 1.
  AudioListener::setVolume(3.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  AudioListener::setVolume(0.0f);
  effect->setMute(true);
  world.Frame(0.1f);
  EXPECT_FLOAT_EQ(backend().audibleGain(ev), 0.0f);
  EXPECT_FLOAT_EQ(backend().audibleGain(mv), 1.0f);

  // Both sources have played two frames, 0.2 s. Three paused frames leave the effect there and
  // take the music to 0.5; the frame after the pause brings the effect to 0.3.
  AudioListener::setPause(true);
  world.RunFrames(3, 0.1f);
  EXPECT_NEAR(effect->time(), 0.2f, 1e-5f);  // held
  EXPECT_NEAR(music->time(), 0.5f, 1e-5f);   // ignores the pause
  EXPECT_TRUE(backend().voice(ev)->paused);
  AudioListener::setPause(false);
  world.Frame(0.1f);
  EXPECT_FALSE(backend().voice(ev)->paused);
  EXPECT_NEAR(effect->time(), 0.3f, 1e-5f);
}

TEST_F(AudioSourceTest, PlayOnAwakeAndCopiesPlayOnTheirOwn) {
  GameObject* go = GameObject::Create("horn");
  // Keeping the object inactive delays Awake until the clip is set, so play-on-awake has something
  // to start.
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  s->setClip(clipOf(2.0f));
  s->setLoop(true);
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying());

  GameObject* copy = Instantiate(go);
  auto* c = copy->GetComponent<AudioSource>();
  EXPECT_TRUE(c->isPlaying());  // its own play-on-awake
  // The copy shares the clip and does not duplicate its samples.
  EXPECT_EQ(c->clip(), s->clip());
  world.Frame(0.1f);
  // Destroying the copy must not stop the original, which plays through both frames and reaches
  // 0.2.
  DestroyImmediate(copy);
  world.Frame(0.1f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.2f, 1e-5f);

  s->setEnabled(false);  // disabling stops
  EXPECT_FALSE(s->isPlaying());
}

// The audible distance is a setting of the source that copies keep.
TEST_F(AudioSourceTest, MaximumDistanceIsKeptByCopies) {
  GameObject* go = GameObject::Create("Engine");
  auto* source = go->AddComponent<AudioSource>();
  EXPECT_FLOAT_EQ(source->maxDistance(), 500.0f);
  source->setMaxDistance(60.0f);
  GameObject* copy = Instantiate(go);
  EXPECT_FLOAT_EQ(copy->GetComponent<AudioSource>()->maxDistance(), 60.0f);
  // A negative distance is not stored as given; the test asks only for a positive result.
  source->setMaxDistance(-3.0f);
  EXPECT_GT(source->maxDistance(), 0.0f);
}

}  // namespace
