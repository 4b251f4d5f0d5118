// The race's synthesised clips through OpenAL Soft's wave-file output: each
// reaches the file audible and unclipped, and the engine loop's pitch
// scales its frequency.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "content/audio/SynthesisedSounds.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/al/OpenALAudioBackend.h"
#include "engine/audio/al/OpenALDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaveOutput.h"

namespace {

using namespace engine;

// Plays `clip` at `pitch` for about `seconds` into a wave file; answers the
// child's exit code.
int PlayToFile(const std::filesystem::path& config, const AudioClipPtr& clip, float pitch, float seconds) {
  return testsupport::RunWithAudioConfig(config, [&] {
    std::string error;
    // The device is declared outside the inner block so that it outlives the world and the source
    // playing through it.
    auto device = OpenALDevice::Open(error);
    if (!device) return 10;
    {
      World world;
      AudioSystem::Get().setBackend(std::make_unique<OpenALAudioBackend>());
      GameObject::Create("Listener")->AddComponent<AudioListener>();
      auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
      source->setClip(clip);
      // Looping keeps a clip shorter than the requested time sounding until the end.
      source->setLoop(true);
      source->setPitch(pitch);
      source->Play();
      // The wave writer mixes in real time on its own thread.
      const int frames = static_cast<int>(seconds / 0.016f);
      // Each 16 ms frame is matched by a real 16 ms sleep, so the file grows along with game time.
      // For 0.25 s that makes 15 frames.
      for (int i = 0; i < frames; ++i) {
        world.Frame(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
      }
    }
    device.reset();  // finishes the file
    return 0;
  });
}

// Sign changes per sample of the first channel over the sounding stretch.
double CrossingsPerSample(const testsupport::WaveSamples& wave) {
  // With first past the end and last at 0, a file with no sample above the threshold fails the
  // test below and yields 0.
  size_t first = wave.samples.size(), last = 0;
  for (size_t i = 0; i < wave.samples.size(); i += static_cast<size_t>(wave.channels))
    if (std::fabs(wave.samples[i]) > 0.01f) {
      first = std::min(first, i);
      last = i;
    }
  if (last <= first) return 0.0;
  int crossings = 0;
  const size_t step = static_cast<size_t>(wave.channels);
  for (size_t i = first + step; i <= last; i += step)
    if ((wave.samples[i - step] < 0.0f) != (wave.samples[i] < 0.0f)) ++crossings;
  // Indices count interleaved samples, so the span is divided by the channel count. In stereo,
  // first = 100 and last = 300 span 100 sample frames; 20 crossings then give 0.2.
  return static_cast<double>(crossings) / static_cast<double>((last - first) / step);
}

TEST(RaceAudioOpenALTest, EveryRaceClipIsAudibleAndUnclipped) {
  for (const auto& [path, clip] : content::SynthesiseRaceClips()) {
    testsupport::TempDir dir("redline-race-audio");
    const auto wave = dir / "out.wav";
    const auto config = dir.WriteFile("alsoft.conf", "drivers = wave\n[wave]\nfile = " + wave.string() + "\n");
    // A non-zero code, such as 10 when no device opens, stops the test before it reads the wave
    // file.
    ASSERT_EQ(PlayToFile(config, clip, 1.0f, 0.25f), 0) << path;
    const float peak = testsupport::PeakOfWaveFile(wave);
    EXPECT_GT(peak, 0.02f) << path << " is silent";
    EXPECT_LT(peak, 0.99f) << path << " clips";
  }
}

TEST(RaceAudioOpenALTest, TheEngineLoopsFrequencyFollowsItsPitch) {
  AudioClipPtr engineLoop;
  for (const auto& [path, clip] : content::SynthesiseRaceClips())
    if (path == "Sounds/Bike/engine_throttle_single") engineLoop = clip;
  ASSERT_NE(engineLoop, nullptr);
  double rate[2] = {};
  const float pitches[2] = {0.6f, 1.0f};
  for (int i = 0; i < 2; ++i) {
    testsupport::TempDir dir("redline-race-audio");
    const auto wave = dir / "out.wav";
    const auto config = dir.WriteFile("alsoft.conf", "drivers = wave\n[wave]\nfile = " + wave.string() + "\n");
    ASSERT_EQ(PlayToFile(config, engineLoop, pitches[i], 0.6f), 0);
    const auto samples = testsupport::ReadWaveFile(wave);
    ASSERT_TRUE(samples.has_value());
    rate[i] = CrossingsPerSample(*samples);
  }
  ASSERT_GT(rate[1], 0.0);
  // Playing at 0.6 stretches the same waveform over more samples, so crossings per sample drop by
  // that factor. Taking the ratio of two runs cancels the output rate and the clip's own pitch;
  // the tolerance is a tenth of the expected value.
  EXPECT_NEAR(rate[0] / rate[1], 0.6, 0.06);
}

}  // namespace
