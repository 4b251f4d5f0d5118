#pragma once
// Renders a camera into a screen-sized texture and hands its pixels to a
// callback after the camera's next rendered frame.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

class CameraShare : public engine::MonoBehaviour {
 public:
  using TextureCallback = std::function<void(engine::Texture2DPtr)>;
  using RenderTextureCallback = std::function<void(engine::RenderTexturePtr)>;

  CameraShare() = default;
  // Copies the authored camera only; a capture in flight stays with the original.
  CameraShare(const CameraShare& other) : engine::MonoBehaviour(other), m_camera(other.m_camera) {}

  void Start() override;
  void OnDestroy() override;

  // Makes a screen-sized target for the camera and hands it to `callback`.
  void CameraRenderTexture(RenderTextureCallback callback);
  // Arms a capture: after the camera's next frame `callback` gets its pixels.
  void GetpixelsScreen(TextureCallback callback);

  const engine::RenderTexturePtr& Render() const { return m_render; }

  bool m_capture = false;
  engine::Ref<engine::Camera> m_camera;
  engine::RenderTexturePtr m_render;
  TextureCallback m_callback;
  std::function<void()> m_animCallback;

 private:
  void Listen();
  void OnPostRender(engine::Camera& camera);

  engine::Ref<engine::Camera> listened_;
  int listenerId_ = 0;
};
