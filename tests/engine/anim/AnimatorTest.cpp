/*
 * Drives the animator's state machine, parameters, clock and IK goals frame by frame and reads the
 * results from its state info. Each test describes a controller in code, has animatorWith put an
 * Animator for it on a new object, and moves time with World::Frame or RunFrames. Parameters set
 * between frames take effect in the next frame, while Play and a new controller change the state
 * at once. Bone poses play no part here.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

class AnimatorTest : public ::testing::Test {
 protected:
  // The tests count on the first state added to the controller being current as soon as this
  // returns, before a frame has run.
  Animator* animatorWith(std::shared_ptr<AnimatorController> c) {
    auto* a = GameObject::Create("rider")->AddComponent<Animator>();
    a->setRuntimeAnimatorController(std::move(c));
    return a;
  }
  World world;
};

// "Idle" leaves only on the trigger. "Jump" goes back without a condition once its exit time of
// 1.0 is reached; that is a share of the state's length, so 1.0 x 0.5 s = 0.5 s.
std::shared_ptr<AnimatorController> jumpController() {
  auto c = std::make_shared<AnimatorController>("Jumper");
  c->AddParameter("jump", Type::Trigger);
  c->AddParameter("crash", Type::Trigger);
  c->AddState({.name = "Idle", .length = 1.0f, .loop = true});
  c->AddState({.name = "Jump", .length = 0.5f});
  c->AddTransition({.from = "Idle", .to = "Jump", .conditions = {{Mode::If, "jump"}}});
  c->AddTransition({.from = "Jump", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f});
  return c;
}

TEST_F(AnimatorTest, TriggerFiresOnceAndIsConsumed) {
  Animator* a = animatorWith(jumpController());
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  a->SetTrigger("jump");
  a->SetTrigger("crash");  // tested by no transition: stays set
  world.Frame(0.1f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
  // Taking the transition used the trigger up; "crash" shows that others are left alone.
  EXPECT_FALSE(a->GetBool("jump"));
  EXPECT_TRUE(a->GetBool("crash"));
  world.RunFrames(5, 0.1f);  // Jump lasts 0.5 s, then back to Idle for good
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // Five more frames show that the used trigger does not send it to "Jump" again.
  world.RunFrames(5, 0.1f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  a->SetTrigger("jump");
  // Set and reset between two frames, the trigger is never seen by a state update.
  a->ResetTrigger("jump");
  world.Frame(0.1f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, ConditionsOnBoolIntAndFloat) {
  struct Case {
    Type type;
    Mode mode;
    float threshold;
    float value;  // set as the parameter's type
    bool fires;
  };
  // Equal values must not pass Greater: 2 against 2 and 0.5 against 0.5 both stay in "A". The Bool
  // rows carry a threshold of 0 only to fill the column, as If and IfNot test the value alone.
  const Case cases[] = {
      {Type::Bool, Mode::If, 0, 1, true},           {Type::Bool, Mode::If, 0, 0, false},
      {Type::Bool, Mode::IfNot, 0, 0, true},        {Type::Int, Mode::Equals, 2, 2, true},
      {Type::Int, Mode::Equals, 2, 3, false},       {Type::Int, Mode::NotEqual, 2, 3, true},
      {Type::Int, Mode::Greater, 2, 2, false},      {Type::Int, Mode::Less, 2, 1, true},
      {Type::Float, Mode::Greater, 0.5f, 0.51f, true}, {Type::Float, Mode::Greater, 0.5f, 0.5f, false},
      {Type::Float, Mode::Less, 0.5f, 0.49f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " mode " << static_cast<int>(c.mode)
                                    << " value " << c.value);
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->AddParameter("p", c.type);
    ctrl->AddState({.name = "A", .loop = true});
    ctrl->AddState({.name = "B", .loop = true});
    // There is no exit time, so the condition alone decides whether "B" is reached in the one
    // frame that is run.
    ctrl->AddTransition({.from = "A", .to = "B", .conditions = {{c.mode, "p", c.threshold}}});
    Animator* a = animatorWith(ctrl);
    // The setter has to match the declared type, since a mismatch only warns and leaves the value.
    // It also has to come after the controller is assigned, which puts parameters back to their
    // defaults.
    switch (c.type) {
      case Type::Bool: a->SetBool("p", c.value != 0); break;
      case Type::Int: a->SetInteger("p", static_cast<int>(c.value)); break;
      default: a->SetFloat("p", c.value); break;
    }
    world.Frame(0.1f);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).IsName("B"), c.fires);
    // Removes the case's object, so later frames update only the animator under test.
    DestroyImmediate(a->gameObject());
  }
}

TEST_F(AnimatorTest, NormalisedTimeFollowsScaledTimeAndSpeeds) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState({.name = "Lean", .length = 2.0f, .loop = true, .speed = 0.5f});
  Animator* a = animatorWith(c);
  a->setSpeed(2.0f);
  world.RunFrames(10, 0.1f);  // 1 s x 2 x 0.5 / 2 s
  AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(info.length, 2.0f);
  EXPECT_TRUE(info.loop);

  Time::setTimeScale(0.5f);
  // Half time scale makes these ten frames 0.5 s: 0.5 x 2 x 0.5 / 2 = 0.25 more, from 0.5 to 0.75.
  world.RunFrames(10, 0.1f);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-4f);
  // The time scale is static, not part of the fixture's World, so it is put back for the steps
  // below and for other tests.
  Time::setTimeScale(1.0f);

  a->setEnabled(false);  // a disabled animator holds its pose
  world.RunFrames(10, 0.1f);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-4f);
  a->setEnabled(true);
  // 1.5 s x 2 x 0.5 / 2 s adds 0.75 to the 0.75 held while disabled. The result of 1.5 is one
  // whole loop and a half, not wrapped to 0.5.
  world.RunFrames(15, 0.1f);  // keeps counting past the end of a pass
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-4f);
}

TEST_F(AnimatorTest, ExitTimeOnALoopingStateIsCheckedOncePerLoop) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("go", Type::Bool);
  c->AddState({.name = "Idle", .length = 1.0f, .loop = true});
  c->AddState({.name = "Next", .loop = true});
  // Both parts must hold together: "go" is true and the time passes 0.5 within a loop, so at 0.5,
  // 1.5 and so on.
  c->AddTransition({.from = "Idle", .to = "Next", .conditions = {{Mode::If, "go"}}, .hasExitTime = true, .exitTime = 0.5f});
  Animator* a = animatorWith(c);
  world.RunFrames(7, 0.1f);  // past 0.5 without "go"
  // Set at 0.7, when this loop's exit point has gone by. A check that asked only for a time of at
  // least 0.5 would leave in the very next frame.
  a->SetBool("go", true);
  world.RunFrames(7, 0.1f);  // 1.4: not yet at 1.5
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // Brings the time to 1.5, the exit point of the second loop.
  world.Frame(0.1f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Next"));
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndUnknownNamesWarnOnce) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("vel", Type::Float, 0.25f);
  c->AddState({.name = "Drive", .loop = true});
  c->AddState({.name = "Girl_idle_Racing", .length = 3.0f, .loop = true});
  Animator* a = animatorWith(c);
  EXPECT_FLOAT_EQ(a->GetFloat("vel"), 0.25f);
  // The last argument is a share of the length: 0.5 of 3 s starts the state 1.5 s in. No frame is
  // needed before the state info shows it.
  a->Play("Girl_idle_Racing", 0, 0.5f);
  AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Girl_idle_Racing"));
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Girl_idle_Racing"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
  a->Play(Animator::StringToHash("Drive"));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Drive"));

  // Starts capturing here, so the counts below cover only the calls that follow. Each bad call
  // with the same name is made twice, yet one line is expected.
  LogCapture log;
  a->Play("Man_idle_Akira");
  a->Play("Man_idle_Akira");
  a->SetFloat("dir", 1.0f);
  a->SetFloat("dir", 2.0f);
  a->SetInteger("vel", 3);  // wrong type
  EXPECT_EQ(log.count("Man_idle_Akira"), 1);
  EXPECT_EQ(log.count("SetFloat: no parameter \"dir\""), 1);
  EXPECT_EQ(log.count("SetInteger on float parameter \"vel\""), 1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Drive"));
  // The SetInteger call of the wrong type must not have touched the float.
  EXPECT_FLOAT_EQ(a->GetFloat("vel"), 0.25f);

  a->SetFloat("vel", 0.9f);
  // Even the same controller resets everything: "vel" falls from 0.9 to its default of 0.25, and
  // the first state is current again.
  a->setRuntimeAnimatorController(c);  // starts over
  EXPECT_FLOAT_EQ(a->GetFloat("vel"), 0.25f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Drive"));
}

TEST_F(AnimatorTest, IKGoalsAreKeptAndTheIKPassFollowsTheStateUpdate) {
  Animator* a = animatorWith(jumpController());
  struct Case {
    AvatarIKGoal goal;
    Vector3 position;
    float weight;
    float stored;
  };
  // Weights are held to 0..1, so 2 is stored as 1 and -1 as 0, while 0.5 and 0.25 pass unchanged.
  const Case cases[] = {
      {AvatarIKGoal::LeftHand, {1, 2, 3}, 0.5f, 0.5f},
      {AvatarIKGoal::RightHand, {-1, 0, 4}, 2.0f, 1.0f},
      {AvatarIKGoal::LeftFoot, {0, -1, 0}, -1.0f, 0.0f},
      {AvatarIKGoal::RightFoot, {3, 3, 3}, 0.25f, 0.25f},
  };
  for (const Case& c : cases) {
    a->SetIKPosition(c.goal, c.position);
    a->SetIKPositionWeight(c.goal, c.weight);
    a->SetIKRotation(c.goal, Quaternion::Euler(0, 90, 0));
    a->SetIKRotationWeight(c.goal, c.weight);
  }
  // Read back in a second loop, after all four goals are set, so a goal that overwrote another
  // would show.
  for (const Case& c : cases) {
    EXPECT_EQ(a->GetIKPosition(c.goal), c.position);
    EXPECT_FLOAT_EQ(a->GetIKPositionWeight(c.goal), c.stored);
    EXPECT_FLOAT_EQ(a->GetIKRotationWeight(c.goal), c.stored);
    EXPECT_EQ(a->GetIKRotation(c.goal), Quaternion::Euler(0, 90, 0));
  }
  a->SetLookAtPosition({0, 1, 5});
  a->SetLookAtWeight(0.7f);
  EXPECT_EQ(a->lookAtPosition(), Vector3(0, 1, 5));
  EXPECT_FLOAT_EQ(a->lookAtWeight(), 0.7f);

  std::vector<std::string> seen;
  // Records the state's name at the moment of the IK pass, which tells the order of the two steps.
  const int id = a->AddIKListener([&](Animator& an, int layer) {
    EXPECT_EQ(layer, 0);
    seen.push_back(an.GetCurrentAnimatorStateInfo(0).name);
  });
  a->SetTrigger("jump");
  world.Frame(0.1f);
  world.Frame(0.1f);
  // The first entry is already "Jump": had the IK pass run before the state update, it would be
  // "Idle". The second frame still falls within the 0.5 s of "Jump".
  EXPECT_EQ(seen, (std::vector<std::string>{"Jump", "Jump"}));
  a->RemoveIKListener(id);
  world.Frame(0.1f);
  // The count stays at 2, so the frame after the removal did not call the listener.
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
