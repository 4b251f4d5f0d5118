#pragma once
// The ears of the scene (a component, usually on the main camera) and the
// global listener volume and pause. Volume and pause belong to the running
// world; a paused listener holds every source that does not ignore it.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  ~AudioListener() override;

  // 0..1, applied to every source that does not ignore it.
  static float volume();
  static void setVolume(float volume);
  static bool pause();
  static void setPause(bool paused);

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool registered_ = false;
};

}  // namespace engine
