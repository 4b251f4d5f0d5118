#pragma once
// Reads RIFF/WAVE files of 16-bit PCM samples. The bytes come from files on
// disk, so every chunk size is checked against the data before it is used.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct WavData {
  std::vector<float> samples;  // interleaved, in [-1, 1)
  int channels = 0;
  int frequency = 0;
};

struct WavResult {
  std::optional<WavData> data;
  std::string error;  // why there is no data
};

WavResult DecodeWav(std::span<const uint8_t> bytes);

}  // namespace engine
