#pragma once
// Inside of a PhysicsWorld: the Bullet objects behind the physics components
// and the bookkeeping that keeps them in step with the transforms. Only the
// physics module's own sources include this header.
//
// Every Bullet collision object of ours is a btRigidBody whose user pointer
// is a Proxy:
//   - a Rigidbody's body: a compound of the body's solid colliders, in its
//     centre-of-mass frame (child i of the compound is solids[i]), or the
//     one collider's shape itself when it sits on the centre of mass;
//   - a trigger collider of a body: an object of its own that follows the
//     body (kinematic flag, no contact response), so triggers never push;
//   - a collider without a body: a static object of its own (kinematic flag
//     once code has moved it).
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Component;
class Joint;
class PhysicsWorld;
class Rigidbody;
class Transform;
class WheelCollider;

namespace detail {

enum class Motion { Static, Kinematic, Dynamic };

struct BodySlot;
struct ColliderSlot;
class PhysicsScene;

struct Proxy {
  BodySlot* body = nullptr;          // the body it moves with, if any
  ColliderSlot* collider = nullptr;  // its one collider; null for a body's compound
};

// World pose of a transform, composed exactly as Transform composes it.
struct Pose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::one();
  int depth = 0;  // number of parents
};

struct ColliderSlot {
  Collider* collider = nullptr;
  PhysicsScene* scene = nullptr;
  uint64_t id = 0;
  bool dirty = true;
  BodySlot* body = nullptr;  // attached body
  int childIndex = -1;       // in the body's compound (solid colliders)
  bool trigger = false;
  bool moving = false;       // a static collider code has moved since it was placed
  bool placed = false;
  bool inWorld = false;      // `object` is in the Bullet world
  bool moved = false;        // pose changed in this sync
  int layer = 0;
  Pose last;                 // transform pose when last synced
  uint32_t seenChanges = 0;  // the transform's change count when `last` was taken
  Vector3 relPosition;       // attached colliders: pose relative to the body's transform
  Quaternion relRotation;
  Vector3 offset;            // centre, scaled, in the collider's transform frame
  float volume = 0.0f;
  std::unique_ptr<btCollisionShape> shape;
  std::vector<btScalar> meshVertices;
  std::vector<int> meshIndices;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;
  std::unique_ptr<btRigidBody> object;  // own object (static collider or a body's trigger)
  Proxy proxy;
};

struct BodySlot {
  Rigidbody* rb = nullptr;
  uint64_t id = 0;
  bool dirty = true;
  bool inWorld = false;
  bool moved = false;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderSlot*> solids;
  // One solid collider centred on the centre of mass: the body uses its
  // shape directly, which spares Bullet's compound machinery.
  bool direct = false;
  uint32_t layerBits = 0;  // layers of the solids
  Proxy proxy;
  Pose now;                // transform pose read in this sync
  uint32_t seenChanges = 0;  // the transform's change count when `now` was read
  Pose last;               // transform pose when last synced
  Vector3 com;             // centre of mass in use, local
  // Taken just before the step.
  btTransform preTransform;
  btVector3 preVelocity{0, 0, 0};
  btVector3 preAngular{0, 0, 0};
  int groundedWheels = 0;
};

struct WheelSlot {
  WheelCollider* wheel = nullptr;
  BodySlot* body = nullptr;
  bool grounded = false;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 1, 0};
  btVector3 origin{0, 0, 0};
  btVector3 up{0, 1, 0};
  float distance = 0.0f;
  float length = 0.0f;
  float radius = 0.0f;
  float travel = 0.0f;
  ColliderSlot* ground = nullptr;
};

struct JointSlot {
  Joint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  BodySlot* a = nullptr;
  BodySlot* b = nullptr;
  bool dirty = true;
};

// Two colliders touching after a step; lo has the lower instance id.
struct TouchPair {
  uint64_t loId = 0;
  uint64_t hiId = 0;
  ColliderSlot* lo = nullptr;
  ColliderSlot* hi = nullptr;
  float minDistance = 0.0f;
  bool pushed = false;  // the solver pushed the pair apart this step
  const btPersistentManifold* manifold = nullptr;
  bool loIsBody0 = true;
};

struct Notice {
  enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
  Kind kind = Kind::TriggerEnter;
  Ref<Collider> lo;
  Ref<Collider> hi;
  size_t contactBegin = 0;  // CollisionEnter: contacts for lo's side
  size_t contactCount = 0;
  Vector3 relativeVelocity;  // hi's velocity minus lo's
};

struct RawContact {
  Vector3 point;
  Vector3 normal;  // from hi towards lo
  float separation = 0.0f;
};

// One collider's hit found by a ray or sweep, before it becomes a RaycastHit.
struct QueryHit {
  ColliderSlot* collider = nullptr;
  float fraction = 1.0f;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 1, 0};
};

inline btVector3 toBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

Pose WorldPose(const Transform* t);

// A capsule's axis (y for an invalid one), and the factor its radius takes
// from the object's scale: the largest of the two axes across it.
inline int CapsuleAxis(const ColliderGeometry& g) { return (g.direction >= 0 && g.direction <= 2) ? g.direction : 1; }
inline float CapsuleRadiusScale(const Vector3& scale, int axis) {
  const float x = std::fabs(scale.x), y = std::fabs(scale.y), z = std::fabs(scale.z);
  return axis == 0 ? std::max(y, z) : (axis == 1 ? std::max(x, z) : std::max(x, y));
}

class PhysicsScene {
 public:
  PhysicsScene();
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  // ---- registration (components call these while enabled) ----
  void addBody(Rigidbody* rb);
  void removeBody(Rigidbody* rb);
  void bodyChanged(Rigidbody* rb, bool rebuild);
  void addCollider(Collider* c);
  void removeCollider(Collider* c);
  void colliderChanged(Collider* c);
  void addWheel(WheelCollider* w);
  void removeWheel(WheelCollider* w);
  void addJoint(Joint* j);
  void removeJoint(Joint* j);
  void jointChanged(Joint* j);

  // Brings Bullet up to date with the transforms and with changed settings.
  void sync();
  void step(float dt);

  // ---- queries (sync first when autoSync) ----
  bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t mask, bool triggers,
               RaycastHit* closest, std::vector<RaycastHit>* all);
  bool sphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, uint32_t mask,
                  bool triggers, RaycastHit* closest, std::vector<RaycastHit>* all);
  // Every collider's nearest hit, nearest first, written into `into` (as
  // many as fit); answers how many were written.
  int sphereCastInto(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, uint32_t mask,
                     bool triggers, std::span<RaycastHit> into);
  void overlapSphere(const Vector3& position, float radius, uint32_t mask, bool triggers,
                     std::vector<Collider*>& out);
  void querySync() {
    if (autoSync) sync();
  }

  // ---- settings ----
  bool layersCollide(int a, int b) const;
  void setIgnoreLayerCollision(int a, int b, bool ignore);
  bool queriesHitTriggers = true;
  bool autoSync = true;

  // ---- lookups shared with the queries and callbacks ----
  static const Proxy* proxyOf(const btCollisionObject* object) {
    return object ? static_cast<const Proxy*>(object->getUserPointer()) : nullptr;
  }
  static ColliderSlot* resolve(const Proxy* proxy, int childIndex);
  Motion motionOf(const Proxy& p) const;
  bool shouldPair(const Proxy& a, const Proxy& b) const;
  uint32_t layerBitsOf(const Proxy& p) const;
  btDiscreteDynamicsWorld& world() { return *world_; }
  const btVector3& gravity() const { return gravity_; }

  // Used by the components for their reads.
  bool isLive(const Collider* c) const;
  BodySlot* bodySlotOf(const Transform* t) const;

 private:
  struct PairFilter : btOverlapFilterCallback {
    PhysicsScene* scene = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
  };

  void markDirty() { anyDirty_ = true; }
  void processDirty();
  void takeOut(BodySlot& b);
  void buildCollider(ColliderSlot& c);
  void buildBody(BodySlot& b);
  void applyBodySettings(BodySlot& b);
  void buildJoint(JointSlot& j);
  void dropJointsOf(const BodySlot& b);
  void dropConstraint(JointSlot& j);
  void removeObject(ColliderSlot& c);
  void purgePairs(const ColliderSlot* c);
  bool makeShape(ColliderSlot& c, const ColliderGeometry& g, const Vector3& scale, bool onBody);
  void placeOwnObject(ColliderSlot& c, bool teleport);
  btTransform bodyTransformFor(const BodySlot& b, const Pose& p) const;
  btTransform childTransform(const BodySlot& b, const ColliderSlot& c) const;
  void refilter();

  void applyWheels();
  void preStep(float dt);
  void writeBack();
  void collectTouching();
  void diffPairs();
  void deliver();
  void sendTo(const Notice& n, bool toLo);
  btVector3 velocityAt(const ColliderSlot* c, const btVector3& point, bool pre) const;
  bool wheelRay(WheelSlot& w, const btVector3& from, const btVector3& to, int layer);

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  PairFilter filter_;
  btVector3 gravity_{0, -9.81f, 0};

  std::vector<std::unique_ptr<BodySlot>> bodies_;
  std::vector<std::unique_ptr<ColliderSlot>> colliders_;
  std::vector<std::unique_ptr<WheelSlot>> wheels_;
  std::vector<std::unique_ptr<JointSlot>> joints_;
  // Registered bodies by transform, sorted by pointer, to find the body a
  // collider belongs to.
  std::vector<std::pair<const Transform*, BodySlot*>> bodyByTransform_;
  bool anyDirty_ = false;
  uint64_t syncedChanges_ = ~0ull;  // Transform::anyChangeCount() at the last sync
  std::array<uint32_t, 32> collisionMasks_;

  // Reused every step so that a running step allocates nothing.
  std::vector<BodySlot*> writeOrder_;
  std::vector<TouchPair> touching_;
  std::vector<TouchPair> scan_;
  std::vector<TouchPair> next_;
  std::vector<Notice> notices_;
  std::vector<RawContact> contacts_;
  // The hits of the query running now, kept so that queries into a
  // caller's buffer allocate nothing.
  std::vector<QueryHit> queryHits_;
  std::vector<Ref<Component>> targets_;
  Collision collision_;
};

}  // namespace detail
}  // namespace engine
