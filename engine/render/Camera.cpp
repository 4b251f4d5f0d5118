/*
 * Places a camera in the scene's list while it is enabled and turns its settings into matrices,
 * rectangles and rays. Points travel from world through view to viewport and on to screen, and the
 * reverse path undoes each step. Matrices and pixel rectangles are worked out on every call, so a
 * changed transform, target or setting shows at once. Post-render listeners sit in a list that may
 * change while it is being run.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Screen.h"

namespace engine {

// Members are listed by hand, so a new setting must be added here or copies get its default. slot_
// is left out, so the copy does not take over the original's registration.
Camera::Camera(const Camera& other)
    : Component(other),
      fieldOfView_(other.fieldOfView_),
      orthographic_(other.orthographic_),
      orthographicSize_(other.orthographicSize_),
      aspect_(other.aspect_),
      near_(other.near_),
      far_(other.far_),
      backgroundColor_(other.backgroundColor_),
      clearFlags_(other.clearFlags_),
      depth_(other.depth_),
      cullingMask_(other.cullingMask_),
      rect_(other.rect_),
      targetTexture_(other.targetTexture_) {}

Camera::~Camera() {
  // Find() may answer null, in which case there is no list to leave.
  if (slot_.registered())
    if (RenderScene* scene = RenderScene::Find()) scene->remove(this);
}

void Camera::OnEnable() { RenderScene::Get().add(this); }

void Camera::OnDisable() {
  if (RenderScene* scene = RenderScene::Find()) scene->remove(this);
}

Camera* Camera::main() {
  RenderScene* scene = RenderScene::Find();
  if (!scene) return nullptr;
  for (Camera* c : scene->cameras())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  RenderScene* scene = RenderScene::Find();
  return scene ? scene->cameras() : std::vector<Camera*>{};
}

int Camera::allCamerasCount() {
  RenderScene* scene = RenderScene::Find();
  return scene ? static_cast<int>(scene->cameras().size()) : 0;
}

void Camera::setRect(const Rect& r) {
  // Clamps the edges, not the size: x = -0.25 with width 0.5 gives edges 0 and 0.25, so width
  // 0.25. The max keeps a negative width from putting the right edge before the left.
  const float x0 = Mathf::Clamp01(r.x), y0 = Mathf::Clamp01(r.y);
  const float x1 = std::max(x0, Mathf::Clamp01(r.x + r.width));
  const float y1 = std::max(y0, Mathf::Clamp01(r.y + r.height));
  rect_ = Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect Camera::pixelRect() const {
  const float w = targetTexture_ ? static_cast<float>(targetTexture_->width()) : static_cast<float>(Screen::width());
  const float h = targetTexture_ ? static_cast<float>(targetTexture_->height()) : static_cast<float>(Screen::height());
  return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
  if (aspect_ > 0.0f) return aspect_;
  const Rect p = pixelRect();
  // A rectangle without height answers 1 instead of dividing by zero.
  return p.height > 0.0f ? p.width / p.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
  const float a = aspect();
  if (orthographic_) {
    const float s = orthographicSize_;
    // With size 5 and aspect 2 the view spans -10..10 across and -5..5 up.
    return Matrix4x4::Ortho(-s * a, s * a, -s, s, near_, far_);
  }
  return Matrix4x4::Perspective(fieldOfView_, a, near_, far_);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  const Transform* t = transform();
  // Unit scale keeps the transform's own scale out of the view, so view z stays in world units.
  return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  const Matrix4x4 p = projectionMatrix();
  const Vector4 clip = p * Vector4{view.x, view.y, view.z, 1.0f};
  const float w = clip.w;
  // Maps -1..1 to 0..1; z is the view distance, not the projected depth, so that
  // ViewportToWorldPoint can take the result back.
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

// Undoes the projection without inverting its matrix. With a 90 degree field of view and aspect 2,
// viewport (1, 0.5, 10) gives (20, 0, 10); in orthographic mode distance does not affect x and y.
Vector3 Camera::viewportToView(const Vector3& viewport) const {
  const float nx = viewport.x * 2.0f - 1.0f;
  const float ny = viewport.y * 2.0f - 1.0f;
  const float a = aspect();
  if (orthographic_) return {nx * orthographicSize_ * a, ny * orthographicSize_, viewport.z};
  const float tanHalf = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
  return {nx * tanHalf * a * viewport.z, ny * tanHalf * viewport.z, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  return cameraToWorldMatrix().MultiplyPoint3x4(viewportToView(viewport));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  const Rect p = pixelRect();
  return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  const Rect p = pixelRect();
  const float w = p.width != 0.0f ? p.width : 1.0f;
  const float h = p.height != 0.0f ? p.height : 1.0f;
  return {(s.x - p.x) / w, (s.y - p.y) / h, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, near_});
  if (orthographic_) return Ray(origin, transform()->forward());
  // Perspective rays fan out from the camera's position, while orthographic ones all run along its
  // forward axis.
  return Ray(origin, origin - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

int Camera::AddPostRenderListener(std::function<void(Camera&)> listener) {
  const int id = nextListenerId_++;
  postRender_.emplace_back(id, std::move(listener));
  return id;
}

void Camera::RemovePostRenderListener(int id) {
  // Only empties the entry: erasing here would shift the indices NotifyPostRender is walking. The
  // next pass drops it.
  for (auto& entry : postRender_)
    if (entry.first == id) entry.second = nullptr;  // safe while listeners run
}

void Camera::NotifyPostRender() {
  // The count is fixed first, so listeners added during the pass wait for the next one.
  const size_t n = postRender_.size();
  for (size_t i = 0; i < n; ++i) {
    // Calls a copy, because adding may reallocate the vector and a listener removing itself clears
    // the stored function.
    auto fn = postRender_[i].second;  // a listener may add listeners
    if (fn) fn(*this);
  }
  std::erase_if(postRender_, [](const auto& e) { return !e.second; });
}

}  // namespace engine
