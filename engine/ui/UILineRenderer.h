#pragma once
// A polyline drawn in a rect. Points are measured from the rect's lower-left
// corner in canvas units, or as fractions of the rect's size when
// relativeSize is on.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UILineRenderer : public Graphic {
 public:
  UILineRenderer() = default;
  UILineRenderer(const UILineRenderer&) = default;

  const std::vector<Vector2>& points() const { return points_; }
  void setPoints(std::vector<Vector2> points) { points_ = std::move(points); }
  float lineThickness() const { return lineThickness_; }
  void setLineThickness(float t) { lineThickness_ = t; }
  bool relativeSize() const { return relativeSize_; }
  void setRelativeSize(bool on) { relativeSize_ = on; }

  // The points in the rect's local space (the space of rect()).
  std::vector<Vector2> LocalPoints() const;

 private:
  std::vector<Vector2> points_;
  float lineThickness_ = 2.0f;
  bool relativeSize_ = false;
};

}  // namespace engine
