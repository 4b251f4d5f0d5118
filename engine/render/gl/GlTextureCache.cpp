/*
 * Keeps one entry per texture instance id, with 2D and render textures sharing the map. Get sorts
 * out what it is given: unusable textures fall back to the 1x1 white one, render textures go on to
 * GetTarget, and 2D textures are uploaded when new or when their version has moved. Each entry
 * also holds its texture's life cell, which CollectGarbage reads to delete GL objects whose owner
 * is gone.
 */
#include "engine/render/gl/GlTextureCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Acts on the texture bound to GL_TEXTURE_2D. The minifying filter must be set even without
// mipmaps, because GL's default reads mipmap levels and would leave a one-level texture
// incomplete.
void setSampling(bool mipmaps) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace

GlTextureCache::GlTextureCache() {
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  setSampling(false);
  glBindTexture(GL_TEXTURE_2D, 0);
}

GlTextureCache::~GlTextureCache() {
  for (auto& [id, e] : entries_) release(e);
  if (white_) glDeleteTextures(1, &white_);
}

// A target's colour texture is freed through e.texture, which GetTarget sets to the same name, so
// target.color needs no delete of its own.
void GlTextureCache::release(Entry& e) {
  if (e.target.framebuffer) glDeleteFramebuffers(1, &e.target.framebuffer);
  if (e.target.depth) glDeleteRenderbuffers(1, &e.target.depth);
  if (e.texture) glDeleteTextures(1, &e.texture);
  e = Entry{};
}

GlTextureCache::Binding GlTextureCache::Get(const Texture* texture) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return {white_, false};
  if (const auto* rt = dynamic_cast<const RenderTexture*>(texture)) return {GetTarget(*rt).color, false};
  const auto* t2d = dynamic_cast<const Texture2D*>(texture);
  // A 4 by 2 texture must hold 8 pixels, or glTexImage2D would read past the end of the array. The
  // casts come first so that the product is not computed in int.
  if (!t2d || t2d->GetPixels32().size() != static_cast<size_t>(t2d->width()) * static_cast<size_t>(t2d->height()))
    return {white_, false};

  auto [it, added] = entries_.try_emplace(texture->GetInstanceID());
  Entry& e = it->second;
  // A new entry starts at version 0, so `added` is tested as well: a texture whose own version is
  // 0 still gets its first upload.
  if (!added && e.version == texture->version()) return {e.texture, true};
  if (added) {
    e.cell = texture->lifeCell();
    glGenTextures(1, &e.texture);
  }
  e.version = texture->version();
  ++uploads_;
  glBindTexture(GL_TEXTURE_2D, e.texture);
  // Rows are stored bottom first, which is the order GL expects.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2d->width(), t2d->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               t2d->GetPixels32().data());
  glGenerateMipmap(GL_TEXTURE_2D);
  setSampling(true);
  glBindTexture(GL_TEXTURE_2D, 0);
  return {e.texture, true};
}

const GlTextureCache::Target* GlTextureCache::FindTarget(const RenderTexture& texture) const {
  auto it = entries_.find(texture.GetInstanceID());
  return it != entries_.end() && it->second.isTarget ? &it->second.target : nullptr;
}

const GlTextureCache::Target& GlTextureCache::GetTarget(const RenderTexture& texture) {
  auto [it, added] = entries_.try_emplace(texture.GetInstanceID());
  Entry& e = it->second;
  // The reference stays valid while other entries are added, and ends when CollectGarbage erases
  // this one.
  if (!added) return e.target;
  e.cell = texture.lifeCell();
  e.isTarget = true;
  Target& t = e.target;
  t.width = std::max(1, texture.width());
  t.height = std::max(1, texture.height());

  glGenTextures(1, &t.color);
  glBindTexture(GL_TEXTURE_2D, t.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  e.texture = t.color;

  GLint previous = 0;
  // Get can reach this while something else is being drawn, so the draw framebuffer is remembered
  // here and bound again at the end.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &t.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  if (texture.depth() > 0) {
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, texture.depth() <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                          t.width, t.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Debug::LogError("GlTextureCache: render texture " + texture.name() + " cannot be drawn into");
  // The scissor test and the write masks also limit glClear, so they are opened first. They keep
  // these values after the return.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | (t.depth ? GL_DEPTH_BUFFER_BIT : 0));
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return t;
}

void GlTextureCache::CollectGarbage() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The cell is shared, so `alive` can still be read after the texture itself is destroyed.
    if (!it->second.cell || !it->second.cell->alive) {
      release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
