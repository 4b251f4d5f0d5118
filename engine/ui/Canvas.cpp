/*
 * Works out the pixel area, scale and camera of a UI tree and writes the result into the root
 * canvas's RectTransform. A nested canvas passes questions about scale, pixel rect and camera to
 * its root, so its own settings for these don't count while it is nested. Changes that affect
 * layout end in UpdateLayout, and ForceUpdateCanvases repeats it for each active root. Enabled
 * canvases register themselves in a per-world list, which the layout pass and the top-first
 * ordering both read.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The enabled canvases of a world, kept so that per-frame work does not
// search every object.
struct EnabledCanvases {
  std::vector<Canvas*> list;
};

// The tolerance of 1e-5 per axis keeps rounding noise from counting as a move and causing another
// transform write.
bool near(const Vector3& a, const Vector3& b) {
  return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f && std::fabs(a.z - b.z) < 1e-5f;
}

}  // namespace

void Canvas::setRenderMode(RenderMode mode) {
  renderMode_ = mode;
  UpdateLayout();
}

void Canvas::setWorldCamera(Camera* camera) {
  worldCamera_ = camera;
  UpdateLayout();
}

void Canvas::setPlaneDistance(float d) {
  planeDistance_ = d;
  UpdateLayout();
}

void Canvas::setScaleFactor(float s) {
  // UpdateLayout divides by the scale, so zero and negative input become 0.01.
  scaleFactor_ = std::max(s, 0.01f);
  UpdateLayout();
}

RectTransform* Canvas::rectTransform() const {
  // Gives nullptr while the component has no object, and also when the object's transform is not a
  // RectTransform.
  return gameObject() ? dynamic_cast<RectTransform*>(transform()) : nullptr;
}

bool Canvas::isOverlay() const {
  return renderMode_ == RenderMode::ScreenSpaceOverlay ||
         (renderMode_ == RenderMode::ScreenSpaceCamera && !worldCamera_);
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  // This forwards once at most, because the root found here is its own root.
  if (root != this) return root->eventCamera();
  return isOverlay() ? nullptr : worldCamera_.get();
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  // The walk goes on to the top instead of stopping at the first hit, so the highest enabled
  // canvas wins. Disabled canvases in between are skipped, and with none above, this canvas is its
  // own root whether or not it is enabled.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root != this) return root->scaleFactor();
  if (renderMode_ == RenderMode::WorldSpace) return 1.0f;
  Vector2 px = renderingDisplaySize();
  // An active scaler takes precedence over scaleFactor_. The lower bound keeps the result usable
  // as a divisor in UpdateLayout.
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
    return std::max(scaler->ComputeScaleFactor(px.x, px.y), 0.0001f);
  return scaleFactor_;
}

Rect Canvas::pixelRect() const {
  const Canvas* root = rootCanvas();
  if (root != this) return root->pixelRect();
  if (renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_) return worldCamera_->pixelRect();
  if (renderMode_ == RenderMode::WorldSpace) {
    RectTransform* rt = rectTransform();
    Camera* cam = worldCamera_.get();
    if (!rt || !cam) return {};
    // The bounds start inverted, so the first corner replaces both and the later ones widen them.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& w : rt->GetWorldCorners()) {
      Vector3 s = cam->WorldToScreenPoint(w);
      lo = Vector2::Min(lo, {s.x, s.y});
      hi = Vector2::Max(hi, {s.x, s.y});
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  }
  return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Vector2 Canvas::renderingDisplaySize() const { return pixelRect().size(); }

Vector2 Canvas::size() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->rect().size() : Vector2::zero();
}

void Canvas::UpdateLayout() {
  // The object check has to come first, since the setters can run before the component is attached
  // and isRootCanvas reads the transform. World-space and nested canvases keep their authored
  // rect.
  if (!gameObject() || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
  RectTransform* rt = rectTransform();
  if (!rt) {
    Debug::LogError("Canvas: \"" + name() + "\" needs a RectTransform");
    return;
  }
  const Rect px = pixelRect();
  const float s = scaleFactor();
  // A 1920x1080 screen at scale 1.5 gives a 1280x720 rect; the local scale of 1.5 written below
  // brings an overlay back to full pixels.
  const Vector2 size{px.width / s, px.height / s};
  // With both anchors on one point, sizeDelta is the whole size of the rect and doesn't depend on
  // a parent's size.
  if (rt->anchorMin() != Vector2::zero()) rt->setAnchorMin(Vector2::zero());
  if (rt->anchorMax() != Vector2::zero()) rt->setAnchorMax(Vector2::zero());
  if (!(rt->pivot() == Vector2(0.5f, 0.5f))) rt->setPivot({0.5f, 0.5f});
  if (!rt->sizeDelta().Equals(size)) rt->setSizeDelta(size);

  Vector3 position;
  Quaternion rotation = Quaternion::identity();
  float scale = s;
  if (isOverlay()) {
    position = {px.x + px.width * 0.5f, px.y + px.height * 0.5f, 0.0f};
  } else {
    // The camera can't be null here: world space returned early, and a camera canvas without a
    // camera counts as an overlay.
    Camera* cam = worldCamera_.get();
    Transform* ct = cam->transform();
    const float d = planeDistance_;
    // Height of the camera's view at the plane distance. A 60 degree field of view at distance 100
    // sees 2 * 100 * tan(30) = about 115.5 units, so a 720 unit high rect gets a scale of about
    // 0.16.
    const float viewHeight = cam->orthographic() ? 2.0f * cam->orthographicSize()
                                                 : 2.0f * d * std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    position = ct->position() + ct->forward() * d;
    rotation = ct->rotation();
    scale = size.y > 0.0f ? viewHeight / size.y : 1.0f;
  }
  // Without a parent, local and world values are the same, so the local ones can be compared and
  // set. Under a parent the target is still a world pose and goes through the world setters.
  if (!rt->parent()) {
    if (!near(rt->localPosition(), position)) rt->setLocalPosition(position);
    if (!(rt->localRotation() == rotation)) rt->setLocalRotation(rotation);
  } else {
    if (!near(rt->position(), position)) rt->setPosition(position);
    rt->setRotation(rotation);
  }
  if (!near(rt->localScale(), {scale, scale, scale})) rt->setLocalScale({scale, scale, scale});
}

void Canvas::ForceUpdateCanvases() {
  World* w = World::currentOrNull();
  if (!w) return;
  // Loops over a copy, so a canvas that joins or leaves the shared list during a layout doesn't
  // invalidate the iteration.
  std::vector<Canvas*> list = w->GetService<EnabledCanvases>().list;
  for (Canvas* c : list)
    if (c->isActiveAndEnabled() && c->isRootCanvas()) c->UpdateLayout();
}

std::vector<Canvas*> Canvas::allCanvases() { return FindObjectsOfType<Canvas>(); }

std::vector<Canvas*> Canvas::rootCanvasesTopFirst() {
  std::vector<Canvas*> roots;
  World* w = World::currentOrNull();
  if (!w) return roots;
  for (Canvas* c : w->GetService<EnabledCanvases>().list)
    if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  // Objects are created in scene order, so the later-created canvas is the
  // later one in the scene.
  std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    // The render mode outranks the order number: an overlay with sortingOrder 0 comes before a
    // camera canvas with sortingOrder 10.
    const bool ao = a->isOverlay(), bo = b->isOverlay();
    if (ao != bo) return ao;
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() > b->sortingOrder();
    return a->gameObject()->GetInstanceID() > b->gameObject()->GetInstanceID();
  });
  return roots;
}

Camera* Canvas::EventCameraFor(const Component* c) {
  // A nullptr result has several meanings: no component or object, no canvas above it, or a canvas
  // that has no event camera.
  if (!c || !c->gameObject()) return nullptr;
  Canvas* canvas = c->gameObject()->GetComponentInParent<Canvas>();
  return canvas ? canvas->eventCamera() : nullptr;
}

void Canvas::OnEnable() {
  World& w = World::current();
  // Pointer input reaches canvases through the world's event system.
  w.GetService<EventSystem>();
  auto& list = w.GetService<EnabledCanvases>().list;
  // The search keeps a canvas from being listed twice, which would lay it out and return it twice.
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  UpdateLayout();
}

void Canvas::OnDisable() {
  // With no current world there is no list to leave, so this must not ask for one.
  if (World* w = World::currentOrNull()) std::erase(w->GetService<EnabledCanvases>().list, this);
}

}  // namespace engine
