#pragma once
// Dents the meshes of the vehicle it sits on where it is hit, in
// proportion to the impact: vertices within demolutionRange of the contact
// move away from it (or, with impactDirManipulator towards 1, towards the
// vehicle's vertical axis) by up to maxMoveDelta at full force.
//
// Each object dents its own copy of a mesh (MeshFilter::mesh()), never the
// template's shared mesh. The undented vertices are kept so that Restore()
// makes the vehicle whole again (a traffic car taken again from the pool).
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/MeshFilter.h"

namespace engine {
struct Collision;
}

class CarDamage : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  float maxMoveDelta = 1.0f;           // largest vertex move, world units, at full force
  float maxCollisionStrength = 50.0f;  // impact that counts as full force
  float YforceDamp = 0.1f;             // weight of the vertical part of the impact
  float demolutionRange = 0.5f;        // radius around the contact where vertices move
  float impactDirManipulator = 0.0f;   // 0: away from the contact; 1: towards the vertical axis
  std::vector<engine::Ref<engine::MeshFilter>> optionalMeshList;  // empty: every mesh among the children

  // ---- when first enabled ----
  std::vector<engine::Ref<engine::MeshFilter>> meshfilters;
  float sqrDemRange = 0.0f;

  // Dents every mesh in use around `origin` (world) by `force` (clamped to
  // 0..1). Answers the number of vertices moved.
  int OnMeshForce(const engine::Vector3& origin, float force);
  // (x, y, z) = origin, w = force.
  int OnMeshForce(const engine::Vector4& originAndForce);
  // The force of a contact: the impact speed along the line from the
  // contact to the object's centre, over maxCollisionStrength, in 0..1.
  float ContactForce(const engine::Collision& contact) const;
  // Puts every dented mesh back as it was before its first dent.
  void Restore();

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  struct Whole {
    engine::Ref<engine::MeshFilter> filter;
    std::vector<engine::Vector3> vertices;
    bool dented = false;
  };
  Whole& wholeOf(engine::MeshFilter* filter);
  void collectMeshes();

  std::vector<Whole> _whole;
  std::vector<engine::Vector3> _scratch;  // reused per dent
  bool _collected = false;
};
