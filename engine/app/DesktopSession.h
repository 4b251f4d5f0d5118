#pragma once
// Everything the windowed game has that a headless run does not: the
// window and its GL context, the OpenGL render backend (with the UI drawn
// over the cameras), OpenAL sound when a device opens, and desktop input.
// While a session is open, new worlds draw and sound through it.
//
// Window events reach the world: closing asks it to quit, focus changes send
// OnApplicationFocus (and let go of held keys), minimising pauses it
// (OnApplicationPause(true)) until the window comes back, resizing changes
// Screen's size, F11 toggles fullscreen.
#include <chrono>
#include <memory>
#include <string>

#include "engine/app/CanvasDrawListBuilder.h"
#include "engine/app/DesktopInput.h"
#include "engine/app/DesktopWindow.h"
#include "engine/app/WindowLifecycle.h"

namespace engine {

class OpenALDevice;
class World;

class DesktopSession {
 public:
  struct Settings {
    DesktopWindow::Settings window;
    bool sound = true;
  };

  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  // nullptr with the reason in `error` when no window opens (no display).
  // Without an audio device the session runs silent, after one log line.
  static std::unique_ptr<DesktopSession> Open(const Settings& settings, std::string& error);

  // Handles the window's pending events for `world`.
  void PumpEvents(World& world);
  // Wall-clock seconds since the previous call (the first call: since
  // the session opened).
  float FrameSeconds();
  // Holds the frame loop to about 60 frames a second when swaps do not wait
  // for the display (no vsync, or minimised).
  void Pace();

  bool hasSound() const { return audio_ != nullptr; }
  DesktopWindow& window() { return *window_; }

 private:
  DesktopSession() = default;
  void updateScreenSize();

  std::unique_ptr<DesktopWindow> window_;
  std::unique_ptr<OpenALDevice> audio_;
  DesktopInput input_;
  DesktopInput::PointerMapping pointer_;  // measured when the size changes
  CanvasDrawListBuilder ui_;
  WindowLifecycle lifecycle_;
  std::chrono::steady_clock::time_point lastFrame_;
  std::chrono::steady_clock::time_point paceFrom_;
};

}  // namespace engine
