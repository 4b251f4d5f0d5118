#pragma once
// Records the name of every clip a sound source starts while alive (the
// engine's start observer, which the --trace-audio lines also come from).
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace testsupport {

class AudioStartLog {
 public:
  AudioStartLog() {
    engine::AudioSystem::SetStartObserver([this](const engine::AudioStart& start) {
      starts_.push_back(start.clip ? start.clip->name() : std::string());
    });
  }
  ~AudioStartLog() { engine::AudioSystem::SetStartObserver({}); }
  AudioStartLog(const AudioStartLog&) = delete;
  AudioStartLog& operator=(const AudioStartLog&) = delete;

  const std::vector<std::string>& starts() const { return starts_; }
  int count(const std::string& clip) const {
    return static_cast<int>(std::count(starts_.begin(), starts_.end(), clip));
  }
  void Clear() { starts_.clear(); }

 private:
  std::vector<std::string> starts_;
};

}  // namespace testsupport
