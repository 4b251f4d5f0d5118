/*
 * Keeps a value within its limits and ties it to the anchors of the fill and handle rects. Value
 * changes go through set, which clamps, moves the rects and optionally notifies. For pointer input
 * the screen point becomes a fraction of the track, setNormalizedValue maps it onto the limits and
 * set stores it, so drags and calls from code obey the same rules.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::clampValue(float v) const {
  float c = Mathf::Clamp(v, min_, max_);
  // Halves round away from zero: with limits 0 and 10, 2.5 becomes 3.
  if (wholeNumbers_) c = std::round(c);
  return c;
}

void Slider::set(float v, bool notify) {
  float c = clampValue(v);
  if (c == value_) return;
  value_ = c;
  updateVisuals();
  // Runs last, so a listener finds the rects already moved.
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::SetValueWithoutNotify(float v) { set(v, false); }

void Slider::setMinValue(float v) {
  min_ = v;
  set(value_, true);
  // Needed even when the value stays and set returns early: at value 5 with maximum 10, raising
  // the minimum from 0 to 4 moves the fraction from 0.5 to about 0.17.
  updateVisuals();
}

void Slider::setMaxValue(float v) {
  max_ = v;
  set(value_, true);
  updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
  wholeNumbers_ = on;
  set(value_, true);
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0.0f;
  return Mathf::InverseLerp(min_, max_, value_);
}

// With limits 10 and 20, 0.25 gives 12.5, or 13 for whole numbers.
void Slider::setNormalizedValue(float n) { setValue(min_ + (max_ - min_) * Mathf::Clamp01(n)); }

void Slider::setDirection(Direction d) {
  direction_ = d;
  updateVisuals();
}

void Slider::setFillRect(RectTransform* r) {
  fillRect_ = r;
  updateVisuals();
}

void Slider::setHandleRect(RectTransform* r) {
  handleRect_ = r;
  updateVisuals();
}

void Slider::updateVisuals() {
  const int axis = (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1;
  const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect_.get()) {
    // Starting from the present anchors leaves the other axis as it was.
    Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
    if (reversed) {
      // At n = 0.25 a reversed fill spans 0.75 to 1.
      lo[axis] = 1.0f - n;
      hi[axis] = 1.0f;
    } else {
      lo[axis] = 0.0f;
      hi[axis] = n;
    }
    fill->setAnchorMin(lo);
    fill->setAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
    lo[axis] = hi[axis] = reversed ? 1.0f - n : n;
    handle->setAnchorMin(lo);
    handle->setAnchorMax(hi);
  }
}

void Slider::updateFromPointer(const PointerEventData& e) {
  // The track is the handle's parent, else the fill's, else the slider.
  RectTransform* track = nullptr;
  if (RectTransform* h = handleRect_.get()) track = h->parentRect();
  if (!track)
    if (RectTransform* f = fillRect_.get()) track = f->parentRect();
  if (!track) track = dynamic_cast<RectTransform*>(transform());
  if (!track) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, e.position, Canvas::EventCameraFor(this), local))
    return;
  const int axis = (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1;
  const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  Rect r = track->rect();
  const float size = axis == 0 ? r.width : r.height;
  if (size <= 0.0f) return;
  // With a rect minimum of -100 and a width of 200, local 50 gives 150 / 200 = 0.75, or 0.25 when
  // reversed.
  float n = Mathf::Clamp01((local[axis] - r.min()[axis]) / size);
  setNormalizedValue(reversed ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  // The base handles selection and the pressed look but doesn't report whether it took the press,
  // so the checks are made again here.
  Selectable::OnPointerDown(e);
  if (e.button == PointerEventData::InputButton::Left && IsActive() && IsInteractable()) updateFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left && IsActive() && IsInteractable()) updateFromPointer(e);
}

}  // namespace engine
