#pragma once
// What the window's focus and visibility mean for the game, as a phone's
// would: gaining or losing focus sends OnApplicationFocus(true/false) (and
// Application::isFocused follows), minimising sends OnApplicationPause(true)
// once, and the window coming back sends OnApplicationPause(false).
#include <SDL.h>

namespace engine {

class World;

class WindowLifecycle {
 public:
  enum class Change { None, FocusGained, FocusLost, Paused, Resumed };

  // Applies one window event to `world`; answers what changed.
  Change Handle(const SDL_WindowEvent& event, World& world);
  bool minimised() const { return minimised_; }

 private:
  bool minimised_ = false;
};

}  // namespace engine
