/*
 * Start settles once whether this bike's mirrors are live: the player's bike in a race gets the
 * race's mirror camera and its picture, and otherwise the mirror objects are destroyed. Update
 * then paces that camera by switching it on for a single frame between pauses, whose length
 * follows the frame-rate reading. It relies on the flags and the camera reference that Start
 * stored.
 */
#include "game/riding/CarMirrors.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "game/core/FrameRateProbe.h"
#include "game/race/Game.h"
#include "game/riding/CarController.h"

using namespace engine;

void CarMirrors::Start() {
  Game* game = Game::Instance();
  _ingame = game != nullptr;
  const CarController* bike = GetComponentInParent<CarController>();
  const GameObject* self = bike ? bike->gameObject() : gameObject();
  _isPlayerBike = game && game->getPlayerBike() == self;
  _hasMirrors = !_mirrors.empty();
  if (!_hasMirrors) return;
  if (_ingame && _isPlayerBike) {
    GameObject* cameraObject = game->MirrorCamera();
    Camera* camera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
    _mirrorCamera = camera;
    if (!camera) return;
    camera->transform()->setLocalPosition(_cameraPos);
    camera->transform()->setLocalEulerAngles(_cameraRot);
    camera->setFieldOfView(static_cast<float>(_cameraFOV));
    // The mirror glass shows what the mirror camera draws.
    if (const auto& picture = camera->targetTexture())
      for (const Ref<GameObject>& mirror : _mirrors)
        if (GameObject* go = mirror.get())
          if (auto* glass = go->GetComponentInChildren<MeshRenderer>())
            if (Material* m = glass->material()) m->setMainTexture(picture);
    return;
  }
  for (const Ref<GameObject>& mirror : _mirrors)
    if (GameObject* go = mirror.get()) Destroy(go);
  _mirrors.clear();
}

void CarMirrors::Update() {
  if (!_hasMirrors || !_ingame || !_isPlayerBike) return;
  Camera* camera = _mirrorCamera.get();
  const std::optional<FrameRateProbe::Reading> fps = FrameRateProbe::Read();
  // The pause changes by one per frame, so a short dip costs little and recovery is gradual. With
  // no reading the pause shrinks as it does at a good frame rate.
  if (fps && fps->lastFps < fps->minimumFps) {
    _framesToUpdateRender = std::min(_framesToUpdateRender + 1, kMaxFramesToUpdateRender);
  } else {
    _framesToUpdateRender = std::max(_framesToUpdateRender - 1, 0);
  }
  if (!camera) return;
  if (!camera->enabled()) {
    // With a pause of 2 the camera is off for three frames, the one that disabled it and two
    // counted here, then on for one.
    if (framesCount < _framesToUpdateRender) {
      ++framesCount;
      return;
    }
    camera->setEnabled(true);
  } else {
    camera->setEnabled(false);
  }
  framesCount = 0;
}
