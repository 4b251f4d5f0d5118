/*
 * Turns SDL events into InputInjector calls, with the mouse doubling as one finger and game
 * controllers standing in for keys and axes. Handle routes one event at a time. Key presses from
 * keyboard and pad both pass through press, whose list of held codes keeps downs and ups paired.
 * Pad motion is stored in the stick and trigger fields and sent by updatePadAxes. EndOfEvents
 * belongs after the frame's last Handle call, and ReleaseAll lets go of whatever is still held.
 */
#include "engine/app/DesktopInput.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"

namespace engine {

namespace {

constexpr int kMouseFinger = 0;
constexpr float kStickDeadZone = 0.15f;

// Maps a raw axis to -1..1 with the dead zone cut out. A raw 16384 is about 0.5 and gives (0.5 -
// 0.15) / 0.85, roughly 0.41. The clamp matters for -32768, which divides to slightly below -1.
float stickValue(Sint16 raw) {
  const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  if (std::fabs(v) < kStickDeadZone) return 0.0f;
  // The dead zone is taken out so the stick still reaches full travel.
  const float sign = v < 0.0f ? -1.0f : 1.0f;
  return sign * (std::fabs(v) - kStickDeadZone) / (1.0f - kStickDeadZone);
}

KeyCode padKey(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return KeyCode::Space;
    case SDL_CONTROLLER_BUTTON_B: return KeyCode::Escape;
    case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::Escape;
    case SDL_CONTROLLER_BUTTON_START: return KeyCode::Return;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::UpArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::DownArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::LeftArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
  }
}

}  // namespace

DesktopInput::~DesktopInput() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

KeyCode DesktopInput::KeyFromSdl(SDL_Keycode key) {
  // The range checks need both enumerations to run in the same consecutive order: SDLK_c is SDLK_a
  // + 2 and so becomes KeyCode::A + 2.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  // SDL places keypad 0 after keypad 9, so it falls outside this range and has its own case below.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (key - SDLK_KP_1));
  switch (key) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_MENU:
    case SDLK_APPLICATION: return KeyCode::Menu;
    default: return KeyCode::None;
  }
}

// held_ contains a code at most once, so a second down or an up without a down sends nothing. The
// keyboard and the pad share the list: Space held on one makes a press of Space on the other
// silent.
void DesktopInput::press(KeyCode key, bool down) {
  if (key == KeyCode::None) return;
  const auto it = std::find(held_.begin(), held_.end(), key);
  if (down) {
    if (it != held_.end()) return;
    held_.push_back(key);
    InputInjector::KeyDown(key);
  } else {
    if (it == held_.end()) return;
    held_.erase(it);
    InputInjector::KeyUp(key);
  }
}

// Sends both axes from the stored pad state. With the right trigger at 1.0 and the left at 0.25,
// "Vertical" is 0.75. The threshold looks at the difference, so triggers pulled equally also hand
// over to the stick.
void DesktopInput::updatePadAxes() {
  // The triggers drive "Vertical" (right up, left down); with both released the stick does.
  float vertical = rightTrigger_ - leftTrigger_;
  if (std::fabs(vertical) < 0.01f) vertical = -stickY_;  // SDL's y grows downwards
  InputInjector::SetAxis("Horizontal", stickX_);
  InputInjector::SetAxis("Vertical", vertical);
  // Tells centrePad that the pad has written to the axes and they need putting back to rest.
  padAxesSet_ = true;
}

void DesktopInput::centrePad() {
  stickX_ = stickY_ = leftTrigger_ = rightTrigger_ = 0.0f;
  if (padAxesSet_) updatePadAxes();
}

void DesktopInput::Handle(const SDL_Event& e, const PointerMapping& m) {
  // Scales to drawable pixels first and flips y afterwards. With scaleY 2 and screenHeight 1440, a
  // mouse y of 100 becomes 1440 - 200 = 1240.
  auto toScreen = [&m](int x, int y) {
    return Vector2{static_cast<float>(x) * m.scaleX, static_cast<float>(m.screenHeight) - static_cast<float>(y) * m.scaleY};
  };
  switch (e.type) {
    case SDL_KEYDOWN:
      // Auto-repeat is dropped here because press cannot catch it in one case: after ReleaseAll
      // has emptied held_, a repeat from a key still physically down would look like a new press.
      if (e.key.repeat == 0) press(KeyFromSdl(e.key.keysym.sym), true);
      break;
    case SDL_KEYUP:
      press(KeyFromSdl(e.key.keysym.sym), false);
      break;
    case SDL_TEXTINPUT:
      InputInjector::TypeText(e.text.text);
      break;
    case SDL_MOUSEMOTION:
      pointer_ = toScreen(e.motion.x, e.motion.y);
      InputInjector::MouseMove(pointer_);
      if (fingerDown_) InputInjector::TouchMove(kMouseFinger, pointer_);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE                                        ? 2
                                                                                                       : -1;
      // Extra mouse buttons have no number in the engine's input, so the event is dropped before
      // it moves the pointer.
      if (button < 0) break;
      pointer_ = toScreen(e.button.x, e.button.y);
      // The position goes in ahead of the button, so the press or release comes with the place
      // where it happened, even without a motion event before it.
      InputInjector::MouseMove(pointer_);
      // fingerDown_ pairs each TouchBegin with one TouchEnd or TouchCancel. A button release that
      // arrives after ReleaseAll cancelled the touch therefore ends nothing a second time.
      if (button == 0 && down && !fingerDown_) {
        fingerDown_ = true;
        InputInjector::TouchBegin(kMouseFinger, pointer_);
      } else if (button == 0 && !down && fingerDown_) {
        fingerDown_ = false;
        InputInjector::TouchEnd(kMouseFinger, pointer_);
      }
      if (down) {
        InputInjector::MouseDown(button);
      } else {
        InputInjector::MouseUp(button);
      }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // In this event `which` is a device index, while the removal event carries the joystick's
      // instance id. The map is keyed by instance id so that removal can find the pad.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
      }
      // A pad pulled out mid-turn must not keep steering.
      centrePad();
      break;
    case SDL_CONTROLLERAXISMOTION:
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: stickX_ = stickValue(e.caxis.value); break;
        case SDL_CONTROLLER_AXIS_LEFTY: stickY_ = stickValue(e.caxis.value); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: leftTrigger_ = std::clamp(e.caxis.value / 32767.0f, 0.0f, 1.0f); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: rightTrigger_ = std::clamp(e.caxis.value / 32767.0f, 0.0f, 1.0f); break;
        // Other axes, such as the right stick, change no stored value, so nothing is sent for
        // them.
        default: return;
      }
      updatePadAxes();
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      press(padKey(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    default:
      break;
  }
}

// Sends a gravity vector of length 1 tilted by h: steering at 0.6 gives (0.6, 0, -0.8), and no
// steering gives (0, 0, -1).
void DesktopInput::EndOfEvents() {
  const float h = std::clamp(Input::GetAxis("Horizontal"), -1.0f, 1.0f);
  // lastTilt_ starts at 0, so without tiltSent_ a game that begins with no steering would not get
  // its first resting vector.
  if (tiltSent_ && h == lastTilt_) return;
  // Gravity as a phone held landscape reads it, rolled by the steering.
  InputInjector::SetAcceleration({h, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - h * h))});
  lastTilt_ = h;
  tiltSent_ = true;
}

void DesktopInput::ReleaseAll() {
  // Loops over a copy because press erases from held_ while the loop runs.
  for (KeyCode k : std::vector<KeyCode>(held_)) press(k, false);
  if (fingerDown_) {
    fingerDown_ = false;
    InputInjector::TouchCancel(kMouseFinger, pointer_);
    InputInjector::MouseUp(0);
  }
  // No held state is kept for the right and middle buttons, so their releases are sent
  // unconditionally.
  InputInjector::MouseUp(1);
  InputInjector::MouseUp(2);
  centrePad();
}

}  // namespace engine
