#pragma once
// The vertex layout of every 3D draw (meshes, sprites, particles), as the
// mesh shader's attributes 0..3 read it.
#include <cstddef>
#include <cstdint>

#include "engine/render/gl/GlApi.h"

namespace engine {

struct GlVertex {
  float position[3];
  float normal[3];
  float uv[2];
  uint8_t color[4];
};

// Describes GlVertex to the bound vertex array (the buffer must be bound).
inline void SetGlVertexLayout() {
  const auto stride = static_cast<GLsizei>(sizeof(GlVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GlVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(GlVertex, color)));
}

}  // namespace engine
