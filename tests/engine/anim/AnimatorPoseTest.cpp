// Poses, blends, two-bone IK and the pass notice of the animator.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

using Type = AnimatorControllerParameterType;

// Gives each test its own World and a way to build small rigs in it. The tests change bones or
// goals, run a frame and then read the bones' transforms back.
class AnimatorPoseTest : public ::testing::Test {
 protected:
  // root -> "Upper" -> "Middle" -> "End", each bone 1 m below the last.
  struct Chain {
    Animator* animator;
    Transform* upper;
    Transform* middle;
    Transform* end;
  };
  // The Animator sits on the root and finds the bones below it by name. "Upper" stays at the
  // origin, so distances from the origin are distances from the chain's start. Because "Middle" is
  // turned by 10 degrees, "End" rests at about y = -1.985 and not at -2.
  Chain MakeChain() {
    GameObject* root = GameObject::Create("Rig");
    auto* animator = root->AddComponent<Animator>();
    Transform* upper = GameObject::Create("Upper", root->transform())->transform();
    Transform* middle = GameObject::Create("Middle", upper)->transform();
    middle->setLocalPosition({0, -1, 0});
    // A slight bend, so the chain has a plane to bend in.
    middle->setLocalRotation(Quaternion::Euler(-10, 0, 0));
    Transform* end = GameObject::Create("End", middle)->transform();
    end->setLocalPosition({0, -1, 0});
    return {animator, upper, middle, end};
  }
  static float AngleX(const Transform* t) { return t->localEulerAngles().x; }
  World world;
};

TEST_F(AnimatorPoseTest, StatePoseIsWrittenToNamedBonesOnly) {
  Chain c = MakeChain();
  auto controller = std::make_shared<AnimatorController>("Poses");
  // "Missing" matches no bone of the rig; the pose must still reach "Middle".
  controller->AddState({.name = "Bent", .pose = {{"Middle", Quaternion::Euler(-45, 0, 0)}, {"Missing", {}}}});
  c.animator->setRuntimeAnimatorController(controller);
  // "Upper" is not in the pose, so this turn has to survive the frame.
  c.upper->setLocalRotation(Quaternion::Euler(0, 30, 0));
  world.Frame(0.1f);
  EXPECT_NEAR(Quaternion::Angle(c.middle->localRotation(), Quaternion::Euler(-45, 0, 0)), 0.0f, 0.01f);
  EXPECT_NEAR(Quaternion::Angle(c.upper->localRotation(), Quaternion::Euler(0, 30, 0)), 0.0f, 0.01f);

  // A disabled animator leaves the bones to others.
  c.animator->setEnabled(false);
  // Identity is 45 degrees away from the pose, so a write by the disabled animator would show.
  c.middle->setLocalRotation(Quaternion::identity());
  world.Frame(0.1f);
  EXPECT_NEAR(Quaternion::Angle(c.middle->localRotation(), Quaternion::identity()), 0.0f, 0.01f);
}

TEST_F(AnimatorPoseTest, BlendsOverOneAndTwoParameters) {
  auto pose = [](float degrees) { return AnimationPose{{"Upper", Quaternion::Euler(degrees, 0, 0)}}; };
  struct Case {
    const char* name;
    bool twoD;
    float x, y;
    float expected;  // degrees about x
  };
  // Between two points the angle is interpolated: x = 0.25 lies between 0 degrees at 0 and 40
  // degrees at 1, which gives 0.25 x 40 = 10. Outside the points the nearest one holds, so -5
  // gives -40 and 3 gives 40. In 2-D, y = 0.5 between 0 and 30 degrees gives 15.
  const Case cases[] = {
      {"1-D below the first point", false, -5.0f, 0.0f, -40.0f},
      {"1-D on a point", false, 0.0f, 0.0f, 0.0f},
      {"1-D a quarter of the way", false, 0.25f, 0.0f, 10.0f},
      {"1-D past the last point", false, 3.0f, 0.0f, 40.0f},
      {"2-D on a point", true, 0.0f, 1.0f, 30.0f},
      {"2-D halfway between two points", true, 0.0f, 0.5f, 15.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rigs of earlier cases stay in the world with controllers of their own; only the new rig is
    // measured.
    Chain chain = MakeChain();
    auto controller = std::make_shared<AnimatorController>("Blend");
    controller->AddParameter("x", Type::Float);
    controller->AddParameter("y", Type::Float);
    BlendTree tree;
    tree.parameterX = "x";
    if (c.twoD) {
      tree.parameterY = "y";
      tree.points = {{0, 0, pose(0)}, {0, 1, pose(30)}};
    } else {
      // Out of order on purpose: the controller sorts them.
      tree.points = {{1, 0, pose(40)}, {-1, 0, pose(-40)}, {0, 0, pose(0)}};
    }
    controller->AddState({.name = "Blend", .blend = tree});
    chain.animator->setRuntimeAnimatorController(controller);
    chain.animator->SetFloat("x", c.x);
    // Set in the 1-D cases too, where the tree names no parameterY and the value is 0.
    chain.animator->SetFloat("y", c.y);
    world.Frame(0.1f);
    EXPECT_NEAR(Quaternion::Angle(chain.upper->localRotation(), Quaternion::Euler(c.expected, 0, 0)), 0.0f, 0.05f);
  }
}

TEST_F(AnimatorPoseTest, TwoBoneIKReachesATargetInReach) {
  struct Case {
    Vector3 target;
    float weight;
  };
  // Two bones of 1 m reach up to 2 m from "Upper". These targets lie about 1.53, 0.67 and 1.5 m
  // away, in front, close by and behind to one side, so the chain has to fold by different
  // amounts.
  const Case cases[] = {{{0.5f, -1.2f, 0.8f}, 1.0f}, {{0.0f, -0.6f, 0.3f}, 1.0f}, {{-1.0f, -1.0f, -0.5f}, 1.0f}};
  for (const Case& c : cases) {
    Chain chain = MakeChain();
    SolveTwoBoneIK(*chain.upper, *chain.middle, *chain.end, c.target, c.weight);
    EXPECT_LT(Vector3::Distance(chain.end->position(), c.target), 0.01f) << c.target.x << " " << c.target.y;
    // The bones keep their lengths.
    EXPECT_NEAR(Vector3::Distance(chain.upper->position(), chain.middle->position()), 1.0f, 1e-4f);
    // A solver that moved or scaled bones to hit the target would fail here, though the distance
    // to the target was right.
    EXPECT_NEAR(Vector3::Distance(chain.middle->position(), chain.end->position()), 1.0f, 1e-4f);
  }
  // Out of reach: stretched straight towards it.
  Chain far = MakeChain();
  // The target is 5 m off but the chain is only 2 m long, so "End" stops at z = 2.
  SolveTwoBoneIK(*far.upper, *far.middle, *far.end, {0, 0, 5}, 1.0f);
  EXPECT_NEAR(far.end->position().z, 2.0f, 0.01f);
}

TEST_F(AnimatorPoseTest, HandGoalsMoveTheChainByWeightAndThePassListenerHearsLast) {
  for (float weight : {0.0f, 1.0f}) {
    SCOPED_TRACE(weight);
    Chain c = MakeChain();
    c.animator->SetIKChain(AvatarIKGoal::RightHand, "Upper", "Middle", "End");
    // Read before the frame. The animator has no controller here, so no state pose moves the bones
    // and a later difference comes from the goals.
    const Vector3 before = c.end->position();
    // About 1.47 m from "Upper", so within reach at full weight.
    const Vector3 target{0.4f, -1.0f, 1.0f};
    const Quaternion turn = Quaternion::Euler(0, 0, 50);
    c.animator->AddIKListener([&](Animator& a, int) {
      a.SetIKPosition(AvatarIKGoal::RightHand, target);
      a.SetIKPositionWeight(AvatarIKGoal::RightHand, weight);
      a.SetIKRotation(AvatarIKGoal::RightHand, turn);
      a.SetIKRotationWeight(AvatarIKGoal::RightHand, weight);
    });
    Vector3 heard;
    c.animator->AddPassListener([&](Animator&) { heard = c.end->position(); });
    world.Frame(0.1f);
    if (weight == 0.0f) {
      // With both weights at 0 the goals are set but must leave the chain where it was.
      EXPECT_LT(Vector3::Distance(c.end->position(), before), 1e-5f);
    } else {
      EXPECT_LT(Vector3::Distance(c.end->position(), target), 0.01f);
      EXPECT_NEAR(Quaternion::Angle(c.end->rotation(), turn), 0.0f, 0.1f);
    }
    // The run with weight 1 is the telling one: a pass listener called before the IK was solved
    // would have heard the rest position, far from the target.
    EXPECT_LT(Vector3::Distance(heard, c.end->position()), 1e-5f);
  }
}

}  // namespace
