#pragma once
// A texture that cameras render into. The backend owns the drawing; the
// null backend keeps a CPU copy of the pixels (the camera's clear colour),
// so code that reads a render texture back gets a picture of the right size.
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
 public:
  // depth is the depth-buffer precision in bits (0, 16 or 24).
  RenderTexture(int width, int height, int depth = 24);
  ~RenderTexture() override;

  static std::shared_ptr<RenderTexture> Create(int width, int height, int depth = 24);

  int depth() const { return depth_; }

  // Allocates the pixels (transparent black); answers true once created.
  // Rendering into a texture that was not created creates it.
  bool Create();
  void Release();
  bool IsCreated() const { return created_; }

  // The target that ReadPixels reads from; nullptr is the screen. Cameras
  // make their target active while their post-render notices run.
  static RenderTexture* active();
  static void setActive(RenderTexture* texture);

  // CPU copy for backends that keep one, bottom row first.
  const std::vector<Color32>& pixels() const { return pixels_; }
  void Fill(const Color& color);
  // Replaces the copy; ignored unless the count is width x height.
  void WritePixels(std::vector<Color32> pixels);

 private:
  int depth_ = 24;
  bool created_ = false;
  std::vector<Color32> pixels_;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
