#pragma once
// A scroll view: content larger than the viewport, moved by dragging along
// the enabled axes. The content follows the finger from where the press
// began and stops at its edges (Clamped; Elastic behaves the same, with no
// spring back); there is no inertia, so it stands still on release.
//
// Normalised position per axis: 0 shows the content's left / bottom edge,
// 1 its right / top edge. onValueChanged tells the new normalised position
// at once when this scroll view moves the content, and in LateUpdate when
// something else moved or resized it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public MonoBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;
  // Copies the settings, not a drag under way.
  ScrollRect(const ScrollRect& other);

  RectTransform* content() const { return content_.get(); }
  void setContent(RectTransform* content);
  // The visible window; this object's rect when unset.
  RectTransform* viewport() const { return viewport_.get(); }
  void setViewport(RectTransform* viewport) { viewport_ = viewport; }
  RectTransform* viewRect() const;
  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void setVertical(bool on) { vertical_ = on; }
  MovementType movementType() const { return movementType_; }
  void setMovementType(MovementType m) { movementType_ = m; }

  Vector2 normalizedPosition() const;
  void setNormalizedPosition(const Vector2& p);
  float horizontalNormalizedPosition() const;
  void setHorizontalNormalizedPosition(float v);
  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float v);

  // The content's bounds in the viewport's local space.
  Rect contentBounds() const;
  bool isDragging() const { return dragging_; }

  UiEvent<Vector2> onValueChanged;

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void LateUpdate() override;

 private:
  float normalizedOn(int axis) const;
  void setNormalizedOn(int axis, float value);
  // Moves the content by a vector in viewport space.
  void moveContent(const Vector2& delta);
  void notifyIfMoved();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Clamped;

  bool dragging_ = false;
  Vector2 dragPointerStart_;
  Vector2 dragContentStart_;
  bool notified_ = false;
  Vector2 lastNotified_;
};

}  // namespace engine
