#pragma once
// The transform of a UI object: a rectangle placed relative to its parent's
// rectangle by anchors, an anchored position, a size delta and a pivot.
//
//   size         = parent size * (anchorMax - anchorMin) + sizeDelta
//   rect()       = (-pivot * size, size), in the object's own local space
//   local x, y   = parent's anchor reference point + anchoredPosition, where
//                  the reference point lies between the anchors at the pivot
//
// The anchored values are kept; the local position (from Transform) follows
// them whenever the parent's rectangle or the values change, so layout is
// always current without a window or a layout pass. Writing the local or
// world position moves the anchored position to match. Local rotation and
// scale are the Transform's.
//
// A rect without a RectTransform parent (a canvas, or an object not yet put
// under one) keeps its anchored values apart from its local position; they
// take effect once it is placed under a rect. Moving an object under a new
// parent with worldPositionStays = false keeps its anchored values (as
// Instantiate under a parent does); with true it keeps its world position.
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() = default;
  RectTransform(const RectTransform&) = default;
  ~RectTransform() override = default;

  Vector2 anchorMin() const;
  void setAnchorMin(const Vector2& v);
  Vector2 anchorMax() const;
  void setAnchorMax(const Vector2& v);
  Vector2 anchoredPosition() const;
  void setAnchoredPosition(const Vector2& v);
  Vector2 sizeDelta() const;
  void setSizeDelta(const Vector2& v);
  Vector2 pivot() const;
  // Keeps the anchored position, so the rectangle moves around the pivot.
  void setPivot(const Vector2& v);
  // The lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const;
  void setOffsetMin(const Vector2& v);
  Vector2 offsetMax() const;
  void setOffsetMax(const Vector2& v);

  // The rectangle in this object's local space (the pivot is the origin).
  Rect rect() const;
  // Lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  void GetWorldCorners(Vector3 corners[4]) const;
  // The rectangle in the local space of its root canvas (the canvas's own
  // rect is centred on the origin); world corners when there is no canvas.
  Rect GetCanvasRect() const;

  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rect to one edge of the parent, `inset` from it, with `size`
  // along that edge's axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The parent as a rect, or nullptr.
  RectTransform* parentRect() const;

 protected:
  void onTransformChanged() override;

 private:
  void ensureSynced() const;
  void syncSubtree() const;
  Vector2 anchorReference() const;
  Vector2 parentSize() const;
  // Puts the local position where the anchored values say, then lays out
  // the child rects.
  void relayout();
  template <class F> void change(F&& f);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  mutable Vector2 anchoredPosition_{0.0f, 0.0f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 pivot_{0.5f, 0.5f};

  // The anchored position is derived once from the local position the rect
  // found when it replaced a plain Transform.
  mutable bool synced_ = false;
  // What the last layout wrote, to tell our own writes from outside ones.
  mutable Vector2 lastLocal_;
  mutable const Transform* lastParent_ = nullptr;
  bool applying_ = false;
};

}  // namespace engine
