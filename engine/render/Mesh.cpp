/*
 * Holds the vertex arrays and triangle list of a mesh and generates simple shapes. Each shape
 * function gathers vertices and indices in a Builder, whose make() passes them through the
 * ordinary setters of a new mesh. Corners where normals or uv differ are stored as separate
 * vertices, since a vertex has just one of each.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

// The copy takes over the version too and counts on from the original's number.
Mesh::Mesh(const Mesh& other)
    : Object(other),
      name_(other.name_),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      colors_(other.colors_),
      triangles_(other.triangles_),
      bounds_(other.bounds_),
      version_(other.version_) {}

void Mesh::setVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  RecalculateBounds();
  ++version_;
}

void Mesh::setNormals(std::vector<Vector3> normals) {
  normals_ = std::move(normals);
  ++version_;
}

void Mesh::setUv(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  ++version_;
}

void Mesh::setColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  ++version_;
}

// A rejected list leaves the old triangles and the version as they were. An empty list passes both
// checks and removes all triangles.
void Mesh::setTriangles(std::vector<int> triangles) {
  if (triangles.size() % 3 != 0) {
    Debug::LogError("Mesh " + name_ + ": triangle list of " + std::to_string(triangles.size()) +
                    " indices is not a multiple of 3");
    return;
  }
  const int n = vertexCount();
  for (int index : triangles) {
    if (index < 0 || index >= n) {
      Debug::LogError("Mesh " + name_ + ": triangle index " + std::to_string(index) +
                      " is outside the " + std::to_string(n) + " vertices");
      return;
    }
  }
  triangles_ = std::move(triangles);
  ++version_;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from a real vertex rather than the origin keeps the box tight: vertices at x 5 and 7
  // give 5 to 7, not 0 to 7.
  Vector3 lo = vertices_.front();
  Vector3 hi = lo;
  for (const Vector3& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_.SetMinMax(lo, hi);
}

// Smooths only across triangles that share a vertex index. Vertices doubled at an edge or seam
// keep separate normals even where their positions are equal.
void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(vertices_.size(), Vector3::zero());
  for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    const int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
    // Clockwise front faces: this cross product points out of the front.
    const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    // The cross product is left unnormalised: its length is twice the triangle's area, so larger
    // triangles pull the shared normal further their way.
    sums[a] += n;
    sums[b] += n;
    sums[c] += n;
  }
  for (Vector3& s : sums) s = s.normalized();
  normals_ = std::move(sums);
  ++version_;
}

// The name stays, and the version goes up rather than back to 0, so that emptying the mesh counts
// as a change.
void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  triangles_.clear();
  bounds_ = Bounds();
  ++version_;
}

namespace {

// Parallel arrays for a shape under construction: add() extends all three together, so one index
// fits them all. make() moves the arrays out, so a Builder serves for one mesh.
struct Builder {
  std::vector<Vector3> v;
  std::vector<Vector3> n;
  std::vector<Vector2> uv;
  std::vector<int> tri;

  int add(const Vector3& p, const Vector3& normal, const Vector2& t) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(t);
    return static_cast<int>(v.size()) - 1;
  }
  // Corners in clockwise order as seen from the front.
  void quad(int bl, int tl, int tr, int br) {
    // Two triangles sharing the diagonal from bl to tr, both in the clockwise order of the
    // corners.
    tri.insert(tri.end(), {bl, tl, tr, bl, tr, br});
  }
  std::shared_ptr<Mesh> make(std::string name) {
    auto m = std::make_shared<Mesh>();
    m->setName(std::move(name));
    // Must come before setTriangles, which checks indices against the vertex count and would
    // reject them all while it is 0.
    m->setVertices(std::move(v));
    m->setNormals(std::move(n));
    m->setUv(std::move(uv));
    m->setTriangles(std::move(tri));
    return m;
  }
};

// A face seen from outside: `right` and `up` as a viewer facing it sees them.
void face(Builder& b, const Vector3& centre, const Vector3& normal, const Vector3& right,
          const Vector3& up) {
  // `right` and `up` are half extents: around the origin, (1, 0, 0) and (0, 2, 0) give a face 2
  // wide and 4 high.
  const int bl = b.add(centre - right - up, normal, {0.0f, 0.0f});
  const int tl = b.add(centre - right + up, normal, {0.0f, 1.0f});
  const int tr = b.add(centre + right + up, normal, {1.0f, 1.0f});
  const int br = b.add(centre + right - up, normal, {1.0f, 0.0f});
  b.quad(bl, tl, tr, br);
}

}  // namespace

// Each of the six faces gets its own four vertices, 24 in all, so that normals stay flat and uv
// runs 0 to 1 on every side.
std::shared_ptr<Mesh> Mesh::Box(const Vector3& size) {
  const Vector3 h = size * 0.5f;
  Builder b;
  // Half-size axes: a size of (2, 4, 6) puts the front face at z -3, spanning x -1 to 1 and y -2
  // to 2.
  const Vector3 X{h.x, 0, 0}, Y{0, h.y, 0}, Z{0, 0, h.z};
  face(b, Z * -1.0f, Vector3::back(), X, Y);    // front, seen from -z
  face(b, Z, Vector3::forward(), X * -1.0f, Y);  // back
  face(b, X, Vector3::right(), Z, Y);
  face(b, X * -1.0f, Vector3::left(), Z * -1.0f, Y);
  face(b, Y, Vector3::up(), X, Z);
  face(b, Y * -1.0f, Vector3::down(), X, Z * -1.0f);
  return b.make("Box");
}

std::shared_ptr<Mesh> Mesh::Plane(float width, float depth) {
  Builder b;
  face(b, Vector3::zero(), Vector3::up(), {width * 0.5f, 0, 0}, {0, 0, depth * 0.5f});
  return b.make("Plane");
}

std::shared_ptr<Mesh> Mesh::Strip(float width, float length, int segments) {
  // At least one quad, so that the division for t below never has a zero divisor.
  segments = std::max(1, segments);
  Builder b;
  const float hw = width * 0.5f;
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    b.add({-hw, 0, length * t}, Vector3::up(), {0.0f, t});
    b.add({hw, 0, length * t}, Vector3::up(), {1.0f, t});
  }
  for (int i = 0; i < segments; ++i) {
    // Row i holds vertices 2i on the left and 2i + 1 on the right, so i = 1 joins 2 and 3 to 4 and
    // 5.
    const int l0 = 2 * i, r0 = 2 * i + 1, l1 = 2 * i + 2, r1 = 2 * i + 3;
    b.quad(l0, l1, r1, r0);
  }
  return b.make("Strip");
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
  segments = std::max(3, segments);
  Builder b;
  const float hh = height * 0.5f;
  const float step = 2.0f * Mathf::PI / static_cast<float>(segments);
  // Side: the seam vertex is doubled so that u runs 0..1 around.
  for (int i = 0; i <= segments; ++i) {
    // The modulo brings the last column back to angle 0 exactly, so the seam closes without a
    // rounding gap while u still reaches 1.
    const float a = step * static_cast<float>(i % segments);
    const Vector3 n{std::cos(a), 0.0f, std::sin(a)};
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    b.add({n.x * radius, -hh, n.z * radius}, n, {u, 0.0f});
    b.add({n.x * radius, hh, n.z * radius}, n, {u, 1.0f});
  }
  for (int i = 0; i < segments; ++i) {
    // Angle grows to the right of a viewer outside the cylinder.
    const int bl = 2 * i, tl = 2 * i + 1, br = 2 * i + 2, tr = 2 * i + 3;
    b.quad(bl, tl, tr, br);
  }
  for (int cap = 0; cap < 2; ++cap) {
    const float y = cap == 0 ? hh : -hh;
    const Vector3 n = cap == 0 ? Vector3::up() : Vector3::down();
    // The caps get vertices of their own because their normals point along y, while those of the
    // side point outwards.
    const int centre = b.add({0, y, 0}, n, {0.5f, 0.5f});
    const int first = static_cast<int>(b.v.size());
    for (int i = 0; i < segments; ++i) {
      const float a = step * static_cast<float>(i);
      b.add({std::cos(a) * radius, y, std::sin(a) * radius}, n,
            {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int i = 0; i < segments; ++i) {
      // The modulo closes the fan: with 16 segments the last triangle joins rim vertices 15 and 0.
      const int r0 = first + i, r1 = first + (i + 1) % segments;
      // Seen from above the angle runs anticlockwise, from below clockwise.
      if (cap == 0) {
        b.tri.insert(b.tri.end(), {centre, r1, r0});
      } else {
        b.tri.insert(b.tri.end(), {centre, r0, r1});
      }
    }
  }
  return b.make("Cylinder");
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments) {
  const int slices = std::max(3, segments);
  const int stacks = std::max(2, segments / 2);
  Builder b;
  for (int j = 0; j <= stacks; ++j) {
    // phi runs from 0 at the top pole to pi at the bottom. The default 16 segments give 8 stacks
    // of 16 slices, so 9 rows of 17 vertices, the 17th doubling the seam.
    const float phi = Mathf::PI * static_cast<float>(j) / static_cast<float>(stacks);
    for (int i = 0; i <= slices; ++i) {
      const float theta = 2.0f * Mathf::PI * static_cast<float>(i % slices) / static_cast<float>(slices);
      const Vector3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
      b.add(n * radius, n,
            {static_cast<float>(i) / static_cast<float>(slices), 1.0f - static_cast<float>(j) / static_cast<float>(stacks)});
    }
  }
  const int row = slices + 1;
  for (int j = 0; j < stacks; ++j) {
    for (int i = 0; i < slices; ++i) {
      const int tl = j * row + i, tr = j * row + i + 1;
      const int bl = (j + 1) * row + i, br = (j + 1) * row + i + 1;
      // Skip the triangle that collapses at each pole.
      if (j != 0) b.tri.insert(b.tri.end(), {bl, tl, tr});
      // With 8 stacks of 16 slices this leaves 224 triangles: 16 in each of the two polar stacks
      // and 32 in each of the other six.
      if (j != stacks - 1) b.tri.insert(b.tri.end(), {bl, tr, br});
    }
  }
  return b.make("Sphere");
}

}  // namespace engine
