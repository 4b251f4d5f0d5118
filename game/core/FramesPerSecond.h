#pragma once
// Frame-rate sampler: averages frames per second over windows of `_interval`
// seconds while the menu shows or a race is in play. Nothing reads the
// averages; it has no effect on the game.
#include <vector>

#include "engine/core/Behaviour.h"

class FramesPerSecond : public engine::MonoBehaviour {
 public:
  // Authored: length of one window in seconds (0 or less: one window from
  // StartTest to FinishTest).
  float _interval = 0.0f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void StartTest();
  // Keeps the window's average when it lasted more than a second.
  void FinishTest();

  const std::vector<float>& averages() const { return _lista; }

 private:
  bool _started = false;
  bool _inMenu = false;
  std::vector<float> _lista;
  float _timer = 0.0f;
  int _frames = 0;
};
