#pragma once
// Conversions between screen points and rects. `cam` is the canvas's event
// camera: nullptr for overlay canvases, whose world space is screen pixels.
// Points off a rect's plane (or behind the camera) answer false.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  static Ray ScreenPointToRay(const Camera* cam, const Vector2& screenPoint);
  // Where the screen point meets the rect's plane, in world space.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                 const Camera* cam, Vector3& worldPoint);
  // ... in the rect's local space (the space of rect()).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                 const Camera* cam, Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint,
                                           const Camera* cam = nullptr);
  static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint);
};

}  // namespace engine
