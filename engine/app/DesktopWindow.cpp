/*
 * Opens an SDL window with an OpenGL context and owns both, along with SDL's own start and
 * shutdown. Open checks for a display, starts SDL's video, then calls create up to twice, with
 * multisampling and then without. Icon, vsync and version string follow once a context exists. The
 * remaining methods are thin calls on the open window.
 */
#include "engine/app/DesktopWindow.h"

#include <SDL.h>
#include <stb_image.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/gl/GlApi.h"

namespace engine {

// The context goes before its window, and SDL itself last. Either pointer may still be null when
// Open gave up partway.
DesktopWindow::~DesktopWindow() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

namespace {

constexpr int kSamples = 4;

// A variable that is set but empty counts as not set.
bool set(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const Settings& settings, std::string& error) {
  // Without a display to talk to, SDL would only probe (and print) its way
  // to a stand-in driver.
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
    error = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    return nullptr;
  }
  // SDL reads these hints while it initialises, so they have to be set before SDL_InitSubSystem.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // With only an X display named, trying Wayland as well would just print
  // the Wayland library's complaints when the X server does not answer.
  if (!set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display (") + SDL_GetError() + ")";
    return nullptr;
  }
  // From here on, an early return shuts SDL down through the destructor.
  std::unique_ptr<DesktopWindow> w(new DesktopWindow());
  const char* driver = SDL_GetCurrentVideoDriver();
  w->driver_ = driver ? driver : "";
  if ((w->driver_ == "offscreen" || w->driver_ == "dummy") && !set("SDL_VIDEODRIVER")) {
    error = "no display (SDL found only its " + w->driver_ + " driver)";
    return nullptr;
  }
  // Pads are optional: without the subsystem the keyboard still plays.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

  // Keeps the first attempt's reason for the log line, as a second failure overwrites `error`.
  // When the second attempt succeeds, `error` still holds the first reason, so callers must go by
  // the returned pointer.
  std::string refused;
  if (!w->create(settings, kSamples, error)) {
    refused = error;
    if (!w->create(settings, 0, error)) return nullptr;
  } else if (w->samples_ == 0) {
    refused = "the context came without it";
  }
  if (!refused.empty())
    Debug::Log("redline: " + std::to_string(kSamples) + "x multisampling was refused (" + refused +
               "); edges are drawn without it");
  w->fullscreen_ = settings.fullscreen;
  SDL_SetWindowMinimumSize(w->window_, 320, 180);
  w->setIcon(settings.icon);
  // True only when vsync was asked for and the driver accepted it. DesktopSession::Pace relies on
  // this to decide whether it has to sleep.
  w->vsync_ = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
  // Needs the current context that create leaves behind; a null answer leaves the version string
  // empty.
  if (const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION))) w->glVersion_ = v;
  return w;
}

// Drops what an earlier attempt left, then starts over with a new window, because the sample count
// is part of the pixel format chosen when the window is made.
bool DesktopWindow::create(const Settings& settings, int samples, std::string& error) {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  context_ = nullptr;
  window_ = nullptr;

  // The attributes only affect windows and contexts created afterwards, so they all come before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The renderer draws into its own frame buffer and copies the result, so
  // the window needs no depth buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                             settings.height, flags);
  if (!window_) {
    error = std::string("no window (") + SDL_GetError() + ")";
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
    return false;
  }
  int granted = 0;
  // A context that comes with fewer samples is still a success. samples_ records what was granted,
  // and stays 0 for one sample or none, which Open then logs.
  if (samples > 0 && SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &granted) == 0 && granted > 1) samples_ = granted;
  return true;
}

void DesktopWindow::setIcon(const std::filesystem::path& file) {
  if (file.empty()) return;
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, which is what makes the row size below
  // width * 4: a 64-pixel row takes 256 bytes.
  stbi_uc* rgba = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!rgba) {
    Debug::LogWarning("redline: no window icon (" + file.string() + ": " + stbi_failure_reason() + ")");
    return;
  }
  // The surface borrows the pixels instead of copying them, so they are freed only after the
  // surface is gone.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(rgba, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (icon) {
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
  stbi_image_free(rgba);
}

// Needs no open window, so it can report that Open failed. Unlike Open, it does not accept
// SDL_VIDEODRIVER in place of a display.
bool DesktopWindow::ShowError(const std::string& title, const std::string& text) {
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) return false;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

void DesktopWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void DesktopWindow::WindowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void DesktopWindow::Swap() { SDL_GL_SwapWindow(window_); }

void DesktopWindow::ToggleFullscreen() {
  const bool next = !fullscreen_;
  // The flag changes only when SDL made the switch, so after a refusal the next toggle tries the
  // same direction again.
  if (SDL_SetWindowFullscreen(window_, next ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = next;
}

}  // namespace engine
