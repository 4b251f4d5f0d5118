#pragma once
// Scene queries and settings of the running world's 3D physics.
//
// Masks are layer bitmasks (bit n = layer n, see engine/core/Layers.h); a
// collider is seen when the bit of its object's layer is set. Colliders that
// are disabled, on inactive objects, or wheel colliders are never seen.
//
// Before each query the colliders are brought up to date with transforms
// moved since the last physics step (autoSyncTransforms, on by default), so
// a ray cast right after placing an object finds it there. Distances are
// capped at kMaxQueryDistance.
//
// The settings (layer collision matrix, queriesHitTriggers,
// autoSyncTransforms) belong to the running world and start at their
// defaults in every new world.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Whether a query sees trigger colliders. UseGlobal follows
// Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr uint32_t IgnoreRaycastLayer = 1u << kIgnoreRaycastLayer;
  // Every layer but "Ignore Raycast": the default of rays and casts.
  static constexpr uint32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
  static constexpr float kMaxQueryDistance = 10000.0f;

  // The nearest hit along the ray, if any. A ray that starts inside a
  // collider does not hit that collider.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = Mathf::Infinity, uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  // Every collider the ray passes into, one hit each, nearest first.
  static std::vector<RaycastHit> RaycastAll(
      const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
      uint32_t layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  // RaycastAll into the caller's buffer: `results` is cleared and filled
  // with the same hits; answers their number. A buffer kept from call to
  // call allocates nothing once it has grown to the largest answer.
  static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& results,
                             float maxDistance = Mathf::Infinity, uint32_t layerMask = DefaultRaycastLayers,
                             QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

  // A sphere of `radius` swept from origin along direction: the first
  // collider it touches; distance is how far the sphere's centre travelled.
  // A collider the sphere already overlaps at the origin is not reported.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, uint32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  // Every collider the swept sphere touches, one hit each, nearest first
  // (equal distances in creation order of the colliders).
  static std::vector<RaycastHit> SphereCastAll(
      const Vector3& origin, float radius, const Vector3& direction, float maxDistance = Mathf::Infinity,
      uint32_t layerMask = DefaultRaycastLayers,
      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

  // SphereCastAll into the caller's buffer: answers how many hits were
  // written (as many as fit, nearest first). It allocates nothing once its
  // scratch space has grown to the most hits any query found, so a per-step
  // sweep can use it. A radius of 0 or less hits nothing.
  static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                                uint32_t layerMask = DefaultRaycastLayers,
                                QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

  // Every collider touching or inside the sphere, in creation order.
  static std::vector<Collider*> OverlapSphere(
      const Vector3& position, float radius, uint32_t layerMask = AllLayers,
      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

  // The layer collision matrix: colliders on layers a and b neither touch
  // nor raise notices while ignored. Symmetric; layers outside 0..31 are
  // ignored with an error line.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Whether queries with QueryTriggerInteraction::UseGlobal see triggers
  // (default true).
  static bool queriesHitTriggers();
  static void setQueriesHitTriggers(bool value);

  static bool autoSyncTransforms();
  static void setAutoSyncTransforms(bool value);
  // Brings every collider and body up to date with its transform now.
  static void SyncTransforms();
};

}  // namespace engine
