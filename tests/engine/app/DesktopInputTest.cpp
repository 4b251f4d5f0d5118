// SDL's events as the window would deliver them, turned into the engine's
// input and application notices (no display needed: events are made here).
#include <gtest/gtest.h>

#include <cstring>

#include "engine/app/Application.h"
#include "engine/app/DesktopInput.h"
#include "engine/app/WindowLifecycle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

// SDL_Event is a union, so the whole of it is zeroed before the type is set. A field that a helper
// below leaves alone, such as the window ID or the controller index, then reads as 0 instead of
// stack garbage.
SDL_Event blank(Uint32 type) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = type;
  return e;
}

// Sets the key symbol but no scancode, which stays 0. The default repeat of 0 marks a fresh press;
// SDL sends a non-zero value while a key is held down.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e = blank(type);
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// Takes x and y as SDL gives them, in window coordinates with the origin at the top left and y
// growing downwards. The flip to the engine's bottom-left origin happens later, through the
// fixture's mapping.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e = blank(type);
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y) {
  SDL_Event e = blank(SDL_MOUSEMOTION);
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Raw SDL value: sticks run from -32768 to 32767 with down positive on the Y axis, triggers from 0
// to 32767.
SDL_Event padAxis(Uint8 axis, Sint16 value) {
  SDL_Event e = blank(SDL_CONTROLLERAXISMOTION);
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}

SDL_Event padButton(Uint32 type, Uint8 button) {
  SDL_Event e = blank(type);
  e.cbutton.button = button;
  return e;
}

// Carries made-up SDL events into the engine the way a running game would: feed() hands them to
// DesktopInput with the current mapping, frame() makes them visible, and the tests then read the
// static Input calls. Nothing is asserted between a feed() and its frame(), because several events
// may belong to one frame.
class DesktopInputTest : public ::testing::Test {
 protected:
  void feed(const SDL_Event& e) { input.Handle(e, mapping); }
  // The event batch is closed before the world runs, so that what was fed since the last call
  // counts for this frame. Edges such as GetKeyDown, GetKeyUp and the touch phases are then
  // checked right after it, before another frame() moves them on.
  void frame() {
    input.EndOfEvents();
    world.Frame(1.0f / 60.0f);
  }

  World world;
  DesktopInput input;
  // Horizontal scale, vertical scale and height in pixels. With 1, 1 and 600 a window y of 50
  // becomes 600 - 50 = 550. Tests may replace it midway, as feed() passes the current value with
  // the event.
  DesktopInput::PointerMapping mapping{1.0f, 1.0f, 600};
};

TEST_F(DesktopInputTest, KeysMapToTheirCodes) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  };
  // Caps Lock stands for the keys without a mapping: they must come back as None, not as some
  // neighbouring code.
  const Case cases[] = {
      {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_UP, KeyCode::UpArrow},   {SDLK_a, KeyCode::A},
      {SDLK_w, KeyCode::W},            {SDLK_z, KeyCode::Z},          {SDLK_0, KeyCode::Alpha0},
      {SDLK_9, KeyCode::Alpha9},       {SDLK_SPACE, KeyCode::Space},  {SDLK_ESCAPE, KeyCode::Escape},
      {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_RETURN, KeyCode::Return}, {SDLK_KP_ENTER, KeyCode::KeypadEnter},
      {SDLK_KP_0, KeyCode::Keypad0},   {SDLK_KP_9, KeyCode::Keypad9}, {SDLK_F1, KeyCode::F1},
      {SDLK_F12, KeyCode::F12},        {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_CAPSLOCK, KeyCode::None},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopInput::KeyFromSdl(c.sdl), c.key) << c.sdl;
}

TEST_F(DesktopInputTest, ArrowsAndWasdDriveTheAxesAndRepeatsAreIgnored) {
  feed(key(SDL_KEYDOWN, SDLK_d));
  frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
  EXPECT_GT(Input::GetAxis("Horizontal"), 0.0f);
  feed(key(SDL_KEYDOWN, SDLK_d, 1));  // held: the key repeats
  frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
  EXPECT_TRUE(Input::GetKey(KeyCode::D));
  // Release and press fall into the same frame on purpose: D must report its key-up and leave
  // Horizontal at 0 while Up already drives Vertical to 1.
  feed(key(SDL_KEYUP, SDLK_d));
  feed(key(SDL_KEYDOWN, SDLK_UP));
  frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
  feed(key(SDL_KEYDOWN, SDLK_ESCAPE));
  frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

  // Losing focus lets go of everything held.
  input.ReleaseAll();
  // The releases show up as ordinary key-up edges, so a frame has to pass before they can be read.
  // Up is still held from the step above and has to be among them.
  frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::UpArrow));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(DesktopInputTest, TheLeftButtonIsOneFingerMeasuredFromTheBottom) {
  // A press 50 below the top of a 600 high window is a touch at y = 550, and it counts as mouse
  // button 0 at the same time.
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50));
  frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 550));
  EXPECT_TRUE(Input::GetMouseButton(0));

  // Going from (100, 50) to (130, 60) is 30 right and 10 down, hence a delta of (30, -10) and a
  // position of 600 - 60 = 540.
  feed(mouseMotion(130, 60));
  frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
  EXPECT_EQ(Input::mousePosition(), Vector3(130, 540, 0));

  feed(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 130, 60));
  // A lifted finger stays listed for one frame as Ended, so that game code can react to it; the
  // frame after that it is gone.
  frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  frame();
  EXPECT_EQ(Input::touchCount(), 0);

  // Other buttons are mouse buttons only; moving without a press is no touch.
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10));
  feed(mouseMotion(20, 20));
  frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::GetMouseButton(1));

  // High-density displays: window coordinates scale to pixels.
  mapping = {2.0f, 2.0f, 1200};
  // Both axes are scaled before the flip: x = 100 * 2 = 200 and y = 1200 - 100 * 2 = 1000. The
  // height in the mapping is therefore in pixels, not in window units.
  feed(mouseMotion(100, 100));
  frame();
  EXPECT_EQ(Input::mousePosition(), Vector3(200, 1000, 0));
}

TEST_F(DesktopInputTest, GamepadSticksTriggersAndButtons) {
  struct Case {
    const char* name;
    Sint16 stickX, stickY, leftTrigger, rightTrigger;
    float horizontal, vertical;
  };
  // Stick Y changes sign on the way, as SDL's -32767 is up and the axis reads 1. The right trigger
  // pushes Vertical to 1 and the left one to -1. Small deflections read as exactly nothing: 4000
  // of 32767 is about 0.12 and still gives 0.
  const Case cases[] = {
      {"stick right", 32767, 0, 0, 0, 1.0f, 0.0f},
      {"stick left, inside the dead zone up", -32767, -3000, 0, 0, -1.0f, 0.0f},
      {"throttle", 0, 0, 0, 32767, 0.0f, 1.0f},
      {"brake", 0, 0, 32767, 0, 0.0f, -1.0f},
      {"stick up with the triggers let go", 0, -32767, 0, 0, 0.0f, 1.0f},
      {"a little stick", 4000, 0, 0, 0, 0.0f, 0.0f},
  };
  // Axis values persist until the next event for that axis, so the loop sends the four of them for
  // each case. Otherwise a trigger held in "brake" would still be pulling in the case after it.
  for (const Case& c : cases) {
    feed(padAxis(SDL_CONTROLLER_AXIS_LEFTX, c.stickX));
    feed(padAxis(SDL_CONTROLLER_AXIS_LEFTY, c.stickY));
    feed(padAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, c.leftTrigger));
    feed(padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, c.rightTrigger));
    frame();
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), c.horizontal, 1e-3f) << c.name;
    EXPECT_NEAR(Input::GetAxisRaw("Vertical"), c.vertical, 1e-3f) << c.name;
  }
  feed(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
  feed(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B));
  frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space)) << "A is nitro";
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "B is back";
}

TEST_F(DesktopInputTest, TiltFollowsTheSteeringAxis) {
  feed(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  frame();  // the axis is set this frame
  frame();  // and the tilt read from it lands in the next
  EXPECT_NEAR(Input::acceleration().x, 1.0f, 1e-4f);
  feed(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 0));
  frame();
  frame();
  EXPECT_NEAR(Input::acceleration().x, 0.0f, 1e-4f);
  EXPECT_NEAR(Input::acceleration().z, -1.0f, 1e-4f) << "level: gravity straight through the screen";
}

// Records the application callbacks in the order they arrive, so the test can check both their
// order and that none comes twice.
struct AppNotices : Behaviour {
  std::vector<std::string> seen;
  void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
};

TEST(WindowLifecycleTest, FocusAndMinimisingReachTheGameOnce) {
  World world;
  auto* notices = GameObject::Create("Listener")->AddComponent<AppNotices>();
  world.Frame(1.0f / 60.0f);
  WindowLifecycle lifecycle;
  // Builds a window event that differs from an empty one in its sub-type alone and returns what
  // the lifecycle made of it.
  auto send = [&](Uint8 event) {
    SDL_WindowEvent e = blank(SDL_WINDOWEVENT).window;
    e.event = event;
    return lifecycle.Handle(e, world);
  };
  EXPECT_EQ(send(SDL_WINDOWEVENT_FOCUS_LOST), WindowLifecycle::Change::FocusLost);
  EXPECT_FALSE(Application::isFocused());
  EXPECT_EQ(send(SDL_WINDOWEVENT_MINIMIZED), WindowLifecycle::Change::Paused);
  // Minimising can arrive as two events, and so can coming back. The first of a pair changes the
  // state and the second yields None: MINIMIZED pauses and HIDDEN adds nothing, then SHOWN resumes
  // and RESTORED adds nothing.
  EXPECT_EQ(send(SDL_WINDOWEVENT_HIDDEN), WindowLifecycle::Change::None);
  EXPECT_TRUE(lifecycle.minimised());
  EXPECT_EQ(send(SDL_WINDOWEVENT_SHOWN), WindowLifecycle::Change::Resumed);
  EXPECT_EQ(send(SDL_WINDOWEVENT_RESTORED), WindowLifecycle::Change::None);
  EXPECT_EQ(send(SDL_WINDOWEVENT_FOCUS_GAINED), WindowLifecycle::Change::FocusGained);
  EXPECT_TRUE(Application::isFocused());
  EXPECT_EQ(send(SDL_WINDOWEVENT_MOVED), WindowLifecycle::Change::None);
  // Seven events went in and four notices came out.
  EXPECT_EQ(notices->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

}  // namespace
