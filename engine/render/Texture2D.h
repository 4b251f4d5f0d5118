#pragma once
// A 2D picture of RGBA8 pixels held in memory. Pixel (0, 0) is the lower-left
// corner, rows go upwards; PNG files store the top row first, so encoding and
// decoding flip the rows.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

class Texture2D : public Texture {
 public:
  // An empty 0x0 texture; LoadImage gives it a size.
  Texture2D() = default;
  // All pixels transparent black. Negative sizes count as 0.
  Texture2D(int width, int height);

  static std::shared_ptr<Texture2D> Create(int width, int height, std::string name = {});

  // Coordinates outside the texture are clamped to its edge; an empty texture
  // answers transparent black.
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  // Writes outside the texture are ignored.
  void SetPixel(int x, int y, const Color& color);
  void SetPixel32(int x, int y, Color32 color);
  // Row by row from the bottom, width x height entries.
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  // Ignored (with an error logged) unless the count is width x height.
  void SetPixels32(std::span<const Color32> pixels);
  // Fills every pixel with one colour.
  void Fill(const Color& color);
  // Marks the pixels changed for the backend's copy.
  void Apply() { touch(); }
  // Changes the size; the pixels become transparent black.
  void Reinitialize(int width, int height);

  // Copies a rectangle of the current render target (the active render
  // texture, else the screen as the backend reads it) to (destX, destY).
  void ReadPixels(const Rect& source, int destX, int destY);

  // The texture as PNG file bytes; empty for an empty texture.
  std::vector<uint8_t> EncodeToPNG() const;
  // Replaces size and pixels with the decoded picture (PNG, or anything the
  // image decoder reads). On failure logs one line, keeps the texture as it
  // was and answers false.
  bool LoadImage(std::span<const uint8_t> bytes);
  // Reads only the header of encoded picture bytes: their width and height,
  // false when the bytes are not a picture this loader knows.
  static bool PeekImageSize(std::span<const uint8_t> bytes, int& width, int& height);

 private:
  std::string label() const;  // for log lines
  std::vector<Color32> pixels_;
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace engine
