#pragma once
// The rear-view mirrors of the player's bike. At the start of a race the
// race's mirror camera is posed for this bike and the mirrors show what it
// draws; other bikes lose their mirror objects. The mirror camera renders
// one frame in (_framesToUpdateRender + 2): every other frame normally, and
// down to one in 62 while the frame-rate counter stays below its minimum.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

class CarMirrors : public engine::MonoBehaviour {
 public:
  static constexpr int kMaxFramesToUpdateRender = 60;

  // ---- authored ----
  std::vector<engine::Ref<engine::GameObject>> _mirrors;
  engine::Vector3 _cameraPos{0.0f, -0.8f, -0.8f};
  engine::Vector3 _cameraRot{155.0f, 0.0f, 180.0f};
  int _cameraFOV = 90;

  const std::vector<engine::Ref<engine::GameObject>>& Mirrors() const { return _mirrors; }
  void setMirrors(std::vector<engine::Ref<engine::GameObject>> mirrors) { _mirrors = std::move(mirrors); }
  bool HasMirrors() const { return _hasMirrors; }
  int FramesToUpdateRender() const { return _framesToUpdateRender; }
  engine::Camera* MirrorCamera() const { return _mirrorCamera.get(); }

  void Start() override;
  void Update() override;

 private:
  bool _hasMirrors = false;
  int _framesToUpdateRender = 0;
  engine::Ref<engine::Camera> _mirrorCamera;
  int framesCount = 0;
  bool _ingame = false;
  bool _isPlayerBike = false;
};
