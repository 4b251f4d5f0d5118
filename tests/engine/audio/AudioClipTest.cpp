/*
 * Checks that AudioClip::Load finds both clips registered in memory and WAV files under the assets
 * directory, and that DecodeWav refuses bad input with a telling error. The helpers build whole
 * WAV files as bytes, which are written to a temporary folder or handed straight to the decoder,
 * in some cases after being damaged. The registry is shared by the whole process, so the fixture
 * clears it before and after each of its tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Low byte first, as RIFF wants it: -32768 becomes 00 80.
void put16(std::vector<uint8_t>& b, int v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}
// Copies exactly four characters and no terminator, so t must have at least four.
void tag(std::vector<uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); }

// A WAVE file with an extra chunk before the data, as editors write them.
std::vector<uint8_t> wav(int channels, int rate, int bits, const std::vector<int16_t>& samples) {
  std::vector<uint8_t> b;
  tag(b, "RIFF");
  put32(b, 0);  // patched below
  tag(b, "WAVE");
  tag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);
  put16(b, channels);
  put32(b, static_cast<uint32_t>(rate));
  // Bytes per second, then bytes per frame: 8000 Hz stereo at 16 bits gives 32000 and 4.
  put32(b, static_cast<uint32_t>(rate * channels * bits / 8));
  put16(b, channels * bits / 8);
  put16(b, bits);
  tag(b, "LIST");
  // The size says 3 although four bytes follow, because padding is not counted. A reader that does
  // not skip the pad byte misses the data chunk.
  put32(b, 3);
  b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size, padded
  tag(b, "data");
  // Samples are stored as 16 bits whatever `bits` says, so the 8-bit case differs in its header
  // only.
  put32(b, static_cast<uint32_t>(samples.size() * 2));
  for (int16_t s : samples) put16(b, s);
  // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
  const uint32_t riff = static_cast<uint32_t>(b.size() - 8);
  for (int i = 0; i < 4; ++i) b[4 + static_cast<size_t>(i)] = static_cast<uint8_t>((riff >> (8 * i)) & 0xFF);
  return b;
}

class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioClipRegistry::Clear();
    AudioClipRegistry::setAssetsDirectory(dir_);
  }
  void TearDown() override {
    AudioClipRegistry::setAssetsDirectory({});
    AudioClipRegistry::Clear();
  }
  testsupport::TempDir tmp_{"redline-audio"};
  // Initialised from tmp_, so it must stay declared after it.
  const std::filesystem::path dir_ = tmp_.path();
};

TEST_F(AudioClipTest, LoadsRegisteredClipsThenWavFiles) {
  auto built = AudioClip::Create("horn", {0.0f, 0.5f}, 1, 22050);
  AudioClipRegistry::Register("Sounds/Horn", built);
  EXPECT_EQ(AudioClip::Load("Sounds/Horn"), built);

  std::filesystem::create_directories(dir_ / "Sfx");
  // Six values in two channels make 3 frames. Samples are scaled by 32768, so 16384 reads as 0.5
  // and -32768 as -1.
  const auto bytes = wav(2, 8000, 16, {0, 16384, -32768, 32767, 100, -100});
  std::ofstream(dir_ / "Sfx" / "beep.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  auto clip = AudioClip::Load("Sfx/beep");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 8000);
  EXPECT_EQ(clip->samples(), 3);
  EXPECT_FLOAT_EQ(clip->length(), 3.0f / 8000.0f);
  ASSERT_EQ(clip->data().size(), 6u);
  EXPECT_FLOAT_EQ(clip->data()[1], 0.5f);
  EXPECT_FLOAT_EQ(clip->data()[2], -1.0f);
  // Equal pointers show that the second load returned the clip already read.
  EXPECT_EQ(AudioClip::Load("Sfx/beep.wav"), AudioClip::Load("Sfx/beep.wav"));  // read once
  EXPECT_EQ(AudioClip::Load("Sfx/beep"), clip);
}

TEST_F(AudioClipTest, MissingClipLogsOncePerPath) {
  LogCapture log;
  EXPECT_EQ(AudioClip::Load("Sounds/Nothing"), nullptr);
  EXPECT_EQ(AudioClip::Load("Sounds/Nothing"), nullptr);
  EXPECT_EQ(AudioClip::Load("Sounds/Other"), nullptr);
  EXPECT_EQ(log.count("\"Sounds/Nothing\""), 1);
  // Three loads failed, but over two different paths, so two messages.
  EXPECT_EQ(log.count("AudioClip: no clip"), 2);
}

TEST(WavDecoderTest, RejectsWhatItCannotRead) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;
  };
  const auto full = wav(1, 8000, 16, {1, 2, 3, 4});
  // The data chunk still declares 8 bytes while only 5 remain.
  const std::vector<uint8_t> truncated(full.begin(), full.end() - 3);
  auto hugeChunk = wav(1, 8000, 16, {1});
  // Offset 16 follows the 12-byte RIFF header and the "fmt " tag. The size becomes 0x7FFFFFFF, far
  // beyond the buffer.
  hugeChunk[16] = 0xFF;  // fmt chunk size
  hugeChunk[17] = 0xFF;
  hugeChunk[18] = 0xFF;
  hugeChunk[19] = 0x7F;
  const Case cases[] = {
      {"not wave", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a RIFF/WAVE"},
      {"8-bit", wav(1, 8000, 8, {1, 2}), "only 16-bit PCM"},
      {"truncated data", truncated, "past the end"},
      {"huge chunk size", hugeChunk, "past the end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WavResult r = DecodeWav(c.bytes);
    EXPECT_FALSE(r.data.has_value());
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
}

}  // namespace
