/*
 * Keeps the stored anchored values and the Transform's local position in step. Setters go through
 * change(), which syncs the subtree, edits the fields and lets relayout() write local positions
 * down the tree. Outside writes arrive in onTransformChanged(), which derives the anchored
 * position from the new local one. lastLocal_, lastParent_ and applying_ tell the two directions
 * apart. Sizes are not cached: rect() works them out through the parent chain on each call.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Exact comparison without tolerance, so even a tiny outside write counts as a move.
bool sameBits(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

void RectTransform::ensureSynced() const {
  if (synced_) return;
  synced_ = true;
  lastParent_ = parent();
  Vector3 lp = localPosition();
  lastLocal_ = {lp.x, lp.y};
  // Uses the anchors, pivot and parent rect as they are now, so this has to run before any of them
  // changes.
  anchoredPosition_ = parentRect() ? lastLocal_ - anchorReference() : lastLocal_;
}

void RectTransform::syncSubtree() const {
  ensureSynced();
  for (Transform* c : children())
    if (auto* rt = dynamic_cast<RectTransform*>(c)) rt->syncSubtree();
}

Vector2 RectTransform::parentSize() const {
  RectTransform* p = parentRect();
  return p ? p->rect().size() : Vector2::zero();
}

// With a parent spanning -200 to 200, anchors 0 and 0.5 and pivot 0.5, the fraction is 0.25 and
// the reference point is -100.
Vector2 RectTransform::anchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return Vector2::zero();
  Rect pr = p->rect();
  Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return pr.min() + Vector2::Scale(pr.size(), a);
}

template <class F> void RectTransform::change(F&& f) {
  // Children derive their anchored values against the rect as it was.
  syncSubtree();
  f();
  relayout();
}

void RectTransform::relayout() {
  if (parentRect()) {
    Vector2 want = anchorReference() + anchoredPosition_;
    Vector3 lp = localPosition();
    if (!sameBits(want, {lp.x, lp.y})) {
      lastLocal_ = want;
      // While this is set, onTransformChanged() returns at once, so our own write is not taken for
      // an outside move.
      applying_ = true;
      setLocalPosition({want.x, want.y, lp.z});
      applying_ = false;
    }
  }
  // Runs even when this rect did not move, because a new size or pivot shifts the children's
  // reference points.
  for (Transform* c : children())
    if (auto* rt = dynamic_cast<RectTransform*>(c)) {
      rt->ensureSynced();
      rt->relayout();
    }
}

void RectTransform::onTransformChanged() {
  if (applying_) return;
  ensureSynced();
  const Transform* p = parent();
  const bool parentChanged = p != lastParent_;
  lastParent_ = p;
  Vector3 lp = localPosition();
  Vector2 xy{lp.x, lp.y};
  if (!parentRect()) {
    // Without a parent rect the anchored position is left alone, ready for a later parent.
    lastLocal_ = xy;
    return;
  }
  if (!sameBits(xy, lastLocal_)) {
    // Moved by a local or world write (or re-parented keeping world values).
    lastLocal_ = xy;
    anchoredPosition_ = xy - anchorReference();
  } else if (parentChanged) {
    // Same local position under another parent: the anchored values win and the local position is
    // recomputed from them.
    relayout();
  }
}

Vector2 RectTransform::anchorMin() const { return anchorMin_; }
Vector2 RectTransform::anchorMax() const { return anchorMax_; }
Vector2 RectTransform::anchoredPosition() const {
  ensureSynced();
  return anchoredPosition_;
}
Vector2 RectTransform::sizeDelta() const { return sizeDelta_; }
Vector2 RectTransform::pivot() const { return pivot_; }

void RectTransform::setAnchorMin(const Vector2& v) {
  change([&] { anchorMin_ = v; });
}
void RectTransform::setAnchorMax(const Vector2& v) {
  change([&] { anchorMax_ = v; });
}
void RectTransform::setAnchoredPosition(const Vector2& v) {
  change([&] { anchoredPosition_ = v; });
}
void RectTransform::setSizeDelta(const Vector2& v) {
  change([&] { sizeDelta_ = v; });
}
void RectTransform::setPivot(const Vector2& v) {
  change([&] { pivot_ = v; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::setOffsetMin(const Vector2& v) {
  change([&] {
    Vector2 d = v - (anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_));
    sizeDelta_ -= d;
    anchoredPosition_ += Vector2::Scale(d, Vector2::one() - pivot_);
  });
}

void RectTransform::setOffsetMax(const Vector2& v) {
  change([&] {
    Vector2 d = v - (anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_));
    sizeDelta_ += d;
    anchoredPosition_ += Vector2::Scale(d, pivot_);
  });
}

Rect RectTransform::rect() const {
  Vector2 size = Vector2::Scale(parentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMax(), 0.0f},
          Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto c = GetLocalCorners();
  for (auto& p : c) p = TransformPoint(p);
  return c;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  auto c = GetWorldCorners();
  std::copy(c.begin(), c.end(), corners);
}

Rect RectTransform::GetCanvasRect() const {
  const Transform* space = nullptr;
  if (Canvas* canvas = gameObject()->GetComponentInParent<Canvas>()) space = canvas->rootCanvas()->transform();
  auto corners = GetWorldCorners();
  for (auto& w : corners)
    if (space) w = space->InverseTransformPoint(w);
  // Starts from a real corner, not zero, so the bounds do not stretch to the origin. A rotated
  // rect yields its enclosing upright box.
  Vector2 lo{corners[0].x, corners[0].y};
  Vector2 hi = lo;
  for (auto& p : corners) {
    lo = Vector2::Min(lo, {p.x, p.y});
    hi = Vector2::Max(hi, {p.x, p.y});
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  // Solves rect()'s size formula for the delta: parent 400, anchors 0 and 1, size 300 gives -100.
  change([&] { sizeDelta_[i] = size - parentSize()[i] * (anchorMax_[i] - anchorMin_[i]); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  change([&] {
    float a = fromEnd ? 1.0f : 0.0f;
    anchorMin_[axis] = a;
    anchorMax_[axis] = a;
    sizeDelta_[axis] = size;
    // Places the pivot so that the near edge sits at the inset. For the right edge with inset 10,
    // size 100 and pivot 0.5 this gives -60, which puts the right side at -10.
    anchoredPosition_[axis] = fromEnd ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  });
}

}  // namespace engine
