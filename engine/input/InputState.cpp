/*
 * Turns queued input events into the state that queries read for one frame. BeginFrame clears the
 * one-frame flags, ages the touches, runs the batch through apply, then stamps touch times and
 * updates the axes, which need the final keys and mouse movement. When apply answers false, the
 * event and later ones on its channel go back to the queue. The lists touches_ and touchChanged_
 * run in parallel, so an insert or erase in one must be matched in the other.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Identifies what an event acts on, so that a deferred event holds back the
// later events of the same key, finger or button (their order is kept).
struct Channel {
  int kind;  // 0 key, 1 finger, 2 mouse button, -1 none
  int id;
  bool operator==(const Channel&) const = default;
};

Channel channelOf(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::KeyDown:
    case K::KeyUp:
      return {0, static_cast<int>(e.key)};
    case K::TouchBegin:
    case K::TouchMove:
    case K::TouchEnd:
    case K::TouchCancel:
      return {1, e.id};
    case K::MouseDown:
    case K::MouseUp:
      return {2, e.id};
    // Mouse moves, axes, acceleration and text are not tied to a channel, so they are never held
    // back. With down, move and up queued together, the move still applies in the first frame and
    // only the up waits.
    default:
      return {-1, 0};
  }
}

}  // namespace

InputState::InputState() {
  world_ = &World::current();
  // The hook captures this, so the destructor has to remove it before the object goes away.
  hookId_ = world_->AddHook(HookPhase::Input, [this] { BeginFrame(world_->time().unscaledDeltaTime); });
  // Indexing creates the entries, so axis() finds these names even before the first frame.
  axes_["Horizontal"];
  axes_["Vertical"];
  axes_["Mouse X"];
  axes_["Mouse Y"];
}

InputState::~InputState() {
  if (world_) world_->RemoveHook(hookId_);
}

void InputState::Enqueue(InputEvent event) { pending_.push_back(std::move(event)); }

bool InputState::anyKey() const {
  // Slot 0 is skipped because index() sends out-of-range key codes there.
  return std::any_of(held_.begin() + 1, held_.end(), [](bool b) { return b; });
}

bool InputState::anyKeyDown() const {
  return std::any_of(down_.begin() + 1, down_.end(), [](bool b) { return b; });
}

// The pointer leads into touches_ and is good only until that list changes. Touches that ended
// this frame are still found.
Touch* InputState::findTouch(int fingerId) {
  for (auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void InputState::setMouseButton(int b, bool pressed) {
  if (!validButton(b) || mouseHeld_[b] == pressed) return;
  mouseHeld_[b] = pressed;
  (pressed ? mouseDown_ : mouseUp_)[b] = true;
  mouseToggled_[b] = true;
}

void InputState::BeginFrame(float dt) {
  down_.fill(false);
  up_.fill(false);
  toggled_.fill(false);
  mouseDown_.fill(false);
  mouseUp_.fill(false);
  mouseToggled_.fill(false);
  mouseDelta_ = Vector2::zero();
  inputString_.clear();
  touchToggled_.clear();

  // Touches that ended last frame are gone; the others stand still until an
  // event says otherwise.
  for (size_t i = 0; i < touches_.size();) {
    // An ended touch is kept through its own frame so that readers can see the final phase, and is
    // dropped here one frame later.
    TouchPhase p = touches_[i].phase;
    if (p == TouchPhase::Ended || p == TouchPhase::Canceled) {
      touches_.erase(touches_.begin() + static_cast<long>(i));
      touchChanged_.erase(touchChanged_.begin() + static_cast<long>(i));
      continue;
    }
    touches_[i].phase = TouchPhase::Stationary;
    touches_[i].deltaPosition = Vector2::zero();
    ++i;
  }

  const double now = world_ ? world_->time().unscaledTime : 0.0;
  std::vector<InputEvent> batch;
  // Swapping leaves pending_ empty, so an Enqueue during the loop cannot disturb the iteration.
  batch.swap(pending_);
  std::vector<Channel> held;  // channels whose events wait for the next frame
  std::vector<InputEvent> deferred;
  for (auto& e : batch) {
    Channel ch = channelOf(e);
    // For down, up, down on one key, the up is refused and the second down must wait behind it.
    // Applied now, it would find the key still held and be swallowed as a repeat. The three events
    // thus land in three successive frames.
    bool wait = ch.kind >= 0 && std::find(held.begin(), held.end(), ch) != held.end();
    if (!wait && !apply(e, now)) wait = true;
    if (wait) {
      if (ch.kind >= 0 && std::find(held.begin(), held.end(), ch) == held.end()) held.push_back(ch);
      deferred.push_back(std::move(e));
    }
  }
  // Events queued while applying (none today) stay behind the deferred ones.
  deferred.insert(deferred.end(), std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
  pending_ = std::move(deferred);

  for (size_t i = 0; i < touches_.size(); ++i) {
    // The old stamp is read before it is replaced. A touch that changed at 2.0 s and moves at 2.05
    // s reports 0.05; if it then rests, it reports 0.05 at 2.10 s and 0.10 at 2.15 s.
    touches_[i].deltaTime = static_cast<float>(now - touchChanged_[i]);
    if (touches_[i].phase != TouchPhase::Stationary) touchChanged_[i] = now;
  }
  updateAxes(dt);
}

bool InputState::apply(const InputEvent& e, double now) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::KeyDown: {
      int k = index(e.key);
      // Repeats are consumed before the toggle test, so a repeated press is dropped instead of
      // being queued again.
      if (k == 0 || held_[k]) return true;
      if (toggled_[k]) return false;
      held_[k] = down_[k] = toggled_[k] = true;
      // Text editing reads these two keys from the typed characters.
      if (e.key == KeyCode::Backspace) inputString_ += '\b';
      if (e.key == KeyCode::Return || e.key == KeyCode::KeypadEnter) inputString_ += '\n';
      return true;
    }
    case K::KeyUp: {
      int k = index(e.key);
      if (k == 0 || !held_[k]) return true;
      if (toggled_[k]) return false;
      held_[k] = false;
      up_[k] = toggled_[k] = true;
      return true;
    }
    case K::TouchBegin: {
      // This must precede findTouch: a finger that ended this frame is still listed, and its new
      // begin would be dropped as a repeat.
      if (contains(touchToggled_, e.id)) return false;
      if (findTouch(e.id)) return true;  // already down: a repeated begin is ignored
      if (!multiTouchEnabled && !touches_.empty()) {
        if (!contains(ignoredFingers_, e.id)) ignoredFingers_.push_back(e.id);
        return true;
      }
      std::erase(ignoredFingers_, e.id);
      Touch t;
      t.fingerId = e.id;
      t.position = e.position;
      t.phase = TouchPhase::Began;
      // The gap runs from the last lift to this begin. After a single tap lifted at 1.0 s, a begin
      // nearby at 1.4 s counts 2, while one at 1.6 s starts again at 1. A negative lastTapTime_
      // means no tap yet.
      bool again = lastTapTime_ >= 0.0 && now - lastTapTime_ <= kMultiTapSeconds &&
                   Vector2::Distance(e.position, lastTapPosition_) <= kMultiTapPixels;
      t.tapCount = again ? lastTapCount_ + 1 : 1;
      touches_.push_back(t);
      touchChanged_.push_back(now);
      touchToggled_.push_back(e.id);
      // Only a new touch can claim the mouse; when the primary finger lifts, fingers already down
      // do not inherit it.
      if (simulateMouseWithTouches && primaryFinger_ < 0) {
        primaryFinger_ = e.id;
        mouseFromTouch_ = true;
        mouseDelta_ += e.position - mousePosition_;
        mousePosition_ = e.position;
        setMouseButton(0, true);
      }
      return true;
    }
    case K::TouchMove: {
      Touch* t = findTouch(e.id);
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
      Vector2 d = e.position - t->position;
      t->position = e.position;
      // A finger that moves in the frame it began keeps phase Began and a zero delta; only its
      // position is updated.
      if (t->phase != TouchPhase::Began && (d.x != 0.0f || d.y != 0.0f)) {
        // Several moves in a frame add up: x going 10, 14, 20 gives 4 + 6 = 10.
        t->deltaPosition += d;
        t->phase = TouchPhase::Moved;
      }
      if (simulateMouseWithTouches && primaryFinger_ == e.id) {
        mouseDelta_ += e.position - mousePosition_;
        mousePosition_ = e.position;
      }
      return true;
    }
    case K::TouchEnd:
    case K::TouchCancel: {
      Touch* t = findTouch(e.id);
      if (!t) {
        std::erase(ignoredFingers_, e.id);
        return true;
      }
      if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
      // Ended touches were handled above, so this only puts off the end of a touch that began this
      // frame.
      if (contains(touchToggled_, e.id)) return false;
      Vector2 d = e.position - t->position;
      t->deltaPosition += d;
      t->position = e.position;
      t->phase = e.kind == K::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
      touchToggled_.push_back(e.id);
      // A cancelled touch leaves the last tap as it was, so it does not count towards a multi-tap.
      if (e.kind == K::TouchEnd) {
        lastTapTime_ = now;
        lastTapPosition_ = e.position;
        lastTapCount_ = t->tapCount;
      }
      if (simulateMouseWithTouches && primaryFinger_ == e.id) {
        primaryFinger_ = -1;
        mouseDelta_ += e.position - mousePosition_;
        mousePosition_ = e.position;
        setMouseButton(0, false);
      }
      return true;
    }
    case K::MouseMove:
      // Lifting the finger leaves this flag set, so the release frame still reads as simulated; a
      // real mouse event clears it.
      mouseFromTouch_ = false;
      mouseDelta_ += e.position - mousePosition_;
      mousePosition_ = e.position;
      return true;
    case K::MouseDown:
      mouseFromTouch_ = false;
      // The range check comes first because the id indexes the arrays directly.
      if (!validButton(e.id) || mouseHeld_[e.id]) return true;
      if (mouseToggled_[e.id]) return false;
      setMouseButton(e.id, true);
      return true;
    case K::MouseUp:
      mouseFromTouch_ = false;
      if (!validButton(e.id) || !mouseHeld_[e.id]) return true;
      if (mouseToggled_[e.id]) return false;
      setMouseButton(e.id, false);
      return true;
    case K::SetAxis:
      axes_[e.text].external = Mathf::Clamp(e.value, -1.0f, 1.0f);
      return true;
    case K::SetAcceleration:
      acceleration_ = e.vector;
      return true;
    case K::Text:
      // Appending keeps typed text and the key-generated '\b' and '\n' in the order they were
      // applied.
      inputString_ += e.text;
      return true;
  }
  return true;
}

void InputState::updateAxes(float dt) {
  auto keys = [this](KeyCode a, KeyCode b) { return held_[index(a)] || held_[index(b)]; };
  // With dt 0.1 a step is 0.3, so a held direction reads 0.3, 0.6, 0.9, 1. Reversing at 0.9
  // restarts from 0 and gives -0.3 in that same frame.
  auto smooth = [dt](AxisState& s, float raw) {
    s.raw = raw;
    if (raw != 0.0f) {
      if (s.smoothed != 0.0f && (s.smoothed > 0.0f) != (raw > 0.0f)) s.smoothed = 0.0f;  // snap on reversal
      s.smoothed = Mathf::MoveTowards(s.smoothed, raw, kAxisSensitivity * dt);
    } else {
      s.smoothed = Mathf::MoveTowards(s.smoothed, 0.0f, kAxisGravity * dt);
    }
  };
  // Opposite keys held together cancel to 0, so the axis drifts back to rest.
  float h = (keys(KeyCode::RightArrow, KeyCode::D) ? 1.0f : 0.0f) - (keys(KeyCode::LeftArrow, KeyCode::A) ? 1.0f : 0.0f);
  float v = (keys(KeyCode::UpArrow, KeyCode::W) ? 1.0f : 0.0f) - (keys(KeyCode::DownArrow, KeyCode::S) ? 1.0f : 0.0f);
  smooth(axes_["Horizontal"], h);
  smooth(axes_["Vertical"], v);
  AxisState& mx = axes_["Mouse X"];
  // This is not scaled by dt or clamped: 30 pixels in a frame read as 3.
  mx.raw = mx.smoothed = mouseDelta_.x * kMouseAxisScale;
  AxisState& my = axes_["Mouse Y"];
  my.raw = my.smoothed = mouseDelta_.y * kMouseAxisScale;
}

float InputState::axis(const std::string& name) const {
  auto it = axes_.find(name);
  if (it == axes_.end()) {
    Debug::LogError("Input: axis \"" + name + "\" is not set up");
    return 0.0f;
  }
  const AxisState& s = it->second;
  // Magnitudes are compared but the sign is kept: -0.8 from outside beats 0.5 from the keys. A tie
  // goes to the internal value.
  return std::fabs(s.external) > std::fabs(s.smoothed) ? s.external : s.smoothed;
}

float InputState::axisRaw(const std::string& name) const {
  auto it = axes_.find(name);
  if (it == axes_.end()) {
    Debug::LogError("Input: axis \"" + name + "\" is not set up");
    return 0.0f;
  }
  const AxisState& s = it->second;
  return std::fabs(s.external) > std::fabs(s.raw) ? s.external : s.raw;
}

}  // namespace engine
