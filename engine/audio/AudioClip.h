#pragma once
// A sound held in memory as float samples in [-1, 1], interleaved by channel.
// Clips are shared through shared_ptr. Load finds a clip by resource path:
// one that content code registered, else a 16-bit PCM .wav file under the
// assets folder.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioClip : public Object {
 public:
  AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

  // Channels below 1 count as 1 and a frequency below 1 as 44100, so length
  // stays finite; a trailing partial frame is dropped.
  static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                           int frequency);
  // The registered clip at `path`, else the decoded file; nullptr (with one
  // logged line per path) when there is neither.
  static std::shared_ptr<AudioClip> Load(std::string_view path);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Sample frames (samples per channel).
  int samples() const { return channels_ > 0 ? static_cast<int>(data_.size()) / channels_ : 0; }
  // Seconds.
  float length() const;
  // Interleaved samples.
  const std::vector<float>& data() const { return data_; }

 private:
  std::string name_;
  std::vector<float> data_;
  int channels_ = 1;
  int frequency_ = 44100;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
