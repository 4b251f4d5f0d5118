#pragma once
// What a UI raycast hit: the object of the top-most raycast target under a
// screen point and where.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;
class Graphic;

struct RaycastResult {
  Ref<GameObject> gameObject;  // empty when nothing was hit
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;
  Vector2 screenPosition;
  Vector3 worldPosition;
  // Drawing index within its canvas: higher draws later (on top).
  int depth = 0;

  bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
