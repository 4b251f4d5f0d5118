#pragma once
// A value between minValue and maxValue picked by pressing or dragging along
// the slider. The fill rect grows with the value and the handle rect follows
// it (both are anchored inside their parents).
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  Slider(const Slider&) = default;

  float minValue() const { return min_; }
  void setMinValue(float v);
  float maxValue() const { return max_; }
  void setMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool on);
  float value() const { return value_; }
  // Clamped (and rounded for whole numbers); notifies when it changes.
  void setValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void setNormalizedValue(float n);
  Direction direction() const { return direction_; }
  void setDirection(Direction d);
  RectTransform* fillRect() const { return fillRect_.get(); }
  void setFillRect(RectTransform* r);
  RectTransform* handleRect() const { return handleRect_.get(); }
  void setHandleRect(RectTransform* r);

  UiEvent<float> onValueChanged;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 private:
  float clampValue(float v) const;
  void set(float v, bool notify);
  void updateVisuals();
  void updateFromPointer(const PointerEventData& e);

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
};

}  // namespace engine
