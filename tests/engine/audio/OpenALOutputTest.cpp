// Sound through OpenAL Soft for real, through its wave-file output
// (tests/support/WaveOutput.h).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/al/OpenALAudioBackend.h"
#include "engine/audio/al/OpenALDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaveOutput.h"

using namespace engine;
using testsupport::PeakOfWaveFile;
using testsupport::RunWithAudioConfig;

namespace {

// A 440 Hz sine with amplitude 0.5, well above the 0.1 that counts as audible below.
std::shared_ptr<AudioClip> Tone(float seconds) {
  const int rate = 22050;
  std::vector<float> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / rate);
  return AudioClip::Create("tone", std::move(samples), 1, rate);
}

TEST(OpenALOutputTest, SourcesReachTheWaveFileWithTheirGains) {
  struct Case {
    const char* name;
    float listenerVolume;
    bool ignoreListenerVolume;
    bool oneShot;
    bool audible;
  };
  const Case cases[] = {
      {"played clip", 1.0f, false, false, true},
      {"one-shot", 1.0f, false, true, true},
      {"listener volume 0 silences it", 0.0f, false, false, false},
      {"source ignoring the listener volume", 0.0f, true, false, true},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so the peak cannot come from the file of an earlier case.
    testsupport::TempDir dir("redline-openal");
    const auto wave = dir / "out.wav";
    const auto config = dir.WriteFile("alsoft.conf", "drivers = wave\n[wave]\nfile = " + wave.string() + "\n");
    // The lambda's result comes back as the code: 10 when no device opened, 11 when the backend in
    // use is not OpenAL, 0 when all went well.
    const int code = RunWithAudioConfig(config, [&] {
      std::string error;
      auto device = OpenALDevice::Open(error);
      if (!device) return 10;
      {
        World world;
        // Set before the source exists, so that its playback goes to OpenAL from the start.
        AudioSystem::Get().setBackend(std::make_unique<OpenALAudioBackend>());
        GameObject::Create("Listener")->AddComponent<AudioListener>();
        AudioListener::setVolume(c.listenerVolume);
        auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
        source->setIgnoreListenerVolume(c.ignoreListenerVolume);
        if (c.oneShot) {
          source->PlayOneShot(Tone(0.3f));
        } else {
          source->setClip(Tone(0.3f));
          source->Play();
        }
        // The wave writer mixes in real time on its own thread.
        for (int i = 0; i < 25; ++i) {
          world.Frame(0.016f);
          std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        // Without this check, the silent case could pass on a backend that plays nothing at all.
        if (AudioSystem::Get().backend().name() != "openal") return 11;
      }
      device.reset();  // finishes the file
      return 0;
    });
    ASSERT_EQ(code, 0) << c.name;
    const float peak = PeakOfWaveFile(wave);
    // A negative peak stands for a missing file. It has to be ruled out first, because it would
    // also satisfy the silence check.
    ASSERT_GE(peak, 0.0f) << c.name << ": no wave file was written";
    if (c.audible) {
      EXPECT_GT(peak, 0.1f) << c.name;
    } else {
      EXPECT_LT(peak, 0.001f) << c.name;
    }
  }
}

TEST(OpenALOutputTest, NoDeviceOpensWithoutAUsableDriver) {
  testsupport::TempDir dir("redline-openal");
  const auto config = dir.WriteFile("alsoft.conf", "drivers = no-such-driver\n");
  const int code = RunWithAudioConfig(config, [] {
    std::string error;
    auto device = OpenALDevice::Open(error);
    // Success needs both a null device and a message that says why.
    return !device && !error.empty() ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
