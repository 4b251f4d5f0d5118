#include "engine/anim/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {

namespace {
constexpr float kTiny = 1e-5f;

float AngleBetween(const Vector3& a, const Vector3& b) {
  return std::acos(std::clamp(Vector3::Dot(a.normalized(), b.normalized()), -1.0f, 1.0f));
}
}  // namespace

void SolveTwoBoneIK(Transform& upper, Transform& middle, const Transform& end, const Vector3& target, float weight) {
  weight = Mathf::Clamp01(weight);
  if (weight <= 0.0f) return;
  const Vector3 a = upper.position();
  const Vector3 b = middle.position();
  const Vector3 c = end.position();
  const Vector3 t = Vector3::Lerp(c, target, weight);
  const float lab = (b - a).magnitude();
  const float lcb = (c - b).magnitude();
  if (lab < kTiny || lcb < kTiny) return;
  const float lat = std::clamp((t - a).magnitude(), std::fabs(lab - lcb) + kTiny, lab + lcb - kTiny);

  // Angles at the root and at the middle joint now and wanted (law of
  // cosines), turned about the normal of the plane the chain bends in.
  const float rootNow = AngleBetween(c - a, b - a);
  const float middleNow = AngleBetween(a - b, c - b);
  const float rootWanted = std::acos(std::clamp((lcb * lcb - lab * lab - lat * lat) / (-2.0f * lab * lat), -1.0f, 1.0f));
  const float middleWanted = std::acos(std::clamp((lat * lat - lab * lab - lcb * lcb) / (-2.0f * lab * lcb), -1.0f, 1.0f));
  Vector3 bendAxis = Vector3::Cross(c - a, b - a);
  if (bendAxis.sqrMagnitude() < kTiny * kTiny) {
    // A straight chain has no plane of its own: bend it towards the target,
    // or about the root's own x axis.
    bendAxis = Vector3::Cross(c - a, t - a);
    if (bendAxis.sqrMagnitude() < kTiny * kTiny) bendAxis = upper.right();
  }
  bendAxis = bendAxis.normalized();
  middle.setRotation(Quaternion::AngleAxis((middleWanted - middleNow) * Mathf::Rad2Deg, bendAxis) * middle.rotation());
  upper.setRotation(Quaternion::AngleAxis((rootWanted - rootNow) * Mathf::Rad2Deg, bendAxis) * upper.rotation());
  // Now at the right distance from the root: swing the chain onto the target.
  upper.setRotation(Quaternion::FromToRotation(end.position() - a, t - a) * upper.rotation());
}

}  // namespace engine
