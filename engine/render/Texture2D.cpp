/*
 * Stores a texture as a bottom-up array of four-byte pixels and moves pixels in and out of it:
 * single texels, whole arrays, the active render target, and encoded images through stb. pixels_
 * must always hold width_ x height_ entries, because the indexing relies on it. Image files run
 * top-down, so encoding and decoding both flip the rows. Reinitialize and LoadImage raise
 * version() themselves, while the pixel setters, Fill and ReadPixels leave it alone.
 */
#include "engine/render/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderTexture.h"

namespace engine {

std::string Texture2D::label() const { return name().empty() ? "Texture2D" : "Texture2D " + name(); }

namespace {
// Widens before multiplying, so large sizes do not overflow int.
size_t area(int w, int h) { return static_cast<size_t>(w) * static_cast<size_t>(h); }

// Callback for stb's PNG writer, which may deliver the file in several pieces; each is appended to
// the vector passed as context.
void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

// The base class is initialised first, so width_ and height_ are already clamped when pixels_ is
// sized from them.
Texture2D::Texture2D(int width, int height)
    : Texture(std::max(0, width), std::max(0, height)),
      pixels_(area(width_, height_), Color32(0, 0, 0, 0)) {}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, std::string name) {
  auto t = std::make_shared<Texture2D>(width, height);
  t->setName(std::move(name));
  return t;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  // An empty texture must return early, since clamping to an upper bound of -1 would be invalid.
  // Otherwise outside coordinates read the nearest edge texel: x = 12 in a texture 8 wide reads
  // column 7.
  if (pixels_.empty()) return Color32(0, 0, 0, 0);
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

Color Texture2D::GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }

void Texture2D::SetPixel32(int x, int y, Color32 color) {
  // Unlike reads, writes outside the texture are dropped rather than clamped, so ReadPixels can
  // run past an edge without smearing it.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
}

void Texture2D::SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, ToColor32(color)); }

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
  if (pixels.size() != pixels_.size()) {
    Debug::LogError(label() + ": SetPixels32 got " + std::to_string(pixels.size()) +
                    " pixels for a " + std::to_string(width_) + "x" + std::to_string(height_) + " texture");
    return;
  }
  std::copy(pixels.begin(), pixels.end(), pixels_.begin());
}

void Texture2D::Fill(const Color& color) { std::fill(pixels_.begin(), pixels_.end(), ToColor32(color)); }

void Texture2D::Reinitialize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(area(width_, height_), Color32(0, 0, 0, 0));
  touch();
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
  // The world is checked first so that RenderScene::Get() is only called while one exists.
  RenderScene* scene = World::currentOrNull() ? &RenderScene::Get() : nullptr;
  if (!scene) {
    Debug::LogError(label() + ": ReadPixels needs a running world");
    return;
  }
  const int w = static_cast<int>(source.width);
  const int h = static_cast<int>(source.height);
  const std::vector<Color32> read = scene->backend().readPixels(
      RenderTexture::active(), static_cast<int>(source.x), static_cast<int>(source.y), w, h);
  // Nothing is written unless the backend returned exactly the requested block. A negative size
  // counts as 0 here, and the loops below then do nothing.
  if (read.size() != area(std::max(0, w), std::max(0, h))) return;
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col)
      SetPixel32(destX + col, destY + row, read[static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)]);
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<uint8_t> out;
  if (pixels_.empty()) return out;
  // PNG rows run from the top; ours from the bottom.
  std::vector<uint8_t> rows(area(width_, height_) * 4);
  for (int y = 0; y < height_; ++y) {
    // Output row y comes from stored row height_ - 1 - y: with a height of 3, output row 0 is
    // stored row 2.
    const Color32* src = &pixels_[static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_)];
    std::memcpy(&rows[static_cast<size_t>(y) * static_cast<size_t>(width_) * 4], src,
                static_cast<size_t>(width_) * 4);
  }
  // The memcpy above and the encoder's four channels both depend on this size.
  static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes");
  if (!stbi_write_png_to_func(&appendBytes, &out, width_, height_, 4, rows.data(), width_ * 4)) {
    Debug::LogError(label() + ": PNG encoding failed");
    // Drops any partial output, so a failure gives an empty vector.
    out.clear();
  }
  return out;
}

// Reads only the image header, without decoding pixels. The outputs are zeroed first, so empty or
// oversized input leaves them at 0.
bool Texture2D::PeekImageSize(std::span<const uint8_t> bytes, int& width, int& height) {
  width = height = 0;
  // stb takes the length as an int, so larger buffers are refused before the cast.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return false;
  int channels = 0;
  return stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) != 0;
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
    Debug::LogError(label() + ": no image data to load");
    return false;
  }
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb expand every image to RGBA, whatever channel count the file has. The
  // texture is not modified until decoding succeeds, so a failed load keeps the old picture.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!data) {
    Debug::LogError(label() + ": cannot decode image (" + stbi_failure_reason() + ")");
    return false;
  }
  width_ = w;
  height_ = h;
  pixels_.resize(area(w, h));
  for (int y = 0; y < h; ++y)
    std::memcpy(&pixels_[static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w)],
                data + static_cast<size_t>(y) * static_cast<size_t>(w) * 4, static_cast<size_t>(w) * 4);
  // The decoded buffer belongs to stb's allocator and is released once its rows are copied.
  stbi_image_free(data);
  touch();
  return true;
}

}  // namespace engine
