#pragma once
// A bike template's own engine sound: its throttle and idle loops and the
// factor that sets the throttle loop's pitch at the effective maximum RPM.
// The bike sound controller takes them when it sets up.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

class ConfigCar : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::AudioClipPtr _engineThrottle;
  engine::AudioClipPtr _engineNoThrottle;
  float _engineThrottlePitchFactor = 1.0f;

  const engine::AudioClipPtr& EngineThrottle() const { return _engineThrottle; }
  void setEngineThrottle(engine::AudioClipPtr clip) { _engineThrottle = std::move(clip); }
  const engine::AudioClipPtr& EngineNoThrottle() const { return _engineNoThrottle; }
  void setEngineNoThrottle(engine::AudioClipPtr clip) { _engineNoThrottle = std::move(clip); }
  float EngineThrottlePitchFactor() const { return _engineThrottlePitchFactor; }
  void setEngineThrottlePitchFactor(float factor) { _engineThrottlePitchFactor = factor; }
};
