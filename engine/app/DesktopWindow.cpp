#include "engine/app/DesktopWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/render/gl/GlApi.h"

namespace engine {

DesktopWindow::~DesktopWindow() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

namespace {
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
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display (") + SDL_GetError() + ")";
    return nullptr;
  }
  std::unique_ptr<DesktopWindow> w(new DesktopWindow());
  const char* driver = SDL_GetCurrentVideoDriver();
  w->driver_ = driver ? driver : "";
  if ((w->driver_ == "offscreen" || w->driver_ == "dummy") && !set("SDL_VIDEODRIVER")) {
    error = "no display (SDL found only its " + w->driver_ + " driver)";
    return nullptr;
  }
  // Pads are optional: without the subsystem the keyboard still plays.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The renderer draws into its own frame buffer and copies the result, so
  // the window needs no depth buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                settings.width, settings.height, flags);
  if (!w->window_) {
    error = std::string("no window (") + SDL_GetError() + ")";
    return nullptr;
  }
  w->fullscreen_ = settings.fullscreen;
  SDL_SetWindowMinimumSize(w->window_, 320, 180);
  SDL_GLContext context = SDL_GL_CreateContext(w->window_);
  if (!context) {
    error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
    return nullptr;
  }
  w->context_ = context;
  w->vsync_ = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION))) w->glVersion_ = v;
  return w;
}

void DesktopWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void DesktopWindow::WindowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void DesktopWindow::Swap() { SDL_GL_SwapWindow(window_); }

void DesktopWindow::ToggleFullscreen() {
  const bool next = !fullscreen_;
  if (SDL_SetWindowFullscreen(window_, next ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = next;
}

}  // namespace engine
