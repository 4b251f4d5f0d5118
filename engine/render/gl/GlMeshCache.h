#pragma once
// Meshes uploaded to the GPU, one vertex array per mesh, kept by the mesh's
// instance id. A mesh whose version moved on is uploaded again; the buffers
// of destroyed meshes are freed by CollectGarbage. Needs the context that
// made it to be current whenever it is used or destroyed.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/render/gl/GlApi.h"

namespace engine {

class Mesh;

class GlMeshCache {
 public:
  struct Entry {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    GLsizei indexCount = 0;
    uint64_t version = 0;
    std::shared_ptr<detail::ObjectCell> cell;
  };

  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // The uploaded mesh, brought up to date.
  const Entry& Get(const Mesh& mesh);
  // Frees what belonged to meshes that no longer exist.
  void CollectGarbage();
  size_t size() const { return entries_.size(); }
  // Uploads since the cache was made (re-uploads included).
  int uploads() const { return uploads_; }

 private:
  void upload(const Mesh& mesh, Entry& e);
  static void release(Entry& e);

  std::unordered_map<uint64_t, Entry> entries_;
  int uploads_ = 0;
};

}  // namespace engine
