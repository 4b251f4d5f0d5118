/*
 * Builds clips from raw samples and loads them by resource path. Load asks the registry first,
 * then reads and decodes a file under the assets folder, and registers the result so the next call
 * for that path stops at the first step. A failure returns null and is not cached as a result, so
 * a later call tries the file again.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <iterator>

#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(samples)),
      channels_(channels < 1 ? 1 : channels),
      frequency_(frequency < 1 ? 44100 : frequency) {
  // Whole frames only: 7 samples in stereo become 6. channels_ is already at least 1 here, so the
  // modulo cannot divide by zero.
  data_.resize(data_.size() - data_.size() % static_cast<size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
  return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

float AudioClip::length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  if (auto clip = AudioClipRegistry::Find(path)) return clip;

  std::filesystem::path file = AudioClipRegistry::assetsDirectory() / std::filesystem::path(std::string(path));
  // Appended rather than replaced, so "Ui/Click.v2" becomes "Ui/Click.v2.wav".
  if (file.extension() != ".wav") file += ".wav";
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (AudioClipRegistry::NoteMissing(path))
      Debug::LogError("AudioClip: no clip at \"" + std::string(path) + "\"");
    return nullptr;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  WavResult wav = DecodeWav(bytes);
  if (!wav.data) {
    if (AudioClipRegistry::NoteMissing(path))
      Debug::LogError("AudioClip: cannot read " + file.string() + ": " + wav.error);
    return nullptr;
  }
  auto clip = Create(file.stem().string(), std::move(wav.data->samples), wav.data->channels, wav.data->frequency);
  AudioClipRegistry::Register(std::string(path), clip);
  return clip;
}

}  // namespace engine
