/*
 * Scrolls by comparing the content's bounds with the view rect, both in the view rect's local
 * space. Drags and normalised setters work out a shift there and hand it to moveContent(), which
 * converts it for the content's parent. Each path ends in notifyIfMoved(), which compares the
 * position with the last one reported, so the same check in LateUpdate() also catches moves made
 * elsewhere. OnDrag() does nothing until OnBeginDrag() has recorded where the drag began.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// notified_ stays false in the copy, so it takes its own baseline before reporting a move.
ScrollRect::ScrollRect(const ScrollRect& other)
    : MonoBehaviour(other),
      IBeginDragHandler(other),
      IDragHandler(other),
      IEndDragHandler(other),
      onValueChanged(other.onValueChanged),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_) {}

void ScrollRect::setContent(RectTransform* content) {
  content_ = content;
  // Makes the new content's position a fresh baseline, so swapping content raises no event.
  notified_ = false;
  notifyIfMoved();
}

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.get()) return v;
  return gameObject() ? dynamic_cast<RectTransform*>(transform()) : nullptr;
}

Rect ScrollRect::contentBounds() const {
  RectTransform* c = content_.get();
  RectTransform* v = viewRect();
  if (!c || !v) return {};
  auto corners = c->GetWorldCorners();
  Vector3 first = v->InverseTransformPoint(corners[0]);
  Vector2 lo{first.x, first.y}, hi = lo;
  for (const Vector3& w : corners) {
    Vector3 p = v->InverseTransformPoint(w);
    lo = Vector2::Min(lo, {p.x, p.y});
    hi = Vector2::Max(hi, {p.x, p.y});
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

float ScrollRect::normalizedOn(int axis) const {
  RectTransform* v = viewRect();
  if (!content_.get() || !v) return 0.0f;
  Rect cb = contentBounds();
  Rect vb = v->rect();
  const float hidden = cb.size()[axis] - vb.size()[axis];
  // Content that fits has no range to divide by, so the answer is one end or the other.
  if (hidden <= 0.0f) return vb.min()[axis] > cb.min()[axis] ? 1.0f : 0.0f;
  // With the view at 0 to 100 and the content at -50 to 250, 200 units are hidden and the result
  // is 50 / 200 = 0.25.
  return (vb.min()[axis] - cb.min()[axis]) / hidden;
}

void ScrollRect::setNormalizedOn(int axis, float value) {
  RectTransform* v = viewRect();
  if (!content_.get() || !v) return;
  Rect cb = contentBounds();
  Rect vb = v->rect();
  const float hidden = cb.size()[axis] - vb.size()[axis];
  // For the same 300 units of content, a value of 0.5 wants the lower edge at -100. The value is
  // not clamped, and when the content is smaller than the view, 0 still aligns the lower edges and
  // 1 the upper ones.
  const float wantMin = vb.min()[axis] - value * hidden;
  const float delta = wantMin - cb.min()[axis];
  if (std::fabs(delta) > 0.01f) {
    Vector2 d;
    d[axis] = delta;
    moveContent(d);
  }
}

Vector2 ScrollRect::normalizedPosition() const { return {normalizedOn(0), normalizedOn(1)}; }

void ScrollRect::setNormalizedPosition(const Vector2& p) {
  setNormalizedOn(0, p.x);
  setNormalizedOn(1, p.y);
  // Notifies once after both axes are set, so listeners do not see a half-applied position.
  notifyIfMoved();
}

float ScrollRect::horizontalNormalizedPosition() const { return normalizedOn(0); }

void ScrollRect::setHorizontalNormalizedPosition(float v) {
  setNormalizedOn(0, v);
  notifyIfMoved();
}

float ScrollRect::verticalNormalizedPosition() const { return normalizedOn(1); }

void ScrollRect::setVerticalNormalizedPosition(float v) {
  setNormalizedOn(1, v);
  notifyIfMoved();
}

void ScrollRect::moveContent(const Vector2& delta) {
  RectTransform* c = content_.get();
  RectTransform* v = viewRect();
  if (!c || !v) return;
  // The shift is in view space but localPosition is in the parent's space, so it goes through
  // world space to allow for differing scale or rotation.
  Vector3 world = v->TransformVector({delta.x, delta.y, 0.0f});
  Transform* p = c->parent();
  Vector3 local = p ? p->InverseTransformVector(world) : world;
  c->setLocalPosition(c->localPosition() + local);
}

void ScrollRect::notifyIfMoved() {
  if (!content_.get() || !viewRect()) return;
  Vector2 n = normalizedPosition();
  if (!notified_) {
    // The first reading is the baseline, not a move.
    notified_ = true;
    lastNotified_ = n;
    return;
  }
  if (n == lastNotified_) return;
  // Stored before the call, so a handler that leads back here compares against the new value.
  lastNotified_ = n;
  onValueChanged.Invoke(n);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_.get()) return;
  Vector2 p;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.pressPosition, Canvas::EventCameraFor(this),
                                                                p))
    return;
  dragPointerStart_ = p;
  dragContentStart_ = contentBounds().min();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_.get())
    return;
  RectTransform* v = viewRect();
  Vector2 p;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(v, e.position, Canvas::EventCameraFor(this), p)) return;
  Rect cb = contentBounds();
  Rect vb = v->rect();
  // Measured from the start of the drag, not the last event, so clamped movement does not add up
  // as drift. If the content began at -50, the pointer has moved 20 and the content is now at -40,
  // the target is -30 and delta is 10.
  Vector2 delta = dragContentStart_ + (p - dragPointerStart_) - cb.min();
  if (!horizontal_) delta.x = 0.0f;
  if (!vertical_) delta.y = 0.0f;
  if (movementType_ != MovementType::Unrestricted) {
    for (int i = 0; i < 2; ++i) {
      if (cb.size()[i] <= vb.size()[i]) {
        delta[i] = 0.0f;  // nothing hidden to scroll to
        continue;
      }
      // Content is larger than the view here, so at most one edge can leave a gap. A lower edge
      // that would land at 20 in a view starting at 0 is pulled back by 20.
      const float lo = cb.min()[i] + delta[i];
      const float hi = cb.max()[i] + delta[i];
      if (lo > vb.min()[i]) {
        delta[i] -= lo - vb.min()[i];
      } else if (hi < vb.max()[i]) {
        delta[i] += vb.max()[i] - hi;
      }
    }
  }
  if (delta.x != 0.0f || delta.y != 0.0f) moveContent(delta);
  notifyIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  // Does not depend on the component being enabled, so a drag can still end after it was disabled.
  dragging_ = false;
}

void ScrollRect::LateUpdate() { notifyIfMoved(); }

}  // namespace engine
