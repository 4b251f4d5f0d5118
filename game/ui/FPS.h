#pragma once
// The frame counter: counts the frames of each second of unscaled time and
// keeps the last finished count, so costly effects (the mirror camera,
// optional scenery) can switch themselves down on slow machines. Until the
// first second has passed its count reads 0.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class FPS : public engine::MonoBehaviour {
 public:
  // The scene's counter, found by type when none is cached or the cached one
  // is gone; none when no loaded scene holds one.
  static FPS* Instance();

  // ---- authored ----
  engine::Ref<engine::Text> text;  // shows the count; may be unset
  int _MinimumFPS = 30;

  int LastFps() const { return _lastFps; }
  int MinimumFPS() const { return _MinimumFPS; }

  void Start() override;
  void Update() override;

 private:
  static inline engine::Ref<engine::Component> _instance;

  float _timer = 0.0f;
  int _fps = 0;
  int _lastFps = 0;
  bool _active = false;
};
