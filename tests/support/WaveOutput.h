#pragma once
// Sound through OpenAL Soft for real, written to a wave file: a case runs in
// a child process (OpenAL Soft reads its configuration once per process)
// configured with `drivers = wave`, and the test reads the file back.
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace testsupport {

// Runs `body` in a child process with ALSOFT_CONF naming `config`; answers
// the child's exit code (-1 when it did not exit normally).
int RunWithAudioConfig(const std::filesystem::path& config, const std::function<int()>& body);

// The samples of a PCM16 or float32 wave file, in [-1, 1], interleaved.
struct WaveSamples {
  int channels = 1;
  std::vector<float> samples;
};
// nullopt when the file is missing or not such a wave file.
std::optional<WaveSamples> ReadWaveFile(const std::filesystem::path& path);

// The largest sample magnitude (0..1); -1 when the file is missing or not a
// wave file.
float PeakOfWaveFile(const std::filesystem::path& path);

}  // namespace testsupport
