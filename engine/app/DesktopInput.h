#pragma once
// Desktop input for the game, from SDL's events, into the engine's input
// (InputInjector, so it lands at the start of the next frame):
//
//   keyboard   every key as its KeyCode; arrows or WASD also drive the
//              "Horizontal" and "Vertical" axes, Escape is the back key;
//              typed text goes to input fields
//   mouse      the left button is a single finger (id 0): press, drag and
//              release, with the mouse position and buttons reported too
//   gamepads   the left stick's x is "Horizontal"; the triggers give
//              "Vertical" (right up, left down), else the stick's y does;
//              A is Space, B and Back are Escape, Start is Return, the d-pad
//              the arrows
//   tilt       the accelerometer follows "Horizontal", as if the phone were
//              tilted that far, for games that read the tilt
//
// Screen positions are pixels from the lower-left corner, as the engine's
// input reads them; SDL counts from the top.
#include <SDL.h>

#include <map>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

class DesktopInput {
 public:
  // From window coordinates to screen pixels: x * scaleX, height - y * scaleY.
  struct PointerMapping {
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int screenHeight = 720;
  };

  DesktopInput() = default;
  ~DesktopInput();
  DesktopInput(const DesktopInput&) = delete;
  DesktopInput& operator=(const DesktopInput&) = delete;

  // The key of an SDL key symbol; KeyCode::None for keys the game has no
  // code for.
  static KeyCode KeyFromSdl(SDL_Keycode key);

  // Feeds one event to the current world's input.
  void Handle(const SDL_Event& event, const PointerMapping& mapping);
  // Once per frame after the events (tilt follows the steering axis).
  void EndOfEvents();
  // Lets go of every key, button and the finger (the window lost focus, so
  // their releases would never arrive).
  void ReleaseAll();

 private:
  void press(KeyCode key, bool down);
  void updatePadAxes();
  // Sticks and triggers back at rest (only sent once the pad has moved).
  void centrePad();

  std::vector<KeyCode> held_;
  bool fingerDown_ = false;
  Vector2 pointer_;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  float stickX_ = 0.0f;
  float stickY_ = 0.0f;
  float leftTrigger_ = 0.0f;
  float rightTrigger_ = 0.0f;
  bool padAxesSet_ = false;
  float lastTilt_ = 0.0f;
  bool tiltSent_ = false;
};

}  // namespace engine
