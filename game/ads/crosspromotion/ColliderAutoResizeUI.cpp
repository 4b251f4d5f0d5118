/*
 * Sets a box collider's size and offset from a UI rectangle's size and anchors, doing nothing if
 * either reference is empty.
 */
#include "game/ads/crosspromotion/ColliderAutoResizeUI.h"

using namespace engine;

namespace CrossPromotion {

void ColliderAutoResizeUI::AutoResizeCollider() {
  RectTransform* rt = m_rectTransform.get();
  BoxCollider2D* box = m_collider.get();
  if (!rt || !box) return;
  const float w = rt->rect().width;
  const float h = rt->rect().height;
  const Vector2 lo = rt->anchorMin();
  const Vector2 hi = rt->anchorMax();
  const bool stretchedY = lo.y == 0.0f && hi.y == 1.0f;
  const bool stretchedX = lo.x == 0.0f && hi.x == 1.0f;
  Vector2 offset;
  // Only a strip stretched along one axis and pinned to an edge is shifted: 200 wide at the left
  // edge gives an x offset of -100.
  if (stretchedY) {
    if (lo.x == 0.0f && hi.x == 0.0f) offset = {-0.5f * w, 0.0f};
    else if (lo.x == 1.0f && hi.x == 1.0f) offset = {0.5f * w, 0.0f};
  } else if (stretchedX) {
    if (lo.y == 0.0f && hi.y == 0.0f) offset = {0.0f, -0.5f * h};
    else if (lo.y == 1.0f && hi.y == 1.0f) offset = {0.0f, 0.5f * h};
  }
  box->setOffset(offset);
  box->setSize({w, h});
}

}  // namespace CrossPromotion
