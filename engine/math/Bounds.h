#pragma once
// An axis-aligned box: a centre and the half-size along each axis
// (extents, never negative in a well-formed box).
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  // Takes the full size, as callers measure boxes; stores half of it.
  constexpr Bounds(const Vector3& center_, const Vector3& size)
      : center(center_), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }

  constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
  }

  // Faces count as inside.
  constexpr bool Contains(const Vector3& p) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
           p.z <= hi.z;
  }
  // Boxes that touch intersect.
  constexpr bool Intersects(const Bounds& o) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 olo = o.min();
    const Vector3 ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
           hi.z >= olo.z;
  }

  // Grows to take in the point.
  constexpr void Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
  }
  constexpr void Encapsulate(const Bounds& other) {
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
  }
  // Grows the size (not the extents) by amount on every axis.
  constexpr void Expand(float amount) {
    const float half = amount * 0.5f;
    extents += Vector3{half, half, half};
  }
  constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }

  // The point of the box nearest to `point`; the point itself when inside.
  constexpr Vector3 ClosestPoint(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y),
            Mathf::Clamp(point.z, lo.z, hi.z)};
  }
  // Squared distance from `point` to the box; 0 inside.
  constexpr float SqrDistance(const Vector3& point) const {
    return (ClosestPoint(point) - point).sqrMagnitude();
  }
};

}  // namespace engine
