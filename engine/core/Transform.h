#pragma once
// Position, rotation and scale of an object, and the object hierarchy.
// Local values are stored; world values are composed up the parent chain on
// each read. Only the world matrix is kept between reads, and only until
// this transform or a parent changes (every change counts, see
// changeCount). Children keep their sibling order, which
// is also the drawing order of UI.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);  // local values only; hierarchy is rebuilt by the copier
  ~Transform() override;

  Vector3 position() const;
  void setPosition(const Vector3& world);
  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(const Vector3& p);

  Quaternion rotation() const;
  void setRotation(const Quaternion& world);
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(const Quaternion& q);

  Vector3 eulerAngles() const;
  void setEulerAngles(const Vector3& degrees);
  Vector3 localEulerAngles() const;
  void setLocalEulerAngles(const Vector3& degrees);

  Vector3 localScale() const { return localScale_; }
  void setLocalScale(const Vector3& s);
  Vector3 lossyScale() const;

  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  void setForward(const Vector3& direction);

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const;  // rotation only
  Vector3 InverseTransformDirection(const Vector3& world) const;
  Vector3 TransformVector(const Vector3& local) const;  // rotation and scale
  Vector3 InverseTransformVector(const Vector3& world) const;
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float angleDegrees, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
  void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

  Transform* parent() const { return parent_; }
  // Keeps the world position, rotation and scale unless worldPositionStays is
  // false, in which case the local values are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void setParent(Transform* parent) { SetParent(parent, true); }
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* parent) const;  // true for itself too
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  void DetachChildren();

  // Set on every change of this transform or a parent; cleared by readers.
  bool hasChanged = true;
  // Grows by one with every change of this transform or a parent (never
  // reset), so several readers can each tell whether it moved since they
  // last looked.
  uint32_t changeCount() const { return changeCount_; }
  // Grows with every change of any transform (main thread only), so a
  // reader can tell at once that nothing moved anywhere.
  static uint64_t anyChangeCount() { return s_anyChangeCount; }

 protected:
  // Called after any change of local values or parent (RectTransform relayouts).
  virtual void onTransformChanged() {}

 private:
  friend class GameObject;
  friend class World;
  void markChanged();
  void detachFromParent();

  Vector3 localPosition_ = Vector3::zero();
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint32_t changeCount_ = 0;
  mutable Matrix4x4 world_;
  mutable uint32_t worldAt_ = 0;  // changeCount_ when world_ was composed
  mutable bool worldKept_ = false;
  static inline uint64_t s_anyChangeCount = 0;
};

}  // namespace engine
