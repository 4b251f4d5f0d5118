/*
 * Creates an EGL context with no window and makes it current on the calling thread. Create fills
 * the object step by step, so returning early lets the destructor undo just what was reached.
 */
#include "engine/render/gl/GlOffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>

#include "engine/render/gl/GlApi.h"

namespace engine {

namespace {

// eglGetError reports the most recent EGL call on the thread and resets the code, so this must run
// straight after the failing call.
std::string eglError(const char* what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
  return std::string(what) + " failed (EGL error " + code + ")";
}

}  // namespace

GlOffscreenContext::~GlOffscreenContext() {
  auto display = static_cast<EGLDisplay>(display_);
  if (!display) return;
  // A context that is still current is not destroyed until it is released, hence the order.
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (context_) eglDestroyContext(display, static_cast<EGLContext>(context_));
  // The display is left initialised: terminating it unloads Mesa's driver,
  // and the next context would load it all again.
}

std::unique_ptr<GlOffscreenContext> GlOffscreenContext::Create(std::string& error) {
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) {
    error = "EGL has no eglGetPlatformDisplayEXT";
    return nullptr;
  }
  EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) {
    error = "no surfaceless EGL display";
    return nullptr;
  }
  std::unique_ptr<GlOffscreenContext> ctx(new GlOffscreenContext());
  EGLint major = 0, minor = 0;
  if (!eglInitialize(display, &major, &minor)) {
    error = eglError("eglInitialize");
    return nullptr;
  }
  // Stored only after initialisation succeeded: before that the destructor finds no display and
  // does nothing.
  ctx->display_ = display;
  if (!eglBindAPI(EGL_OPENGL_API)) {
    error = eglError("eglBindAPI");
    return nullptr;
  }
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                               3,
                               EGL_CONTEXT_MINOR_VERSION,
                               3,
                               EGL_CONTEXT_OPENGL_PROFILE_MASK,
                               EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                               EGL_NONE};
  // No config and no surface: everything is drawn into frame buffers.
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  if (context == EGL_NO_CONTEXT) {
    error = eglError("eglCreateContext");
    return nullptr;
  }
  // Stored before it is made current, so that a failure below still destroys the context.
  ctx->context_ = context;
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    error = eglError("eglMakeCurrent");
    return nullptr;
  }
  return ctx;
}

// Asks whichever context is current on the thread; without one glGetString answers null and the
// result is empty.
std::string GlOffscreenContext::version() const {
  const auto* s = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return s ? s : "";
}

std::string GlOffscreenContext::renderer() const {
  const auto* s = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return s ? s : "";
}

}  // namespace engine
