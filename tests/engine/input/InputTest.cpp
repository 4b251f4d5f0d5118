/*
 * Drives the input system through InputInjector and reads the result back through Input, with
 * World::Frame as the step between them. Injected events wait until the next frame, which turns
 * them into key flags, touches, mouse state and axis values. Every check therefore follows the
 * order inject, run a frame, read. Each test creates its own World before injecting anything.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"

using namespace engine;

namespace {

// The axis expectations depend on this frame time: a smoothed axis moves 0.3 per 0.1 s frame.
constexpr float kDt = 0.1f;

TEST(InputTest, KeyFlagsLastOneFrameAndHeldBetween) {
  World world;
  struct Step {
    std::function<void()> inject;
    bool down, held, up;
  };
  // Each row is one frame: what to inject before it and the flags expected after it. The order
  // matters, because a row starts from the key state the previous one left.
  const Step steps[] = {
      {[] {}, false, false, false},
      {[] { InputInjector::KeyDown(KeyCode::Escape); }, true, true, false},
      {[] {}, false, true, false},
      {[] { InputInjector::KeyDown(KeyCode::Escape); }, false, true, false},  // repeat while held
      {[] { InputInjector::KeyUp(KeyCode::Escape); }, false, false, true},
      {[] {}, false, false, false},
      // Down and up in the same frame: seen down first, released next frame.
      {[] { InputInjector::KeyPress(KeyCode::Escape); }, true, true, false},
      {[] {}, false, false, true},
      {[] {}, false, false, false},
  };
  int frame = 0;
  for (const auto& s : steps) {
    s.inject();
    // Frame 1 is the first key press; reading before world.Frame must still show the key as up.
    if (frame == 1) {
      EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << "injected input waits for the next frame";
    }
    world.Frame(kDt);
    EXPECT_EQ(Input::GetKeyDown(KeyCode::Escape), s.down) << "step " << frame;
    EXPECT_EQ(Input::GetKey(KeyCode::Escape), s.held) << "step " << frame;
    EXPECT_EQ(Input::GetKeyUp(KeyCode::Escape), s.up) << "step " << frame;
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "other keys stay up";
    ++frame;
  }
}

// Follows one finger through its whole life. A touch with no event in a frame turns Stationary,
// and an ended touch stays readable for exactly one frame, so its end can be observed.
TEST(InputTest, TouchPhasesAdvanceAndEndedTouchIsGoneNextFrame) {
  World world;
  InputInjector::TouchBegin(3, {100, 100});
  world.Frame(kDt);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

  world.Frame(kDt);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  // Two moves in one frame leave the last position, and the delta covers the way from the previous
  // frame: (130, 90) minus (100, 100) is (30, -10).
  InputInjector::TouchMove(3, {110, 95});
  InputInjector::TouchMove(3, {130, 90});
  world.Frame(kDt);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 90));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10)) << "moves within a frame add up";

  world.Frame(kDt);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

  InputInjector::TouchEnd(3, {130, 90});
  world.Frame(kDt);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

  world.Frame(kDt);
  EXPECT_EQ(Input::touchCount(), 0);
}

// Begin and end arrive together but are spread over two frames. If they were merged, code that
// looks at touches once per frame would miss the tap. The emulated mouse button follows the same
// two steps.
TEST(InputTest, TapWithinOneFrameIsSeenBeganThenEnded) {
  World world;
  InputInjector::TouchBegin(0, {50, 50});
  InputInjector::TouchEnd(0, {50, 50});
  world.Frame(kDt);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the first finger drives the mouse";
  world.Frame(kDt);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  world.Frame(kDt);
  EXPECT_EQ(Input::touchCount(), 0);

  // A second quick tap at the same place counts as a double tap.
  InputInjector::TouchBegin(0, {52, 50});
  world.Frame(kDt);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
}

TEST(InputTest, TwoFingersAndMultiTouchOff) {
  World world;
  InputInjector::TouchBegin(0, {10, 10});
  InputInjector::TouchBegin(1, {200, 10});
  world.Frame(kDt);
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::mousePosition(), Vector3(10, 10, 0)) << "only the first finger moves the mouse";
  InputInjector::TouchEnd(0, {10, 10});
  InputInjector::TouchEnd(1, {200, 10});
  // Two frames are needed: the first shows both touches as Ended and the second removes them.
  world.RunFrames(2, kDt);
  EXPECT_EQ(Input::touchCount(), 0);

  Input::setMultiTouchEnabled(false);
  InputInjector::TouchBegin(0, {10, 10});
  InputInjector::TouchBegin(1, {200, 10});
  // The move belongs to a finger whose begin was ignored, and it must not create a touch either.
  InputInjector::TouchMove(1, {210, 10});
  world.Frame(kDt);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

// The raw axis jumps straight to -1, 0 or 1, while the smoothed one climbs by 0.3 per frame. The
// test is one running sequence, so each block relies on the keys and axis values left by the block
// before.
TEST(InputTest, AxesFollowKeysWithSmoothingAndGamepadValue) {
  World world;
  InputInjector::KeyDown(KeyCode::RightArrow);
  world.Frame(kDt);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
  // From 0.3 the value goes 0.6, 0.9 and then stops at 1, so five more frames are more than
  // enough.
  world.RunFrames(5, kDt);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f) << "reaches full deflection";

  // Reversing jumps through zero instead of gliding back.
  InputInjector::KeyUp(KeyCode::RightArrow);
  InputInjector::KeyDown(KeyCode::A);
  world.Frame(kDt);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
  // Without the jump through zero this would be 1.0 - 0.3 = 0.7.
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);

  InputInjector::KeyUp(KeyCode::A);
  world.Frame(kDt);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.0f, 1e-5f) << "falls back to rest";

  InputInjector::KeyDown(KeyCode::W);
  world.Frame(kDt);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);

  // No horizontal key is held by now, so the injected -0.6 has the larger magnitude and is
  // returned without smoothing.
  InputInjector::SetAxis("Horizontal", -0.6f);
  InputInjector::SetAxis("Throttle", 2.0f);
  world.Frame(kDt);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.6f) << "a gamepad value wins when larger";
  EXPECT_FLOAT_EQ(Input::GetAxis("Throttle"), 1.0f) << "custom axes are clamped";

  LogCapture cap;
  // An unknown axis name reads as 0 and logs an error that contains the name.
  EXPECT_FLOAT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
  EXPECT_TRUE(cap.contains(LogLevel::Error, "NoSuchAxis"));
}

TEST(InputTest, MouseAxesAndAcceleration) {
  World world;
  // This first move only sets a starting position, so that the next frame's movement is known.
  InputInjector::MouseMove({100, 100});
  world.Frame(kDt);
  InputInjector::MouseMove({120, 90});
  InputInjector::SetAcceleration({0.5f, -0.2f, -0.8f});
  world.Frame(kDt);
  // The mouse axis is the frame's movement times 0.1: (20, -10) gives 2 and -1.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
  EXPECT_EQ(Input::acceleration(), Vector3(0.5f, -0.2f, -0.8f));
  world.Frame(kDt);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "no movement, no mouse axis";

  // As with a quick tap, a press and release in one frame are seen as down first and up a frame
  // later.
  InputInjector::MouseDown(1);
  InputInjector::MouseUp(1);
  world.Frame(kDt);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  world.Frame(kDt);
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
}

}  // namespace
