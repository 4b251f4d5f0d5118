#include "engine/render/RenderBackend.h"

#include "engine/render/NullRenderBackend.h"

namespace engine {

namespace {
RenderBackend::Factory& factory() {
  static RenderBackend::Factory f;
  return f;
}
}  // namespace

void RenderBackend::SetFactory(Factory f) { factory() = std::move(f); }

std::unique_ptr<RenderBackend> RenderBackend::Make() {
  if (factory()) {
    if (auto backend = factory()()) return backend;
  }
  return std::make_unique<NullRenderBackend>();
}

}  // namespace engine
