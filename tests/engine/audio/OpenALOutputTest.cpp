// Sound through OpenAL Soft for real: each case runs in a child process
// (OpenAL Soft reads its configuration once per process) configured to write
// its output to a wave file, which the test then reads back.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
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

using namespace engine;

namespace {

// Runs `body` in a child process with ALSOFT_CONF naming `config`; answers
// the child's exit code (-1 when it did not exit normally).
int RunWithAudioConfig(const std::filesystem::path& config, const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("ALSOFT_CONF", config.c_str(), 1);
    _exit(body());
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t le16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// The largest sample magnitude (0..1) in a PCM16 or float32 wave file;
// -1 when the file is missing or not a wave file.
float PeakOfWaveFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return -1;
  int format = 0, bits = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = le32(b, at + 4);
    const size_t body = at + 8;
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && body + 16 <= b.size()) {
      format = le16(b, body);
      bits = le16(b, body + 14);
      if (format == 0xFFFE && body + 26 <= b.size()) format = le16(b, body + 24);  // extensible: sub-format
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      const size_t end = std::min(b.size(), body + size);
      float peak = 0.0f;
      if (format == 1 && bits == 16) {
        for (size_t i = body; i + 2 <= end; i += 2)
          peak = std::max(peak, std::fabs(static_cast<float>(static_cast<int16_t>(le16(b, i))) / 32768.0f));
      } else if (format == 3 && bits == 32) {
        for (size_t i = body; i + 4 <= end; i += 4) {
          const uint32_t raw = le32(b, i);
          float f;
          std::memcpy(&f, &raw, 4);
          peak = std::max(peak, std::fabs(f));
        }
      } else {
        return -1;
      }
      return peak;
    }
    at = body + size + (size & 1u);
  }
  return -1;
}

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
    testsupport::TempDir dir("redline-openal");
    const auto wave = dir / "out.wav";
    const auto config = dir.WriteFile("alsoft.conf", "drivers = wave\n[wave]\nfile = " + wave.string() + "\n");
    const int code = RunWithAudioConfig(config, [&] {
      std::string error;
      auto device = OpenALDevice::Open(error);
      if (!device) return 10;
      {
        World world;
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
        if (AudioSystem::Get().backend().name() != "openal") return 11;
      }
      device.reset();  // finishes the file
      return 0;
    });
    ASSERT_EQ(code, 0) << c.name;
    const float peak = PeakOfWaveFile(wave);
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
    return !device && !error.empty() ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
