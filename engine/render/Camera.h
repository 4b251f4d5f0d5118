#pragma once
// A camera: projection, viewport, clear settings and the conversions between
// world, viewport (0..1 across the camera's rectangle) and screen (pixels from
// the lower-left corner of the screen or target texture) coordinates.
// The camera looks down its transform's +z; view space is left-handed, so a
// point's z in view space is its distance in front of the camera.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderSlot.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
 public:
  Camera() = default;
  // Copies the settings; post-render listeners stay with the original.
  Camera(const Camera& other);
  ~Camera() override;

  // The first enabled camera (on an active object) tagged "MainCamera", or
  // nullptr.
  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount();

  // Vertical field of view in degrees (perspective).
  float fieldOfView() const { return fieldOfView_; }
  void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
  bool orthographic() const { return orthographic_; }
  void setOrthographic(bool o) { orthographic_ = o; }
  // Half the view's height in world units (orthographic).
  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float s) { orthographicSize_ = s; }
  // Width / height: the pixel rectangle's unless set.
  float aspect() const;
  void setAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0.0f; }
  float nearClipPlane() const { return near_; }
  void setNearClipPlane(float d) { near_ = d; }
  float farClipPlane() const { return far_; }
  void setFarClipPlane(float d) { far_ = d; }
  Color backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(const Color& c) { backgroundColor_ = c; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void setClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  // Drawing order: lower depth first.
  float depth() const { return depth_; }
  void setDepth(float d) { depth_ = d; }
  // Layers drawn (bit per layer).
  uint32_t cullingMask() const { return cullingMask_; }
  void setCullingMask(uint32_t mask) { cullingMask_ = mask; }

  // The viewport in normalised coordinates of the target, clamped to 0..1.
  Rect rect() const { return rect_; }
  void setRect(const Rect& r);
  // The viewport in pixels of the target (the screen or targetTexture).
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  // Renders into this texture instead of the screen when set.
  const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
  void setTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

  Matrix4x4 projectionMatrix() const;
  // World to view space (the inverse of the camera's position and rotation).
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;

  // x, y in pixels, z the distance in front of the camera.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // x, y in 0..1 across the viewport, z the distance in front of the camera.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the screen point (z ignored).
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;

  // Called after this camera has rendered each frame, with its target
  // texture made active. Answers an id for RemovePostRenderListener.
  int AddPostRenderListener(std::function<void(Camera&)> listener);
  void RemovePostRenderListener(int id);
  // Runs the post-render listeners (the render step calls it).
  void NotifyPostRender();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderScene;
  // View-space point from viewport x, y and a distance.
  Vector3 viewportToView(const Vector3& viewport) const;

  float fieldOfView_ = 60.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float aspect_ = 0.0f;  // 0: from the pixel rectangle
  float near_ = 0.3f;
  float far_ = 1000.0f;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 0.0f};
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  float depth_ = 0.0f;
  uint32_t cullingMask_ = 0xFFFFFFFFu;
  Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  std::shared_ptr<RenderTexture> targetTexture_;
  std::vector<std::pair<int, std::function<void(Camera&)>>> postRender_;
  int nextListenerId_ = 1;
  RenderSlot slot_;
};

}  // namespace engine
