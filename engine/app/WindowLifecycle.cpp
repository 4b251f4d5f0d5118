/*
 * Turns SDL window events into the focus and pause messages a world receives, and returns the
 * change each one made. Focus events pass straight through, while visibility events go through a
 * flag that lets only real transitions out.
 */
#include "engine/app/WindowLifecycle.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"

namespace engine {

WindowLifecycle::Change WindowLifecycle::Handle(const SDL_WindowEvent& e, World& world) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Application::setFocused(true);
      world.SendApplicationFocus(true);
      return Change::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Application::setFocused(false);
      world.SendApplicationFocus(false);
      return Change::FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      // Minimised, hidden, shown, restored, in that order, yield Paused, None, Resumed, None.
      if (minimised_) return Change::None;
      minimised_ = true;
      world.SendApplicationPause(true);
      return Change::Paused;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // Shown and restored both arrive when a window comes back; only the
      // first one resumes.
      if (!minimised_) return Change::None;
      minimised_ = false;
      world.SendApplicationPause(false);
      return Change::Resumed;
    default:
      return Change::None;
  }
}

}  // namespace engine
