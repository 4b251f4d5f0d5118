#pragma once
// Queries of the running world's 2D colliders (engine/physics2d/Collider2D.h).
//
// Shapes are circles and boxes in the world's x/y plane; z is ignored by the
// tests. Masks are layer bitmasks (bit n = layer n, engine/core/Layers.h): a
// collider is seen when the bit of its object's layer is set. Disabled
// colliders, colliders on inactive objects and destroyed ones are never seen;
// a collider handed to Destroy is still seen until the end of the frame, as
// every other search sees its object. Triggers are seen while
// queriesHitTriggers() is true (the default in every new world).
//
// The shape tests are Box2D's, used without a Box2D world: each query builds
// the shapes from the transforms as they are now and runs Box2D's point test
// and ray cast on them, which give the hit point and outward normal. There
// is no simulation to keep in step, so a Box2D world would only add a copy
// of every transform to keep in sync.
//
// Rays: a ray that starts inside a collider (or on its outline) hits it at
// its origin, distance 0, with the normal pointing against the ray, so an
// overlap reads as a hit. A zero direction finds nothing; distances below
// zero count as zero.
#include <cstdint>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr uint32_t IgnoreRaycastLayer = 1u << kIgnoreRaycastLayer;
  // Every layer but "Ignore Raycast": the default of every query.
  static constexpr uint32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

  // The top-most collider containing the point, or null. Top-most is the
  // lowest world z of the collider's object (nearest a camera looking along
  // +z); at equal z the one created last, as it was built over the others.
  static Collider2D* OverlapPoint(const Vector2& point, uint32_t layerMask = DefaultRaycastLayers);
  // Every collider containing the point, top-most first (order as above).
  static std::vector<Collider2D*> OverlapPointAll(const Vector2& point,
                                                  uint32_t layerMask = DefaultRaycastLayers);

  // The nearest hit of the ray within `distance`; an empty hit (false) when
  // none. Of hits at the same distance, the collider created first.
  static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Mathf::Infinity,
                              uint32_t layerMask = DefaultRaycastLayers);
  // Every collider the ray reaches within `distance`, one hit each (where the
  // ray enters it), nearest first; equal distances in creation order.
  static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                              float distance = Mathf::Infinity,
                                              uint32_t layerMask = DefaultRaycastLayers);
  // The nearest hit on the segment from start to end.
  static RaycastHit2D Linecast(const Vector2& start, const Vector2& end, uint32_t layerMask = DefaultRaycastLayers);

  static bool queriesHitTriggers();
  static void setQueriesHitTriggers(bool value);
};

}  // namespace engine
