#pragma once
// Textures on the GPU, kept by the texture's instance id: 2D textures are
// uploaded (again when their pixels changed), render textures get a frame
// buffer with a colour texture and, when asked for, a depth buffer. What
// belonged to destroyed textures is freed by CollectGarbage. Needs the
// context that made it to be current whenever it is used or destroyed.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/render/gl/GlApi.h"

namespace engine {

class Texture;
class RenderTexture;

class GlTextureCache {
 public:
  struct Target {
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;  // 0 without a depth buffer
    int width = 0;
    int height = 0;
  };

  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  struct Binding {
    GLuint texture = 0;
    bool mipmapped = false;  // 2D textures carry mipmaps, render textures do not
  };
  // The GL texture to sample for `texture`: nullptr and empty textures
  // sample white.
  Binding Get(const Texture* texture);
  // The frame buffer a camera draws into for `texture` (made on first use,
  // cleared to transparent black).
  const Target& GetTarget(const RenderTexture& texture);
  // The target if one was made, else nullptr.
  const Target* FindTarget(const RenderTexture& texture) const;
  GLuint white() const { return white_; }

  void CollectGarbage();
  size_t size() const { return entries_.size(); }
  int uploads() const { return uploads_; }

 private:
  struct Entry {
    GLuint texture = 0;
    uint64_t version = 0;
    Target target;
    bool isTarget = false;
    std::shared_ptr<detail::ObjectCell> cell;
  };
  static void release(Entry& e);

  std::unordered_map<uint64_t, Entry> entries_;
  GLuint white_ = 0;
  int uploads_ = 0;
};

}  // namespace engine
