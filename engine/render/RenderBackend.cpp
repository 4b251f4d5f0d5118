/*
 * Chooses the backend for a new render scene, through one process-wide factory with the null
 * backend as fallback, and copies clipped rectangles out of a texture's CPU pixels.
 */
#include "engine/render/RenderBackend.h"

#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
RenderBackend::Factory& factory() {
  // Built on first call, so SetFactory works even from another file's static initialiser.
  static RenderBackend::Factory f;
  return f;
}
}  // namespace

void RenderBackend::SetFactory(Factory f) { factory() = std::move(f); }

std::unique_ptr<RenderBackend> RenderBackend::Make() {
  if (factory()) {
    // A factory that returns null falls through to the null backend as well.
    if (auto backend = factory()()) return backend;
  }
  return std::make_unique<NullRenderBackend>();
}

std::vector<Color32> RenderBackend::CopyTexturePixels(const RenderTexture& target, int x, int y, int width,
                                                      int height) {
  if (width <= 0 || height <= 0) return {};
  std::vector<Color32> out(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0, 0, 0, 0));
  const auto& pixels = target.pixels();
  if (pixels.empty()) return out;
  const int tw = target.width(), th = target.height();
  for (int row = 0; row < height; ++row) {
    const int sy = y + row;
    if (sy < 0 || sy >= th) continue;
    for (int col = 0; col < width; ++col) {
      // With x = -2 and width 4, columns 0 and 1 stay transparent and column 2 reads source column
      // 0.
      const int sx = x + col;
      if (sx < 0 || sx >= tw) continue;
      out[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)] =
          pixels[static_cast<size_t>(sy) * static_cast<size_t>(tw) + static_cast<size_t>(sx)];
    }
  }
  return out;
}

}  // namespace engine
