/*
 * Answers game code's input queries by forwarding each static call to the InputState service of
 * whichever world is current at that moment. Nothing is cached here, so after a switch of world
 * the same call reads the new world's state. Queries see what the last BeginFrame left behind,
 * while the two setters write to the state straight away.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

InputState& state() { return World::current().GetService<InputState>(); }

}  // namespace

bool Input::GetKey(KeyCode key) { return state().key(key); }
bool Input::GetKeyDown(KeyCode key) { return state().keyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return state().keyUp(key); }
bool Input::anyKey() { return state().anyKey(); }
bool Input::anyKeyDown() { return state().anyKeyDown(); }

int Input::touchCount() { return static_cast<int>(state().touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& t = state().touches();
  // The negative test comes first because the cast to size_t below would turn -1 into a huge
  // index.
  if (index < 0 || index >= static_cast<int>(t.size())) {
    Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " out of range (" + std::to_string(t.size()) +
                    " touches)");
    // This fallback has finger id 0 and phase Began, just as a real touch may, so callers should
    // check touchCount() first.
    return Touch{};
  }
  return t[static_cast<size_t>(index)];
}

// This is a reference to the live list, which the next BeginFrame edits in place; copy it to keep
// touches across frames.
const std::vector<Touch>& Input::touches() { return state().touches(); }
bool Input::multiTouchEnabled() { return state().multiTouchEnabled; }
void Input::setMultiTouchEnabled(bool enabled) { state().multiTouchEnabled = enabled; }
bool Input::simulateMouseWithTouches() { return state().simulateMouseWithTouches; }
void Input::setSimulateMouseWithTouches(bool enabled) { state().simulateMouseWithTouches = enabled; }

Vector3 Input::mousePosition() {
  Vector2 p = state().mousePosition();
  return {p.x, p.y, 0.0f};
}
bool Input::GetMouseButton(int button) { return state().mouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return state().mouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return state().mouseButtonUp(button); }

float Input::GetAxis(const std::string& name) { return state().axis(name); }
float Input::GetAxisRaw(const std::string& name) { return state().axisRaw(name); }

Vector3 Input::acceleration() { return state().acceleration(); }
const std::string& Input::inputString() { return state().inputString(); }

}  // namespace engine
