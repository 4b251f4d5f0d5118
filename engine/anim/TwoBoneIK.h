#pragma once
// Two-bone inverse kinematics: turns `upper` and `middle` (each a parent of
// the next, `end` below `middle`) so that `end` reaches `target`, bending
// in the plane the chain bends in now. A target out of reach stretches the
// chain straight towards it; one too close folds it as far as the lengths
// allow. The bone lengths never change.
//
// weight blends the goal with the end's current position (0 leaves the
// chain untouched, 1 goes all the way).
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

void SolveTwoBoneIK(Transform& upper, Transform& middle, const Transform& end, const Vector3& target, float weight);

}  // namespace engine
