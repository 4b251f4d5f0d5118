#pragma once
// The UI of one frame as the OpenGL backend draws it over the cameras:
// triangles in screen pixels ((0, 0) at the lower-left corner, y up) with
// texture coordinates and colours, cut into batches that share a texture and
// a clip rectangle. The window runner fills it from the canvases each frame;
// the backend only draws it.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

struct UiVertex {
  Vector2 position;  // screen pixels
  Vector2 uv;
  Color32 color;
};

struct UiBatch {
  const Texture* texture = nullptr;  // nullptr: plain colour
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class UiDrawList {
 public:
  // Keeps the storage for the next frame.
  void Clear();

  // Sets what the following triangles are drawn with; a change starts a new
  // batch.
  void SetTexture(const Texture* texture) { texture_ = texture; }
  void SetClip(bool clipped, const Rect& clip = {});

  // A quad from four corners in order around it (either direction).
  void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);
  // A fan around vertex 0.
  void AddFan(const UiVertex* vertices, int count);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<UiBatch>& batches() const { return batches_; }
  bool empty() const { return indices_.empty(); }

 private:
  UiBatch& batchForNext();

  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<UiBatch> batches_;
  const Texture* texture_ = nullptr;
  bool clipped_ = false;
  Rect clip_;
};

}  // namespace engine
