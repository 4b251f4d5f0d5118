#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context, resizable,
// landscape 1280x720 unless told otherwise, optionally fullscreen (the
// desktop's resolution), with vsync when the driver offers it.
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class DesktopWindow {
 public:
  struct Settings {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Redline";
  };

  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // The open window with its context current, or nullptr with the reason in
  // `error`. Without DISPLAY or WAYLAND_DISPLAY there is no display, and
  // SDL's stand-in drivers (offscreen, dummy) count as none either, unless
  // SDL_VIDEODRIVER asks for a driver.
  static std::unique_ptr<DesktopWindow> Open(const Settings& settings, std::string& error);

  // The size of what is drawn, in pixels.
  void DrawableSize(int& width, int& height) const;
  // The size in window coordinates (where mouse events are measured).
  void WindowSize(int& width, int& height) const;
  void Swap();
  void ToggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  // True when swaps wait for the display (vsync took).
  bool vsync() const { return vsync_; }
  // "x11", "wayland", ... and the GL driver's version string.
  const std::string& videoDriver() const { return driver_; }
  const std::string& glVersion() const { return glVersion_; }

 private:
  DesktopWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  bool vsync_ = false;
  std::string driver_;
  std::string glVersion_;
};

}  // namespace engine
