#pragma once
// An OpenGL 3.3 core context without a window or display (EGL on Mesa's
// surfaceless platform), for drawing into frame buffers only: the renderer's
// tests and benchmarks use it on machines with no X server.
#include <memory>
#include <string>

namespace engine {

class GlOffscreenContext {
 public:
  ~GlOffscreenContext();
  GlOffscreenContext(const GlOffscreenContext&) = delete;
  GlOffscreenContext& operator=(const GlOffscreenContext&) = delete;

  // A current context, or nullptr with the reason in `error`.
  static std::unique_ptr<GlOffscreenContext> Create(std::string& error);

  // "4.5 (Core Profile) Mesa ..." and the like.
  std::string version() const;
  std::string renderer() const;

 private:
  GlOffscreenContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
