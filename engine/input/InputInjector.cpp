/*
 * Packs each scripted action into an InputEvent and queues it on the current world's InputState.
 * Nothing changes until that state's next BeginFrame, which applies events in the order they were
 * queued. Fields that a kind of event does not use keep their defaults.
 */
#include "engine/input/InputInjector.h"

#include "engine/core/World.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

void push(InputEvent e) { World::current().GetService<InputState>().Enqueue(std::move(e)); }

InputEvent keyEvent(InputEvent::Kind kind, KeyCode key) {
  InputEvent e;
  e.kind = kind;
  e.key = key;
  return e;
}

InputEvent pointEvent(InputEvent::Kind kind, int id, Vector2 position) {
  InputEvent e;
  e.kind = kind;
  e.id = id;
  e.position = position;
  return e;
}

}  // namespace

void InputInjector::KeyDown(KeyCode key) { push(keyEvent(InputEvent::Kind::KeyDown, key)); }
void InputInjector::KeyUp(KeyCode key) { push(keyEvent(InputEvent::Kind::KeyUp, key)); }
// Both events are queued at once; the split happens in InputState::apply, which refuses a release
// in the frame its key went down. If the key was already held, the press is ignored and the
// release lands in that first frame.
void InputInjector::KeyPress(KeyCode key) {
  KeyDown(key);
  KeyUp(key);
}

void InputInjector::TouchBegin(int fingerId, Vector2 p) { push(pointEvent(InputEvent::Kind::TouchBegin, fingerId, p)); }
void InputInjector::TouchMove(int fingerId, Vector2 p) { push(pointEvent(InputEvent::Kind::TouchMove, fingerId, p)); }
void InputInjector::TouchEnd(int fingerId, Vector2 p) { push(pointEvent(InputEvent::Kind::TouchEnd, fingerId, p)); }
void InputInjector::TouchCancel(int fingerId, Vector2 p) {
  push(pointEvent(InputEvent::Kind::TouchCancel, fingerId, p));
}

void InputInjector::MouseMove(Vector2 p) { push(pointEvent(InputEvent::Kind::MouseMove, 0, p)); }
// The button number travels in the event's id. The position is left empty because button events
// never read it, so queue a MouseMove first to click somewhere else.
void InputInjector::MouseDown(int button) { push(pointEvent(InputEvent::Kind::MouseDown, button, {})); }
void InputInjector::MouseUp(int button) { push(pointEvent(InputEvent::Kind::MouseUp, button, {})); }

// The value is stored unclamped here and limited when applied. A name not seen before creates that
// axis.
void InputInjector::SetAxis(const std::string& name, float value) {
  InputEvent e;
  e.kind = InputEvent::Kind::SetAxis;
  e.text = name;
  e.value = value;
  push(std::move(e));
}

void InputInjector::SetAcceleration(Vector3 a) {
  InputEvent e;
  e.kind = InputEvent::Kind::SetAcceleration;
  e.vector = a;
  push(std::move(e));
}

void InputInjector::TypeText(const std::string& text) {
  InputEvent e;
  e.kind = InputEvent::Kind::Text;
  e.text = text;
  push(std::move(e));
}

}  // namespace engine
