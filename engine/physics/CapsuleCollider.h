#pragma once
// A capsule collider: a cylinder with half-sphere ends along one local axis
// (direction 0 x, 1 y, 2 z). `height` is end to end and never less than
// twice the radius. The radius takes the larger scale of the two other axes.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void setCenter(const Vector3& center);
  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  int direction() const { return direction_; }
  void setDirection(int axis);  // 0, 1 or 2; other values are refused with an error line

 protected:
  ColliderGeometry geometry() const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
