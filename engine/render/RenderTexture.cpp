/*
 * Keeps a CPU pixel buffer that is allocated on demand, plus one process-wide pointer to the
 * active target. The constructor only records sizes, so pixels_ stays empty until Create(), Fill()
 * or WritePixels() supplies it. Each change to the buffer calls touch() so that version() moves
 * on.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {

namespace {
RenderTexture*& activeTexture() {
  static RenderTexture* t = nullptr;
  return t;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : Texture(std::max(0, width), std::max(0, height)), depth_(depth) {}

// The active pointer is raw and does not keep its target alive, so it has to be cleared here.
RenderTexture::~RenderTexture() {
  // Never leave ReadPixels pointing at a freed target.
  if (activeTexture() == this) activeTexture() = nullptr;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depth) {
  return std::make_shared<RenderTexture>(width, height, depth);
}

bool RenderTexture::Create() {
  if (!created_) {
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32(0, 0, 0, 0));
    created_ = true;
    touch();
  }
  return true;
}

void RenderTexture::Release() {
  pixels_.clear();
  pixels_.shrink_to_fit();
  created_ = false;
  touch();
}

RenderTexture* RenderTexture::active() { return activeTexture(); }
void RenderTexture::setActive(RenderTexture* texture) { activeTexture() = texture; }

void RenderTexture::Fill(const Color& color) {
  // Allocate first: filling an empty pixels_ would paint nothing.
  Create();
  std::fill(pixels_.begin(), pixels_.end(), ToColor32(color));
  touch();
}

void RenderTexture::WritePixels(std::vector<Color32> pixels) {
  if (pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) return;
  pixels_ = std::move(pixels);
  created_ = true;
  touch();
}

}  // namespace engine
