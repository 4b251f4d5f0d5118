/*
 * Answers pointer queries in stages: a screen point becomes a ray, the ray is cut with the rect's
 * plane, and the world hit is taken into local space and tested against rect(). Each stage passes
 * on the failure of the one before, and the output point is written only on success.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Overlay rays start this far in front of the screen plane.
constexpr float kOverlayRayStart = 10000.0f;

}  // namespace

Ray RectTransformUtility::ScreenPointToRay(const Camera* cam, const Vector2& p) {
  if (cam) return cam->ScreenPointToRay({p.x, p.y, 0.0f});
  // Overlay world x and y are already pixels, so the ray runs straight along +z.
  return Ray({p.x, p.y, -kOverlayRayStart}, {0.0f, 0.0f, 1.0f});
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
  if (!rect) return false;
  Ray ray = ScreenPointToRay(cam, screenPoint);
  Vector3 normal = rect->rotation() * Vector3::back();
  Vector3 origin = rect->position();
  float denom = Vector3::Dot(ray.direction, normal);
  if (std::fabs(denom) < 1e-6f) return false;  // looking along the plane
  // The normal's sign cancels out in this division, so a rect facing away is hit as well. An
  // overlay ray starting at z = -10000 meets an unrotated rect at z = 0 with t = 10000.
  float t = Vector3::Dot(origin - ray.origin, normal) / denom;
  // The plane lies behind the start of the ray.
  if (t < 0.0f) return false;
  worldPoint = ray.GetPoint(t);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
  // A rect flattened to zero scale covers no area (and has no inverse).
  Vector3 scale = rect->lossyScale();
  if (scale.x == 0.0f || scale.y == 0.0f) return false;
  Vector3 local = rect->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                                        const Camera* cam) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
  return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint) {
  if (!cam) return {worldPoint.x, worldPoint.y};
  Vector3 s = cam->WorldToScreenPoint(worldPoint);
  return {s.x, s.y};
}

}  // namespace engine
