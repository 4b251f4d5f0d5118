/*
 * Runs a test body in a child that has its own OpenAL Soft configuration, and decodes wave files
 * into float samples. The reader walks the RIFF chunks, remembers the format from "fmt " and
 * returns at the first "data" chunk, so the format has to come first.
 */
#include "tests/support/WaveOutput.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace testsupport {

namespace {

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

}  // namespace

int RunWithAudioConfig(const std::filesystem::path& config, const std::function<int()>& body) {
  // Text still buffered at the fork would be copied into the child and could be printed twice.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("ALSOFT_CONF", config.c_str(), 1);
    // Only the low eight bits reach the parent: a body returning 256 looks like 0.
    _exit(body());
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::optional<WaveSamples> ReadWaveFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  int format = 0, bits = 0;
  WaveSamples out;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = le32(b, at + 4);
    const size_t body = at + 8;
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && body + 16 <= b.size()) {
      format = le16(b, body);
      out.channels = std::max<int>(1, le16(b, body + 2));
      bits = le16(b, body + 14);
      if (format == 0xFFFE && body + 26 <= b.size()) format = le16(b, body + 24);  // extensible: sub-format
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      // A declared size beyond the end of the file is cut to the bytes present.
      const size_t end = std::min(b.size(), body + size);
      if (format == 1 && bits == 16) {
        // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
        for (size_t i = body; i + 2 <= end; i += 2)
          out.samples.push_back(static_cast<float>(static_cast<int16_t>(le16(b, i))) / 32768.0f);
      } else if (format == 3 && bits == 32) {
        for (size_t i = body; i + 4 <= end; i += 4) {
          const uint32_t raw = le32(b, i);
          float f;
          std::memcpy(&f, &raw, 4);
          out.samples.push_back(f);
        }
      } else {
        return std::nullopt;
      }
      return out;
    }
    // Chunks are padded to even length: a 5-byte body at offset 20 puts the next header at 26.
    at = body + size + (size & 1u);
  }
  return std::nullopt;
}

// A valid file without samples gives 0, which stays distinct from the -1 of an unreadable one.
float PeakOfWaveFile(const std::filesystem::path& path) {
  const std::optional<WaveSamples> wave = ReadWaveFile(path);
  if (!wave) return -1.0f;
  float peak = 0.0f;
  for (float s : wave->samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

}  // namespace testsupport
