/*
 * Copies mesh data into GL buffers and hands out what a draw call needs. Get compares the stored
 * version with the mesh's and calls upload only for a new or changed mesh; CollectGarbage watches
 * the life cell stored at first sight, so it never touches a destroyed mesh.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlVertex.h"

namespace engine {

GlMeshCache::~GlMeshCache() {
  for (auto& [id, e] : entries_) release(e);
}

// Zeroing the names makes a second release of the same entry do nothing.
void GlMeshCache::release(Entry& e) {
  if (e.ebo) glDeleteBuffers(1, &e.ebo);
  if (e.vbo) glDeleteBuffers(1, &e.vbo);
  if (e.vao) glDeleteVertexArrays(1, &e.vao);
  e.vao = e.vbo = e.ebo = 0;
}

// The reference stays valid while other meshes are added, but not after CollectGarbage erases its
// entry.
const GlMeshCache::Entry& GlMeshCache::Get(const Mesh& mesh) {
  auto [it, added] = entries_.try_emplace(mesh.GetInstanceID());
  Entry& e = it->second;
  if (added) {
    e.cell = mesh.lifeCell();
    upload(mesh, e);
  } else if (e.version != mesh.version()) {
    upload(mesh, e);
  }
  return e;
}

void GlMeshCache::upload(const Mesh& mesh, Entry& e) {
  ++uploads_;
  e.version = mesh.version();
  const auto& pos = mesh.vertices();
  const auto& nrm = mesh.normals();
  const auto& uv = mesh.uv();
  const auto& col = mesh.colors();
  // Normals, uv and colours are optional and may be shorter than the
  // positions; what is missing reads as zero normal (unlit), zero uv, white.
  std::vector<GlVertex> vertices(pos.size());
  for (size_t i = 0; i < pos.size(); ++i) {
    GlVertex& v = vertices[i];
    v.position[0] = pos[i].x;
    v.position[1] = pos[i].y;
    v.position[2] = pos[i].z;
    const Vector3 n = i < nrm.size() ? nrm[i] : Vector3::zero();
    v.normal[0] = n.x;
    v.normal[1] = n.y;
    v.normal[2] = n.z;
    const Vector2 t = i < uv.size() ? uv[i] : Vector2::zero();
    v.uv[0] = t.x;
    v.uv[1] = t.y;
    const Color32 c = ToColor32(i < col.size() ? col[i] : Color::white());
    v.color[0] = c.r;
    v.color[1] = c.g;
    v.color[2] = c.b;
    v.color[3] = c.a;
  }
  std::vector<uint32_t> indices(mesh.triangles().begin(), mesh.triangles().end());
  // Vertices replaced by fewer after the triangles were set leave indices
  // past the end; such a mesh draws nothing rather than reading beyond it.
  for (uint32_t index : indices) {
    // With 4 vertices, index 4 is already past the end and empties the whole list; indexCount then
    // becomes 0.
    if (index >= pos.size()) {
      indices.clear();
      break;
    }
  }

  if (!e.vao) {
    glGenVertexArrays(1, &e.vao);
    glGenBuffers(1, &e.vbo);
    glGenBuffers(1, &e.ebo);
  }
  // The vertex array records the attribute layout and the element buffer bound below, so it must
  // be bound first. It is unbound before anything else, or a later element buffer binding would
  // overwrite its own.
  glBindVertexArray(e.vao);
  glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex)), vertices.data(),
               GL_STATIC_DRAW);
  SetGlVertexLayout();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  e.indexCount = static_cast<GLsizei>(indices.size());
}

void GlMeshCache::CollectGarbage() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.cell || !it->second.cell->alive) {
      release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
