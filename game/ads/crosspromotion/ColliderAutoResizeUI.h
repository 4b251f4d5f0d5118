#pragma once
// Fits a 2D box collider to a UI rectangle when it starts, so that the
// cross-promotion views find their buttons through 2D physics.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"

namespace CrossPromotion {

class ColliderAutoResizeUI : public engine::MonoBehaviour {
 public:
  ColliderAutoResizeUI() = default;
  ColliderAutoResizeUI(const ColliderAutoResizeUI& other)
      : MonoBehaviour(other), m_rectTransform(other.m_rectTransform), m_collider(other.m_collider) {}

  void Start() override { AutoResizeCollider(); }
  void AutoResizeCollider();

  // ---- authored ----
  engine::Ref<engine::RectTransform> m_rectTransform;
  engine::Ref<engine::BoxCollider2D> m_collider;
};

}  // namespace CrossPromotion
