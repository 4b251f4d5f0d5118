#pragma once
// A sphere collider. With a non-uniform scale the sphere takes the largest
// axis scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void setCenter(const Vector3& center);
  float radius() const { return radius_; }
  void setRadius(float radius);

 protected:
  ColliderGeometry geometry() const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace engine
