/*
 * Stores local position, rotation and scale, and derives world values by walking up the parent
 * chain. World setters go the other way: they undo the parent's world transform and store the
 * local result. Value setters finish in markChanged, which raises the change count of the whole
 * subtree; the kept world matrix depends on that. Re-parenting also reports to the World, which
 * may move the object to another scene and refreshes its active state.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {
namespace {

Vector3 scaleBy(const Vector3& v, const Vector3& s) { return {v.x * s.x, v.y * s.y, v.z * s.z}; }

// A zero scale yields 0 instead of infinity, so a flattened axis comes back as 0: unscaling (6, 5,
// 8) by (2, 0, 4) gives (3, 0, 2).
float safeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }

Vector3 unscale(const Vector3& v, const Vector3& s) {
  return {v.x * safeInverse(s.x), v.y * safeInverse(s.y), v.z * safeInverse(s.z)};
}

}  // namespace

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// Objects of a subtree are freed together, so the destructor touches no
// other transform; the world detaches the subtree's root beforehand.
Transform::~Transform() = default;

// The count rises before onTransformChanged runs, so an override that reads the world matrix gets
// a freshly composed one. Parents are notified before their children. The global count rises once
// per transform reached: a parent with three leaf children adds 4.
void Transform::markChanged() {
  hasChanged = true;
  ++changeCount_;
  ++s_anyChangeCount;
  onTransformChanged();
  for (Transform* c : children_) c->markChanged();
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::setPosition(const Vector3& world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  markChanged();
}

void Transform::setLocalPosition(const Vector3& p) {
  localPosition_ = p;
  markChanged();
}

// Each parent multiplies from the left, ending with the root. Scale plays no part here.
Quaternion Transform::rotation() const {
  Quaternion q = localRotation_;
  for (Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
  return q;
}

void Transform::setRotation(const Quaternion& world) {
  // Removing the parent's world rotation from the left makes rotation() return the requested value
  // once the parents are multiplied back in.
  localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
  markChanged();
}

void Transform::setLocalRotation(const Quaternion& q) {
  localRotation_ = q;
  markChanged();
}

Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }
void Transform::setEulerAngles(const Vector3& degrees) { setRotation(Quaternion::Euler(degrees)); }
Vector3 Transform::localEulerAngles() const { return localRotation_.eulerAngles(); }
void Transform::setLocalEulerAngles(const Vector3& degrees) { setLocalRotation(Quaternion::Euler(degrees)); }

void Transform::setLocalScale(const Vector3& s) {
  localScale_ = s;
  markChanged();
}

// Multiplies scales axis by axis and ignores the rotations between levels, so it is only
// approximate when a rotated child sits under a non-uniformly scaled parent.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (Transform* t = parent_; t; t = t->parent_) s = scaleBy(s, t->localScale_);
  return s;
}

// Writes both values before a single markChanged, so the subtree is walked once instead of twice.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * r : r;
  markChanged();
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }
void Transform::setForward(const Vector3& direction) { setRotation(Quaternion::LookRotation(direction)); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
  Vector3 p = local;
  // Each level scales, then rotates, then moves, the same order as the TRS matrix. A point at x =
  // 1 under an unrotated transform at x = 10 with scale 2 lands at 1 * 2 + 10 = 12.
  for (const Transform* t = this; t; t = t->parent_) p = t->localRotation_ * scaleBy(p, t->localScale_) + t->localPosition_;
  return p;
}

// The recursion undoes the root first and this transform last, each level in reverse order: move,
// rotation, scale. With position 10 and scale 2, x = 12 becomes (12 - 10) / 2 = 1.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  return unscale(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return Quaternion::Inverse(rotation()) * world;
}

Vector3 Transform::TransformVector(const Vector3& local) const {
  Vector3 v = local;
  for (const Transform* t = this; t; t = t->parent_) v = t->localRotation_ * scaleBy(v, t->localScale_);
  return v;
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
  Vector3 v = parent_ ? parent_->InverseTransformVector(world) : world;
  return unscale(Quaternion::Inverse(localRotation_) * v, localScale_);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  // Comparing only the own count is enough because a parent's change raises it too. worldKept_
  // covers the first read, when both counts are still 0 and would look equal.
  if (!worldKept_ || worldAt_ != changeCount_) {
    const Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * m : m;
    worldAt_ = changeCount_;
    worldKept_ = true;
  }
  return world_;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  if (relativeTo == Space::World) {
    setPosition(position() + translation);
  } else {
    // Only the rotation is applied to the offset, so the distance is in world units: moving by 1
    // on an object of scale 3 still moves it by 1.
    setPosition(position() + TransformDirection(translation));
  }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  Quaternion q = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    setLocalRotation(localRotation_ * q);
  } else {
    Quaternion world = rotation();
    // The product reduces to q * world, a turn about the world axes.
    setRotation(world * (Quaternion::Inverse(world) * q * world));
  }
}

void Transform::Rotate(const Vector3& axis, float angleDegrees, Space relativeTo) {
  if (relativeTo == Space::Self) {
    setLocalRotation(localRotation_ * Quaternion::AngleAxis(angleDegrees, axis));
  } else {
    setRotation(Quaternion::AngleAxis(angleDegrees, axis) * rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees) {
  Quaternion q = Quaternion::AngleAxis(angleDegrees, axis);
  Vector3 p = position();
  // Turns the offset from the pivot, then the object by the same angle. An object at (1, 0, 0)
  // turned 180 degrees about the y axis through the origin ends at (-1, 0, 0).
  setPosition(point + q * (p - point));
  setRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 dir = worldPosition - position();
  // Closer than about one millionth of a unit there is no usable direction, so the rotation stays
  // as it was.
  if (dir.sqrMagnitude() < 1e-12f) return;
  setRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

// Only unlinks: local values stay and no change is counted. SetParent calls markChanged itself
// afterwards.
void Transform::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // IsChildOf is true for the transform itself, so this also refuses self-parenting. A cycle would
  // make every walk up the chain endless.
  if (newParent && newParent->IsChildOf(this)) {
    Debug::LogError("Transform.SetParent: cannot parent \"" + name() + "\" under its own child");
    return;
  }
  Vector3 worldPos{}, worldScale{};
  Quaternion worldRot{};
  // World values must be read while the old parent is still linked, since they are composed
  // through it.
  if (worldPositionStays) {
    worldPos = position();
    worldRot = rotation();
    worldScale = lossyScale();
  }
  detachFromParent();
  parent_ = newParent;
  if (newParent) newParent->children_.push_back(this);
  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRot : worldRot;
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    // A world scale of 4 under a parent whose world scale is 2 is stored as 2.
    localScale_ = unscale(worldScale, ps);
  }
  markChanged();
  World& world = World::current();
  GameObject* go = gameObject();
  // The scene changes before the refresh, because notices depend on whether the object's scene is
  // live. An object that becomes a root stays in its current scene.
  if (newParent && newParent->gameObject()->scene() != go->scene())
    world.moveToScene(go, *newParent->gameObject()->scene());
  world.refreshHierarchy(go);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Debug::LogError("Transform.GetChild: index " + std::to_string(index) + " out of range for \"" + name() + "\"");
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

// Searches direct children only at each step and takes the first match in sibling order.
// "Arm/Hand" finds Arm here, then Hand under Arm. An empty path gives null, and a trailing slash
// is ignored.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : t->children_) {
      if (c->name() == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    t = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return t == this ? nullptr : const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* p) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == p) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    Scene* s = gameObject()->scene();
    int i = 0;
    for (auto& go : s->objects()) {
      // A root's index counts the roots listed before it in the scene, leaving out destroyed ones
      // except this object itself.
      if (go->transform()->parent_ || (go->destroyed() && go->transform() != this)) continue;
      if (go->transform() == this) return i;
      ++i;
    }
    return 0;
  }
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;  // roots keep creation order
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // The limit is taken after removal, so the index refers to the list without this transform. In
  // [A, B, C], moving A to 2 or beyond gives [B, C, A].
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
  markChanged();
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::DetachChildren() {
  // Works on a copy because SetParent erases each child from children_ during the loop.
  auto kids = children_;
  for (Transform* c : kids) c->SetParent(nullptr, true);
}

}  // namespace engine
