#pragma once
// A box collider: `size` is the full size along the object's local axes,
// centred on `center` (local units, scaled with the object).
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void setCenter(const Vector3& center);
  Vector3 size() const { return size_; }
  void setSize(const Vector3& size);

 protected:
  ColliderGeometry geometry() const override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one();
};

}  // namespace engine
