/*
 * Points the camera at a render texture and, when a capture is armed, reads the pixels back in a
 * post-render listener. Listen keeps that listener on one camera at a time, and OnDestroy removes
 * it because its lambda holds `this`.
 */
#include "game/ads/CameraShare.h"

#include <utility>

#include "engine/render/Screen.h"

using namespace engine;

void CameraShare::Start() { Listen(); }

void CameraShare::OnDestroy() {
  if (Camera* cam = listened_.get(); cam && listenerId_) cam->RemovePostRenderListener(listenerId_);
  listenerId_ = 0;
}

// The camera is authored, so it may be set after the component was added.
void CameraShare::Listen() {
  Camera* cam = m_camera.get();
  if (cam == nullptr || (listened_.get() == cam && listenerId_ != 0)) return;
  if (Camera* old = listened_.get(); old && listenerId_) old->RemovePostRenderListener(listenerId_);
  listened_ = cam;
  listenerId_ = cam->AddPostRenderListener([this](Camera& c) { OnPostRender(c); });
}

void CameraShare::CameraRenderTexture(RenderTextureCallback callback) {
  // Screen-sized, 16-bit depth, 8-bit colour channels.
  m_render = RenderTexture::Create(Screen::width(), Screen::height(), 16);
  if (Camera* cam = m_camera.get()) cam->setTargetTexture(m_render);
  Listen();
  if (callback) callback(m_render);
}

void CameraShare::GetpixelsScreen(TextureCallback callback) {
  // CameraRenderTexture runs this lambda once, before it returns, so the callback can be moved out
  // of it.
  CameraRenderTexture([this, callback = std::move(callback)](RenderTexturePtr) mutable {
    m_capture = true;
    m_callback = std::move(callback);
  });
}

void CameraShare::OnPostRender(Camera& camera) {
  if (!m_capture || !m_render) return;
  auto texture = Texture2D::Create(m_render->width(), m_render->height());
  texture->ReadPixels(camera.pixelRect(), 0, 0);
  texture->Apply();
  camera.setTargetTexture(m_render);
  // Disarmed, with the callback moved to a local, before the call, so the callback can arm another
  // capture without having it wiped.
  m_capture = false;
  TextureCallback callback = std::move(m_callback);
  m_callback = nullptr;
  if (callback) callback(texture);
}
