/*
 * Ties the window, renderer, sound and input together for a windowed run. Open creates the window
 * first, then installs the factories through which new worlds get their render and audio backends;
 * the destructor takes the factories away again. A frame loop uses PumpEvents to feed the world,
 * FrameSeconds to measure time and Pace to limit speed. The pointer scale measured by
 * updateScreenSize is what mouse events are converted with.
 */
#include "engine/app/DesktopSession.h"

#include <SDL.h>

#include <thread>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/al/OpenALAudioBackend.h"
#include "engine/audio/al/OpenALDevice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderBackend.h"

namespace engine {

namespace {
constexpr auto kPacedFrame = std::chrono::microseconds(16667);
}

DesktopSession::~DesktopSession() {
  // Worlds made from here on are headless again; the backends the old ones
  // hold are gone with them before the window closes.
  RenderBackend::SetFactory(nullptr);
  AudioBackend::SetFactory(nullptr);
  audio_.reset();
  window_.reset();
}

std::unique_ptr<DesktopSession> DesktopSession::Open(const Settings& settings, std::string& error) {
  std::unique_ptr<DesktopSession> s(new DesktopSession());
  s->window_ = DesktopWindow::Open(settings.window, error);
  if (!s->window_) return nullptr;
  s->updateScreenSize();

  // The factory and its hooks keep this plain pointer. It survives the return because only the
  // unique_ptr moves, not the session, but a backend must not use its hooks once the session is
  // destroyed.
  DesktopSession* self = s.get();
  RenderBackend::SetFactory([self]() -> std::unique_ptr<RenderBackend> {
    GlRenderBackend::Hooks hooks;
    hooks.overlay = [self](UiDrawList& list) { self->ui_.Build(list); };
    hooks.present = [self] { self->window_->Swap(); };
    hooks.drawableSize = [self](int& w, int& h) { self->window_->DrawableSize(w, h); };
    hooks.samples = self->window_->samples();
    auto backend = std::make_unique<GlRenderBackend>(std::move(hooks));
    if (!backend->ok()) return nullptr;  // the null backend stands in (logged)
    return backend;
  });

  if (settings.sound) {
    std::string why;
    s->audio_ = OpenALDevice::Open(why);
    if (s->audio_) {
      AudioBackend::SetFactory([] { return std::make_unique<OpenALAudioBackend>(); });
    } else {
      Debug::Log("redline: " + why + "; running without sound");
    }
  }
  s->lastFrame_ = s->paceFrom_ = std::chrono::steady_clock::now();
  return s;
}

// Must run again after each size change, or mouse positions drift from what is drawn. A 1280-wide
// window with 2560 drawable pixels gives scaleX 2; a window size of zero falls back to 1 to avoid
// dividing by it.
void DesktopSession::updateScreenSize() {
  int ww = 1, wh = 1, dw = 0, dh = 0;
  window_->WindowSize(ww, wh);
  window_->DrawableSize(dw, dh);
  Screen::SetResolution(dw, dh);
  // Mouse events come in window coordinates; the screen is in drawable
  // pixels (they differ on high-density displays).
  pointer_.scaleX = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
  pointer_.scaleY = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.0f;
  pointer_.screenHeight = dh;
}

void DesktopSession::PumpEvents(World& world) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      world.RequestQuit();
      // The rest of the queue is still drained after a quit request.
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // Takes effect before later events in the queue, so mouse positions after a resize use the
        // new scale.
        updateScreenSize();
      } else if (lifecycle_.Handle(e.window, world) == WindowLifecycle::Change::FocusLost) {
        input_.ReleaseAll();
      }
      continue;
    }
    // F11 is not swallowed: it goes on to the input below like other keys.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) window_->ToggleFullscreen();
    input_.Handle(e, pointer_);
  }
  input_.EndOfEvents();
}

float DesktopSession::FrameSeconds() {
  const auto now = std::chrono::steady_clock::now();
  const float seconds = std::chrono::duration<float>(now - lastFrame_).count();
  lastFrame_ = now;
  return seconds > 0.0f ? seconds : 0.0f;
}

void DesktopSession::Pace() {
  const auto now = std::chrono::steady_clock::now();
  if (window_->vsync() && !lifecycle_.minimised()) {
    // Keeps the schedule current while swaps do the waiting, so sleeping starts from now when the
    // window is minimised.
    paceFrom_ = now;
    return;
  }
  // Deadlines step by a fixed amount instead of from the current time, so a sleep that ends 2 ms
  // late shortens the next wait and the average rate holds. A deadline already past returns at
  // once.
  paceFrom_ += kPacedFrame;
  // Far behind (a stall): start counting again rather than rushing frames.
  if (paceFrom_ < now - kPacedFrame * 4) paceFrom_ = now;
  std::this_thread::sleep_until(paceFrom_);
}

}  // namespace engine
