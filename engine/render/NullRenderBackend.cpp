/*
 * Counts what a frame submits instead of drawing it. beginFrame resets the running counts,
 * renderCamera adds one camera's lists to them, and endFrame publishes them, so lastFrame() shows
 * the previous frame until then. The screen is a single colour, which readPixels spreads over the
 * part of the rectangle that lies on it.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace engine {

void NullRenderBackend::beginFrame(const FrameContext& frame) {
  // Taken out first, because the reset below would drop its capacity.
  std::vector<int> perCamera = std::move(current_.itemsPerCamera);
  perCamera.clear();  // the storage stays for this frame
  current_ = FrameStats{};
  current_.itemsPerCamera = std::move(perCamera);
  current_.frame = frame.frame;
  screenWidth_ = frame.screenWidth;
  screenHeight_ = frame.screenHeight;
}

void NullRenderBackend::renderCamera(const CameraDrawList& list, const FrameDrawLists& frame) {
  ++current_.cameras;
  current_.drawItems += static_cast<int>(list.items.size());
  current_.particleSystems += static_cast<int>(list.particles.size());
  // Assigned, not added: the list belongs to the whole frame, so two cameras over 3 lights record
  // 3, not 6.
  current_.lights = static_cast<int>(frame.lights.size());
  current_.itemsPerCamera.push_back(static_cast<int>(list.items.size()));

  const CameraView& v = list.view;
  // Skybox and solid colour both clear; with nothing drawn, the clear colour
  // is the whole picture.
  if (v.clearFlags != CameraClearFlags::SolidColor && v.clearFlags != CameraClearFlags::Skybox) return;
  Color clear = v.backgroundColor;
  clear.a = 1.0f;
  if (v.target) {
    v.target->Fill(clear);
  } else {
    screenColor_ = clear;
  }
}

void NullRenderBackend::endFrame() {
  // A copy, so current_ keeps its vector for the next beginFrame to reuse.
  last_ = current_;
  ++framesRendered_;
}

std::vector<Color32> NullRenderBackend::readPixels(const RenderTexture* target, int x, int y, int width,
                                                   int height) {
  if (target) return CopyTexturePixels(*target, x, y, width, height);
  if (width <= 0 || height <= 0) return {};
  // Pixels off the screen stay transparent black: x = -2 and width 4 leave columns 0 and 1 that
  // way.
  std::vector<Color32> out(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0, 0, 0, 0));
  const Color32 screen = ToColor32(screenColor_);
  for (int row = 0; row < height; ++row) {
    const int sy = y + row;
    if (sy < 0 || sy >= screenHeight_) continue;
    for (int col = 0; col < width; ++col) {
      const int sx = x + col;
      if (sx >= 0 && sx < screenWidth_)
        out[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)] = screen;
    }
  }
  return out;
}

}  // namespace engine
