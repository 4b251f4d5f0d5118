#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context, resizable,
// landscape 1280x720 unless told otherwise, optionally fullscreen (the
// desktop's resolution), with vsync when the driver offers it. It asks for
// 4x multisampling and, where that is refused, opens without it after one
// log line. It has a title and, when the picture can be read, an icon.
//
// SDL's own signal handlers are switched off: the runner's StopSignals
// handles SIGINT and SIGTERM the same way in every mode.
#include <filesystem>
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
    std::filesystem::path icon;  // a PNG; none when empty or unreadable
  };

  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // The open window with its context current, or nullptr with the reason in
  // `error`. Without DISPLAY or WAYLAND_DISPLAY there is no display, and
  // SDL's stand-in drivers (offscreen, dummy) count as none either, unless
  // SDL_VIDEODRIVER asks for a driver.
  static std::unique_ptr<DesktopWindow> Open(const Settings& settings, std::string& error);

  // Shows `text` in an error box and waits for the player to close it;
  // false when no box can be shown (no display to show it on).
  static bool ShowError(const std::string& title, const std::string& text);

  // The size of what is drawn, in pixels.
  void DrawableSize(int& width, int& height) const;
  // The size in window coordinates (where mouse events are measured).
  void WindowSize(int& width, int& height) const;
  void Swap();
  void ToggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  // True when swaps wait for the display (vsync took).
  bool vsync() const { return vsync_; }
  // Samples per pixel the context was made with (0: no multisampling).
  int samples() const { return samples_; }
  // "x11", "wayland", ... and the GL driver's version string.
  const std::string& videoDriver() const { return driver_; }
  const std::string& glVersion() const { return glVersion_; }

 private:
  DesktopWindow() = default;
  // The window and its context with `samples` per pixel (0: none).
  bool create(const Settings& settings, int samples, std::string& error);
  void setIcon(const std::filesystem::path& file);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  bool vsync_ = false;
  int samples_ = 0;
  std::string driver_;
  std::string glVersion_;
};

}  // namespace engine
