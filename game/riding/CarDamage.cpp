/*
 * Turns a contact into a force between 0 and 1 and moves the mesh vertices near the contact by it.
 * The mesh list is built on first use, so a dent that arrives before Start() still finds its
 * meshes. Before a mesh is first changed its vertices are saved, and Restore() writes them back
 * and clears the mark, so the next dent saves them again.
 */
#include "game/riding/CarDamage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"
#include "engine/render/Mesh.h"
#include "game/race/RaceTrace.h"

using namespace engine;

namespace {
constexpr float kShortest = 1e-5f;

// The unit vector along v, or zero when v is too short to have a direction.
Vector3 DirectionOf(const Vector3& v) {
  const float length = v.magnitude();
  return length > kShortest ? v / length : Vector3::zero();
}
}  // namespace

void CarDamage::Start() { collectMeshes(); }

void CarDamage::collectMeshes() {
  // Runs once. The squared range is fixed here too, so a later change to demolutionRange or
  // optionalMeshList has no effect.
  if (_collected) return;
  _collected = true;
  meshfilters.clear();
  if (!optionalMeshList.empty()) {
    meshfilters = optionalMeshList;
  } else {
    for (MeshFilter* filter : GetComponentsInChildren<MeshFilter>(true)) meshfilters.emplace_back(filter);
  }
  sqrDemRange = demolutionRange * demolutionRange;
}

float CarDamage::ContactForce(const Collision& contact) const {
  if (contact.contactCount() == 0) return 0.0f;
  const Vector3 v = contact.relativeVelocity;
  const ContactPoint& c = contact.GetContact(0);
  const Vector3 d = DirectionOf(transform()->position() - c.point);
  const Vector3 impact(v.x, v.y * YforceDamp, v.z);
  // The dot product is 1 when the contact normal points straight at the centre and falls as the
  // hit becomes glancing; a negative one clamps to 0. With the default settings, a relative
  // velocity of (0, 10, 30) is weighted to (0, 1, 30), about 30 long, and a square hit gives 30 /
  // 50 = 0.6.
  return Mathf::Clamp01(impact.magnitude() * Vector3::Dot(c.normal, d) / maxCollisionStrength);
}

void CarDamage::OnCollisionEnter(const Collision& collision) {
  if (collision.contactCount() == 0) return;
  OnMeshForce(collision.GetContact(0).point, ContactForce(collision));
}

int CarDamage::OnMeshForce(const Vector4& originAndForce) {
  return OnMeshForce(Vector3(originAndForce.x, originAndForce.y, originAndForce.z), originAndForce.w);
}

CarDamage::Whole& CarDamage::wholeOf(MeshFilter* filter) {
  // The reference returned points into _whole and holds only until another entry is added.
  for (Whole& w : _whole)
    if (w.filter.get() == filter) return w;
  _whole.push_back({filter, {}, false});
  return _whole.back();
}

int CarDamage::OnMeshForce(const Vector3& origin, float force) {
  collectMeshes();
  force = Mathf::Clamp01(force);
  if (force <= 0.0f) return 0;
  const Transform* self = transform();
  const Vector3 scale = self->localScale();
  const Quaternion inverseRotation = Quaternion::Inverse(self->rotation());
  const Vector3 centre = self->position();
  int movedTotal = 0;
  for (const Ref<MeshFilter>& ref : meshfilters) {
    MeshFilter* filter = ref.get();
    const Mesh* shown = filter ? filter->sharedMesh() : nullptr;
    if (!shown) continue;
    const Transform* meshTransform = filter->transform();
    const Vector3 meshPosition = meshTransform->position();
    const Quaternion meshRotation = meshTransform->rotation();
    _scratch = shown->vertices();
    int moved = 0;
    for (Vector3& p : _scratch) {
      const Vector3 w = meshPosition + meshRotation * Vector3::Scale(p, scale);
      const Vector3 e = w - origin;
      const float s = e.sqrMagnitude();
      // Skipping the boundary as well means a range of zero moves nothing and never reaches the
      // division below.
      if (s >= sqrDemRange) continue;
      const Vector3 towardsAxis(centre.x - w.x, 0.0f, centre.z - w.z);
      const Vector3 direction = DirectionOf(Vector3::Slerp(e, towardsAxis, impactDirManipulator));
      // The move fades with the squared distance. At range 0.5, a vertex 0.25 away has s = 0.0625
      // against 0.25, so it keeps 0.75 of the move; force 0.6 then shifts it by 0.45 when
      // maxMoveDelta is 1.
      const float amount = force * (1.0f - Mathf::Clamp01(s / sqrDemRange)) * maxMoveDelta;
      p += inverseRotation * (direction * amount);
      ++moved;
    }
    // A mesh out of reach is left before mesh() is called, so it gets no copy of its own.
    if (moved == 0) continue;
    // The first dent keeps the whole shape and gives the object its own copy.
    Whole& whole = wholeOf(filter);
    // Vertices are saved only while the mesh is whole and before setVertices(); otherwise
    // Restore() would bring back a dented shape.
    if (!whole.dented) {
      whole.vertices = shown->vertices();
      whole.dented = true;
    }
    Mesh* own = filter->mesh();
    own->setVertices(_scratch);  // also recomputes the bounds
    movedTotal += moved;
    if (RaceTrace::Enabled()) {
      const GameObject* vehicle = gameObject();
      RaceTrace::Write("dent object=" + vehicle->name() + " vertices=" + std::to_string(moved));
    }
  }
  return movedTotal;
}

void CarDamage::Restore() {
  for (Whole& whole : _whole) {
    MeshFilter* filter = whole.filter.get();
    if (!whole.dented || !filter) continue;
    filter->mesh()->setVertices(whole.vertices);
    whole.dented = false;
  }
}
