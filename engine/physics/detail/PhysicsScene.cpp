/*
 * Mirrors registered bodies, colliders, joints and wheels into a Bullet world, steps it, and
 * writes the results back to the transforms. Registration mostly creates slots and marks them
 * dirty; sync() then rebuilds dirty slots and pushes poses that code has changed. step() runs
 * sync, damping, wheel forces, Bullet, write-back, joint breakage and finally the contact notices,
 * each stage reading state left by earlier ones. Slots hold raw pointers to one another, so
 * removing one must clear the references to it. Contact notices come from comparing this step's
 * sorted collider pairs with those remembered in touching_.
 */
#include "engine/physics/detail/PhysicsScene.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine::detail {
namespace {

// A pair seen for the first time counts as touching once its surfaces meet
// or the solver has had to push it apart (a fast body is stopped just short
// of what it runs into, so its surfaces may never meet in that step);
// afterwards it keeps touching while Bullet keeps any contact point for it
// (within its breaking threshold), so resting contacts do not flicker.
constexpr float kTouchDistance = 0.0f;
// Lower bound for box half extents, for radii, and for the sides used in a mesh's volume. A box
// with zero thickness thus still gets a shape with a non-zero half extent and a non-zero volume.
constexpr float kMinExtent = 1e-4f;
// Distance below which a child collider counts as unmoved relative to its body. The relative pose
// is recomputed from world poses, so rounding alone makes it differ slightly while the body
// travels.
constexpr float kRelativeMoveTolerance = 1e-5f;
constexpr size_t kMaxContactsPerNotice = 8;

// Exact comparison on purpose: these helpers detect whether a pose was changed, so even the
// smallest deliberate move must count. This works because the stored and the fresh pose both come
// from WorldPose().
bool sameVec(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool sameQuat(const Quaternion& a, const Quaternion& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
bool samePose(const Pose& a, const Pose& b) {
  return sameVec(a.position, b.position) && sameQuat(a.rotation, b.rotation) && sameVec(a.scale, b.scale);
}
Vector3 absVec(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float maxComponent(const Vector3& v) { return std::max(v.x, std::max(v.y, v.z)); }

// Compound children filtered by the layer matrix, one child pair at a time.
bool childShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
  // Bullet passes just the two shapes, so layers and scene are reached through the slot that
  // makeShape() stored as user pointer. The broadphase accepts a body if any of its layers fits;
  // here a body with children on layers 3 and 5 loses the child pairs on 5 when only 3 may touch
  // the other side. Shapes without a slot are let through.
  const auto* ca = static_cast<const ColliderSlot*>(a->getUserPointer());
  const auto* cb = static_cast<const ColliderSlot*>(b->getUserPointer());
  if (!ca || !cb) return true;
  return ca->scene->layersCollide(ca->layer, cb->layer);
}

// btMatrix3x3 takes its elements row by row, so the three axes are transposed into place here.
btMatrix3x3 fromColumns(const btVector3& c0, const btVector3& c1, const btVector3& c2) {
  return btMatrix3x3(c0.x(), c1.x(), c2.x(), c0.y(), c1.y(), c2.y(), c0.z(), c1.z(), c2.z());
}

// Orders by instance id and not by address. collectTouching() sorts by this order and diffPairs()
// merges by it, so both must keep using the same comparison.
bool pairLess(const TouchPair& a, const TouchPair& b) {
  if (a.loId != b.loId) return a.loId < b.loId;
  return a.hiId < b.hiId;
}

}  // namespace

// Walks from the transform to the root, applying each ancestor's scale, then rotation, then
// position. A local x of 1 under an unrotated parent with scale 2 at x = 3 gives 2 * 1 + 3 = 5.
// Scale is a plain product per component, so shear is not represented. depth ends up as the number
// of ancestors, which writeBack() uses for ordering.
Pose WorldPose(const Transform* t) {
  // The same arithmetic, in the same order, as Transform::position(),
  // rotation() and lossyScale(), so comparing with them is exact.
  Pose p;
  p.position = t->localPosition();
  p.rotation = t->localRotation();
  p.scale = t->localScale();
  for (const Transform* q = t->parent(); q; q = q->parent()) {
    const Vector3 s = q->localScale();
    p.position = q->localRotation() * Vector3{p.position.x * s.x, p.position.y * s.y, p.position.z * s.z} +
                 q->localPosition();
    p.rotation = q->localRotation() * p.rotation;
    p.scale = {p.scale.x * s.x, p.scale.y * s.y, p.scale.z * s.z};
    ++p.depth;
  }
  return p;
}

// ------------------------------------------------------------ lifetime ----

PhysicsScene::PhysicsScene() {
  // Every layer starts out colliding with every other: bit b of entry a says whether layers a and
  // b may touch.
  collisionMasks_.fill(0xFFFFFFFFu);
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  // Moving proxies get boxes fattened along their motion, so that the tree
  // is not refitted (and searched for new pairs) on every step.
  broadphase_->m_prediction = 0.5f;
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     config_.get());
  world_->setGravity(gravity_);
  // Static objects are updated by hand when code moves them.
  world_->setForceUpdateAllAabbs(false);
  // Once this callback is set, Bullet asks it about new pairs in place of comparing filter groups
  // and masks. That is why the objects can all be added with the default group and the all-mask.
  filter_.scene = this;
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  gCompoundChildShapePairCallback = &childShapesMayTouch;
  gCompoundCompoundChildShapePairCallback = &childShapesMayTouch;
}

// Goes in order of dependence: constraints refer to bodies, and bodies refer to the shapes owned
// by collider slots. Each component's back pointers are cleared so that none of them refers to a
// slot that is about to be freed.
PhysicsScene::~PhysicsScene() {
  // Objects normally unregister before the service goes; whatever is left
  // is taken out of Bullet here and forgets this world.
  for (auto& j : joints_) {
    dropConstraint(*j);
    j->joint->slot_ = nullptr;
    j->joint->world_ = nullptr;
  }
  for (auto& b : bodies_) {
    takeOut(*b);
    b->rb->slot_ = nullptr;
    b->rb->world_ = nullptr;
  }
  for (auto& c : colliders_) {
    removeObject(*c);
    c->collider->slot_ = nullptr;
    c->collider->world_ = nullptr;
  }
  for (auto& w : wheels_) w->wheel->wheelWorld_ = nullptr;
}

// -------------------------------------------------------- registration ----

void PhysicsScene::addBody(Rigidbody* rb) {
  if (rb->slot_) return;
  auto s = std::make_unique<BodySlot>();
  s->rb = rb;
  s->id = rb->GetInstanceID();
  // The proxy is what Bullet's user pointer leads to. For a body only the body field is set; a
  // collider with an object of its own sets the collider field, and the body field too if it sits
  // below a body.
  s->proxy.body = s.get();
  s->compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(rb->mass_, nullptr, s->compound.get(), btVector3(1, 1, 1));
  s->body = std::make_unique<btRigidBody>(info);
  s->body->setUserPointer(&s->proxy);
  s->now = WorldPose(rb->transform());
  s->seenChanges = rb->transform()->changeCount();
  s->last = s->now;
  const btTransform t = bodyTransformFor(*s, s->now);
  s->body->setWorldTransform(t);
  s->body->setInterpolationWorldTransform(t);
  rb->slot_ = s.get();
  const Transform* tf = rb->transform();
  // The list is kept sorted by transform address so that bodySlotOf() can use a binary search;
  // appending at the end would break its lookups.
  auto at = std::lower_bound(bodyByTransform_.begin(), bodyByTransform_.end(), tf,
                             [](const auto& e, const Transform* key) { return e.first < key; });
  bodyByTransform_.insert(at, {tf, s.get()});
  bodies_.push_back(std::move(s));
  // Colliders below it notice the new body at the next sync.
  markDirty();
}

// Colliders that belonged to the body are detached and marked dirty, so the next sync attaches
// them to a body further up or gives them an object of their own. All references from colliders,
// wheels and joints must be gone before the slot is erased at the end.
void PhysicsScene::removeBody(Rigidbody* rb) {
  BodySlot* s = rb->slot_;
  if (!s) return;
  takeOut(*s);
  for (auto& c : colliders_) {
    if (c->body != s) continue;
    removeObject(*c);
    c->body = nullptr;
    c->proxy.body = nullptr;
    c->childIndex = -1;
    c->dirty = true;
  }
  for (auto& w : wheels_)
    if (w->body == s) w->body = nullptr;
  for (auto& j : joints_)
    if (j->a == s || j->b == s) {
      dropConstraint(*j);
      j->dirty = true;
    }
  std::erase_if(bodyByTransform_, [s](const auto& e) { return e.second == s; });
  rb->slot_ = nullptr;
  std::erase_if(bodies_, [s](const auto& b) { return b.get() == s; });
  markDirty();
}

// Settings such as mass or constraints can be applied at once to a body in the world. A rebuild,
// or a body not yet in the world, waits for the next sync, where buildBody() applies the settings
// itself.
void PhysicsScene::bodyChanged(Rigidbody* rb, bool rebuild) {
  BodySlot* b = rb->slot_;
  if (!b) return;
  if (rebuild || !b->inWorld) {
    b->dirty = true;
    markDirty();
    return;
  }
  applyBodySettings(*b);
}

void PhysicsScene::addCollider(Collider* c) {
  if (c->slot_) return;
  auto s = std::make_unique<ColliderSlot>();
  s->collider = c;
  s->scene = this;
  s->id = c->GetInstanceID();
  s->proxy.collider = s.get();
  c->slot_ = s.get();
  colliders_.push_back(std::move(s));
  markDirty();
}

// A solid in a body's compound needs the whole body rebuilt, while a collider with its own object
// just leaves the world. touching_ holds raw slot pointers, so its pairs are purged before the
// slot is freed; as a result no TriggerExit is sent for a removed collider.
void PhysicsScene::removeCollider(Collider* c) {
  ColliderSlot* s = c->slot_;
  if (!s) return;
  if (BodySlot* b = s->body) {
    if (!s->trigger && s->childIndex >= 0) {
      // The compound points at this collider's shape: take the body out
      // until it is rebuilt without it.
      takeOut(*b);
      std::erase(b->solids, s);
      b->dirty = true;
    }
  }
  removeObject(*s);
  purgePairs(s);
  c->slot_ = nullptr;
  std::erase_if(colliders_, [s](const auto& e) { return e.get() == s; });
  markDirty();
}

void PhysicsScene::colliderChanged(Collider* c) {
  if (ColliderSlot* s = c->slot_) {
    s->dirty = true;
    markDirty();
  }
}

void PhysicsScene::addWheel(WheelCollider* w) {
  for (auto& e : wheels_)
    if (e->wheel == w) return;
  auto s = std::make_unique<WheelSlot>();
  s->wheel = w;
  wheels_.push_back(std::move(s));
}

void PhysicsScene::removeWheel(WheelCollider* w) {
  std::erase_if(wheels_, [w](const auto& e) { return e->wheel == w; });
}

void PhysicsScene::addJoint(Joint* j) {
  if (j->slot_) return;
  auto s = std::make_unique<JointSlot>();
  s->joint = j;
  j->slot_ = s.get();
  joints_.push_back(std::move(s));
  markDirty();
}

// dropConstraint() must come before the erase, since the Bullet world still points at the
// constraint that the slot owns.
void PhysicsScene::removeJoint(Joint* j) {
  JointSlot* s = j->slot_;
  if (!s) return;
  dropConstraint(*s);
  j->slot_ = nullptr;
  std::erase_if(joints_, [s](const auto& e) { return e.get() == s; });
}

void PhysicsScene::jointChanged(Joint* j) {
  if (JointSlot* s = j->slot_) {
    s->dirty = true;
    markDirty();
  }
}

// --------------------------------------------------------------- lookups ----

ColliderSlot* PhysicsScene::resolve(const Proxy* proxy, int childIndex) {
  // The collider field is tested first because a trigger below a body has both fields set. A
  // direct body has exactly one solid and uses its shape without a compound, so the child index
  // means nothing there. In other cases the index selects from solids, whose order matches the
  // compound's children; an index out of range gives null.
  if (!proxy) return nullptr;
  if (proxy->collider) return proxy->collider;
  if (proxy->body && proxy->body->direct) return proxy->body->solids.front();
  if (proxy->body && childIndex >= 0 && static_cast<size_t>(childIndex) < proxy->body->solids.size())
    return proxy->body->solids[static_cast<size_t>(childIndex)];
  return nullptr;
}

Motion PhysicsScene::motionOf(const Proxy& p) const {
  // A collider below a body takes its motion from that body. Without a body it is static until
  // sync() sees code move it and sets moving.
  if (p.body) return p.body->rb->isKinematic_ ? Motion::Kinematic : Motion::Dynamic;
  return p.collider && p.collider->moving ? Motion::Kinematic : Motion::Static;
}

uint32_t PhysicsScene::layerBitsOf(const Proxy& p) const {
  // A collider's own object stands for a single layer, whereas a body stands for the union of its
  // solids' layers. A body without solids has no bits and therefore pairs with nothing.
  if (p.collider) return 1u << (static_cast<unsigned>(p.collider->layer) & 31u);
  return p.body ? p.body->layerBits : 0u;
}

bool PhysicsScene::layersCollide(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (collisionMasks_[static_cast<size_t>(a)] >> b) & 1u;
}

// Both layers must lie in 0..31, as they serve as shift counts and array indices. The matrix is
// kept symmetric by changing both entries: ignoring 2 and 5 clears bit 5 of entry 2 and bit 2 of
// entry 5. Pairs are searched for again only if something really changed.
void PhysicsScene::setIgnoreLayerCollision(int a, int b, bool ignore) {
  const uint32_t bitA = 1u << a;
  const uint32_t bitB = 1u << b;
  auto& ma = collisionMasks_[static_cast<size_t>(a)];
  auto& mb = collisionMasks_[static_cast<size_t>(b)];
  const uint32_t oldA = ma;
  const uint32_t oldB = mb;
  if (ignore) {
    ma &= ~bitB;
    mb &= ~bitA;
  } else {
    ma |= bitB;
    mb |= bitA;
  }
  if (ma != oldA || mb != oldB) refilter();
}

void PhysicsScene::refilter() {
  // Pairs already found were accepted under the old matrix: find them anew.
  for (auto& b : bodies_)
    if (b->inWorld) {
      // Refreshing recreates the broadphase proxy, which discards its cached pairs and runs them
      // through the filter again. Dynamic bodies are also woken, so that one resting on a layer it
      // now ignores starts to fall.
      world_->refreshBroadphaseProxy(b->body.get());
      if (!b->rb->isKinematic_) b->body->activate(true);
    }
  for (auto& c : colliders_)
    if (c->inWorld) world_->refreshBroadphaseProxy(c->object.get());
}

bool PhysicsScene::shouldPair(const Proxy& a, const Proxy& b) const {
  // A body never pairs with its own triggers. Of two sides that are not dynamic, a pair is kept
  // only if one is a trigger and at least one can move: a kinematic body meets a static trigger,
  // but two static triggers do not meet.
  if (a.body && a.body == b.body) return false;
  const Motion ma = motionOf(a);
  const Motion mb = motionOf(b);
  if (ma != Motion::Dynamic && mb != Motion::Dynamic) {
    const bool triggers = (a.collider && a.collider->trigger) || (b.collider && b.collider->trigger);
    if (!triggers) return false;
    if (ma == Motion::Static && mb == Motion::Static) return false;
  }
  const uint32_t bitsA = layerBitsOf(a);
  const uint32_t bitsB = layerBitsOf(b);
  // One fitting combination of layers is enough. With bits for layers 1 and 4 on one side, the
  // pair passes if the mask of either layer shares a bit with the other side;
  // childShapesMayTouch() sorts out the individual children later.
  for (int l = 0; l < 32; ++l)
    if (((bitsA >> l) & 1u) && (collisionMasks_[static_cast<size_t>(l)] & bitsB)) return true;
  return false;
}

bool PhysicsScene::PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  const Proxy* a = proxyOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
  const Proxy* b = proxyOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
  if (!a || !b) return false;
  return scene->shouldPair(*a, *b);
}

// Returns the slot of the nearest registered body, starting at the transform itself and going up,
// or null if there is none. This decides which body a collider or wheel belongs to.
BodySlot* PhysicsScene::bodySlotOf(const Transform* t) const {
  for (; t; t = t->parent()) {
    auto it = std::lower_bound(bodyByTransform_.begin(), bodyByTransform_.end(), t,
                               [](const auto& e, const Transform* key) { return e.first < key; });
    if (it != bodyByTransform_.end() && it->first == t) return it->second;
  }
  return nullptr;
}

bool PhysicsScene::isLive(const Collider* c) const { return c && c->slot_ && !c->destroyed(); }

// ------------------------------------------------------------- building ----

btTransform PhysicsScene::bodyTransformFor(const BodySlot& b, const Pose& p) const {
  // Bullet places a body's origin at its centre of mass, not at the transform's pivot. With the
  // pivot at y = 2, no rotation and com.y = 0.5, the Bullet origin is at y = 2.5; writeBack()
  // subtracts the same offset again.
  return btTransform(toBt(p.rotation), toBt(p.position + p.rotation * b.com));
}

btTransform PhysicsScene::childTransform(const BodySlot& b, const ColliderSlot& c) const {
  // Child positions are measured from the centre of mass, the origin of the compound. A child at
  // relative x = 1 with a shape offset of 2 and no rotation, in a body with com.x = 0.5, lands at
  // 2.5.
  const Vector3 centre = c.relPosition + c.relRotation * c.offset - b.com;
  return btTransform(toBt(c.relRotation), toBt(centre));
}

// Joints are dropped before the body leaves, because their constraints refer to it; they are
// marked dirty and are made again later. Calling this for a body already outside the world is
// harmless.
void PhysicsScene::takeOut(BodySlot& b) {
  dropJointsOf(b);
  if (b.inWorld) {
    world_->removeRigidBody(b.body.get());
    b.inWorld = false;
  }
}

// The Bullet object itself is kept so that buildCollider() can reuse it with a new shape.
void PhysicsScene::removeObject(ColliderSlot& c) {
  if (c.inWorld && c.object) world_->removeRigidBody(c.object.get());
  c.inWorld = false;
}

void PhysicsScene::purgePairs(const ColliderSlot* c) {
  std::erase_if(touching_, [c](const TouchPair& p) { return p.lo == c || p.hi == c; });
}

// The constraint has to leave the world before it is freed. Whether the joint comes back is up to
// the caller: this does not set dirty, and step() relies on that for broken joints.
void PhysicsScene::dropConstraint(JointSlot& j) {
  if (j.constraint) {
    world_->removeConstraint(j.constraint.get());
    j.constraint.reset();
  }
  j.a = nullptr;
  j.b = nullptr;
}

void PhysicsScene::dropJointsOf(const BodySlot& b) {
  for (auto& j : joints_)
    if (j->constraint && (j->a == &b || j->b == &b)) {
      dropConstraint(*j);
      j->dirty = true;
      markDirty();
    }
}

void PhysicsScene::processDirty() {
  // Whatever is rebuilt leaves the world first, so that no Bullet object
  // still points at a shape that is being replaced.
  for (auto& c : colliders_)
    if (c->dirty && c->body) c->body->dirty = true;
  // Covers bodies that own a dirty collider as well, since the loop above has just marked them.
  for (auto& b : bodies_)
    if (b->dirty) takeOut(*b);
  // Colliders are built before bodies: buildCollider() produces the shapes that a compound
  // gathers, and it may mark further bodies dirty when a collider changes owner.
  for (auto& c : colliders_)
    if (c->dirty) buildCollider(*c);
  for (auto& b : bodies_)
    if (b->dirty) buildBody(*b);
  // Joints come last, as buildJoint() needs its bodies in the world at their current poses.
  // buildBody() has also marked joints without a constraint for another try by now.
  for (auto& j : joints_)
    if (j->dirty) buildJoint(*j);
  // Joints still waiting for a body are tried again when anything changes.
  anyDirty_ = false;
}

bool PhysicsScene::makeShape(ColliderSlot& c, const ColliderGeometry& g, const Vector3& scale, bool onBody) {
  // Cleared in order of dependence: the mesh shape points at the triangle array, which in turn
  // points into the two vectors. No Bullet object in the world may still use the old shape at this
  // point.
  c.shape.reset();
  c.meshArray.reset();
  c.meshVertices.clear();
  c.meshIndices.clear();
  c.volume = 0.0f;
  // Sizes use the absolute scale while the centre keeps the sign, so a mirrored object moves its
  // shape to the other side without turning it inside out. A centre x of 1 and a size x of 1 at
  // scale -2 give an offset of -2 and a half extent of 1.
  const Vector3 s = absVec(scale);
  c.offset = Vector3::Scale(g.center, scale);
  switch (g.kind) {
    case ColliderGeometry::Kind::Box: {
      const Vector3 half{std::max(kMinExtent, std::fabs(g.size.x) * s.x * 0.5f),
                         std::max(kMinExtent, std::fabs(g.size.y) * s.y * 0.5f),
                         std::max(kMinExtent, std::fabs(g.size.z) * s.z * 0.5f)};
      auto box = std::make_unique<btBoxShape>(toBt(half));
      // Bullet keeps the margin inside the box; thin boxes need a thin one.
      const float smallest = std::min(half.x, std::min(half.y, half.z));
      // A half extent of 1 keeps the 0.04 margin; a plate with a half thickness of 0.02 gets 0.01.
      box->setMargin(std::min(0.04f, smallest * 0.5f));
      c.volume = 8.0f * half.x * half.y * half.z;
      c.shape = std::move(box);
      break;
    }
    case ColliderGeometry::Kind::Sphere: {
      // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 2, 3)
      // becomes 1.5.
      const float r = std::max(kMinExtent, std::fabs(g.radius) * maxComponent(s));
      c.shape = std::make_unique<btSphereShape>(r);
      c.volume = 4.0f / 3.0f * Mathf::PI * r * r * r;
      break;
    }
    case ColliderGeometry::Kind::Capsule: {
      const int axis = CapsuleAxis(g);
      const float r = std::max(kMinExtent, std::fabs(g.radius) * CapsuleRadiusScale(s, axis));
      const float height = std::fabs(g.height) * s[axis];
      // The collider's height includes both caps, while Bullet wants the cylinder part alone.
      // Height 2 with radius 0.5 leaves 1; height 0.5 with the same radius leaves 0, which is a
      // sphere.
      const float cylinder = std::max(0.0f, height - 2.0f * r);
      if (axis == 0) {
        c.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      } else if (axis == 1) {
        c.shape = std::make_unique<btCapsuleShape>(r, cylinder);
      } else {
        c.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      }
      c.volume = Mathf::PI * r * r * cylinder + 4.0f / 3.0f * Mathf::PI * r * r * r;
      break;
    }
    case ColliderGeometry::Kind::Mesh: {
      if (!g.vertices || !g.indices || g.vertices->empty()) return false;
      const auto& verts = *g.vertices;
      Vector3 lo{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
      Vector3 hi{-Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity};
      c.meshVertices.reserve(verts.size() * 3);
      for (const Vector3& v : verts) {
        // Scale is baked into the vertices, which is why sync() rebuilds a collider when its scale
        // changes.
        const Vector3 w = Vector3::Scale(v, scale);
        c.meshVertices.push_back(w.x);
        c.meshVertices.push_back(w.y);
        c.meshVertices.push_back(w.z);
        lo = Vector3::Min(lo, w);
        hi = Vector3::Max(hi, w);
      }
      const Vector3 extent = hi - lo;
      // The volume of a mesh is approximated by its bounding box. buildBody() uses it only as a
      // weight for the centre of mass.
      c.volume = std::max(kMinExtent, extent.x) * std::max(kMinExtent, extent.y) * std::max(kMinExtent, extent.z);
      // Bullet's triangle mesh shape is meant for objects that do not move dynamically, so a mesh
      // below a body becomes its convex hull even if it was not marked convex. The hull copies the
      // points; the triangle mesh further down reads them from meshVertices, which must then stay
      // untouched for the shape's lifetime.
      if (onBody || g.convex) {
        auto hull = std::make_unique<btConvexHullShape>(c.meshVertices.data(), static_cast<int>(verts.size()),
                                                        static_cast<int>(3 * sizeof(btScalar)));
        c.shape = std::move(hull);
        break;
      }
      const auto& idx = *g.indices;
      const int n = static_cast<int>(verts.size());
      bool dropped = false;
      // Indices are taken in threes, and one or two left over at the end are ignored: 7 indices
      // give two triangles. An index outside the vertex list would make Bullet read past the
      // array, so its triangle is skipped.
      for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const int a = idx[i], b = idx[i + 1], d = idx[i + 2];
        if (a < 0 || b < 0 || d < 0 || a >= n || b >= n || d >= n) {
          dropped = true;
          continue;
        }
        c.meshIndices.push_back(a);
        c.meshIndices.push_back(b);
        c.meshIndices.push_back(d);
      }
      if (dropped)
        Debug::LogError("MeshCollider on \"" + c.collider->name() + "\": triangles with an index out of range were dropped");
      if (c.meshIndices.empty()) return false;
      c.meshArray = std::make_unique<btTriangleIndexVertexArray>(
          static_cast<int>(c.meshIndices.size() / 3), c.meshIndices.data(), static_cast<int>(3 * sizeof(int)), n,
          c.meshVertices.data(), static_cast<int>(3 * sizeof(btScalar)));
      c.shape = std::make_unique<btBvhTriangleMeshShape>(c.meshArray.get(), true);
      break;
    }
    case ColliderGeometry::Kind::None:
      return false;
  }
  // childShapesMayTouch() finds the collider's layer and scene through this pointer.
  c.shape->setUserPointer(&c);
  return true;
}

// Places an object that stands by itself, from the pose last read. With teleport set, the
// interpolation transform follows too, so Bullet derives no velocity from the jump.
void PhysicsScene::placeOwnObject(ColliderSlot& c, bool teleport) {
  const Pose& p = c.last;
  const btTransform t(toBt(p.rotation), toBt(p.position + p.rotation * c.offset));
  c.object->setWorldTransform(t);
  if (teleport) c.object->setInterpolationWorldTransform(t);
}

// Settles the owner, layer, pose and shape of one collider, then goes one of two ways. A solid
// below a body gets no object and marks the body for rebuilding; a trigger, or a collider without
// a body, gets a massless object of its own in the world.
void PhysicsScene::buildCollider(ColliderSlot& c) {
  Collider* col = c.collider;
  Transform* tf = col->transform();
  BodySlot* want = bodySlotOf(tf);
  const bool wasTrigger = c.trigger;
  const bool wasPlaced = c.placed;
  removeObject(c);
  // The previous owner must be rebuilt without this collider, or its compound would go on holding
  // a shape that is replaced below.
  if (c.body && c.body != want) c.body->dirty = true;
  c.body = want;
  c.proxy.body = want;
  c.childIndex = -1;
  c.trigger = col->isTrigger();
  if (wasPlaced && c.trigger != wasTrigger) purgePairs(&c);
  c.layer = col->gameObject()->layer();
  c.last = want && want->rb->transform() == tf ? want->now : WorldPose(tf);
  c.seenChanges = tf->changeCount();
  c.moved = false;
  c.dirty = false;
  if (want) {
    if (want->rb->transform() == tf) {
      c.relPosition = Vector3::zero();
      c.relRotation = Quaternion::identity();
    } else {
      // Pose in the body's frame, without its scale: world scale is already contained in both the
      // positions and the shape. With the body at x = 3 and the collider at x = 5, both unrotated,
      // relPosition.x is 2.
      const Quaternion inv = Quaternion::Inverse(want->now.rotation);
      c.relRotation = inv * c.last.rotation;
      c.relPosition = inv * (c.last.position - want->now.position);
    }
  }
  if (!makeShape(c, col->geometry(), c.last.scale, want != nullptr)) {
    // Without a usable shape the collider stays registered but takes no part in the simulation.
    // Its body is still rebuilt, and buildBody() passes over solids whose shape is null.
    c.object.reset();
    if (want && !c.trigger) want->dirty = true;
    return;
  }
  if (want && !c.trigger) {
    c.object.reset();
    want->dirty = true;  // lives in the body's compound
    return;
  }
  if (!c.object) {
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, c.shape.get(), btVector3(0, 0, 0));
    c.object = std::make_unique<btRigidBody>(info);
    c.object->setUserPointer(&c.proxy);
  } else {
    c.object->setCollisionShape(c.shape.get());
  }
  // A trigger below a body is moved along with it by code, so it counts as kinematic whether the
  // body is dynamic or not.
  const bool kinematic = want != nullptr || c.moving;
  int flags = c.object->getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE |
                btCollisionObject::CF_STATIC_OBJECT);
  if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  c.object->setCollisionFlags(flags);
  // Kinematic objects are kept from sleeping, so Bullet goes on refreshing their boxes and
  // contacts; with forced box updates turned off, it does so just for active objects.
  c.object->forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  placeOwnObject(c, true);
  world_->addRigidBody(c.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  c.inWorld = true;
  c.placed = true;
  if (wasPlaced) {
    // A rebuilt object loses its contacts; bodies resting on it are woken
    // so that they find them again instead of reading as separated.
    for (const TouchPair& p : touching_) {
      const ColliderSlot* other = p.lo == &c ? p.hi : (p.hi == &c ? p.lo : nullptr);
      if (other && other->body && other->body->inWorld) other->body->body->activate(true);
    }
  }
}

// Carries the component's settings over to Bullet. It needs solids, direct and compound to be up
// to date, as the inertia is computed from the shape in use; buildBody() calls it after setting
// them, and bodyChanged() calls it alone when no rebuild is needed.
void PhysicsScene::applyBodySettings(BodySlot& b) {
  Rigidbody* rb = b.rb;
  btRigidBody* body = b.body.get();
  const bool kinematic = rb->isKinematic_;
  btVector3 inertia(0, 0, 0);
  if (!kinematic) {
    if (b.solids.empty()) {
      // Without a shape there is nothing to compute inertia from, so the body gets that of a solid
      // sphere of radius 1, which is 2/5 of the mass about each axis.
      inertia = btVector3(1, 1, 1) * (0.4f * rb->mass_);
    } else if (b.direct) {
      b.solids.front()->shape->calculateLocalInertia(rb->mass_, inertia);
    } else {
      b.compound->calculateLocalInertia(rb->mass_, inertia);
    }
  }
  // setMassProps sets the static flag for zero mass; the kinematic flag is
  // set after it.
  body->setMassProps(kinematic ? 0.0f : rb->mass_, inertia);
  int flags = body->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body->setCollisionFlags(flags);
  body->updateInertiaTensor();
  const RigidbodyConstraints k = rb->constraints_;
  body->setLinearFactor(btVector3(HasConstraint(k, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                                  HasConstraint(k, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                                  HasConstraint(k, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f));
  body->setAngularFactor(btVector3(HasConstraint(k, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                                   HasConstraint(k, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                                   HasConstraint(k, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f));
  // Stops Bullet from overwriting the body's own gravity with the world's when the body is added,
  // which would undo useGravity_ being off.
  body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body->setGravity(rb->useGravity_ && !kinematic ? gravity_ : btVector3(0, 0, 0));
  // Bullet's damping is switched off because preStep() applies drag itself.
  body->setDamping(0.0f, 0.0f);
  body->setSleepingThresholds(0.1f, 0.1f);
  if (kinematic) {
    body->forceActivationState(DISABLE_DEACTIVATION);
  } else if (body->getActivationState() == DISABLE_DEACTIVATION) {
    body->forceActivationState(ACTIVE_TAG);
  }
}

// Gathers the body's solids, works out the centre of mass, assembles the shape and puts the body
// back into the world at the pose in b.now.
void PhysicsScene::buildBody(BodySlot& b) {
  Rigidbody* rb = b.rb;
  takeOut(b);
  b.solids.clear();
  for (auto& c : colliders_)
    if (c->body == &b && !c->trigger && c->shape && !c->dirty) b.solids.push_back(c.get());
  // Sorting by id makes the child order independent of the order of registration. Child index i
  // must keep matching solids[i], since resolve() turns Bullet's indices back into colliders that
  // way.
  std::sort(b.solids.begin(), b.solids.end(), [](const ColliderSlot* x, const ColliderSlot* y) { return x->id < y->id; });

  if (rb->customCenterOfMass_) {
    b.com = rb->centerOfMass_;
  } else {
    Vector3 sum;
    float weight = 0.0f;
    // Average of the shape centres weighted by volume: volume 1 at x = 0 and volume 3 at x = 4
    // give (0 + 12) / 4 = 3. Overlapping parts count twice, and a body without solids keeps its
    // pivot as centre.
    for (const ColliderSlot* c : b.solids) {
      const Vector3 centre = c->relPosition + c->relRotation * c->offset;
      sum += centre * c->volume;
      weight += c->volume;
    }
    b.com = weight > 0.0f ? sum / weight : Vector3::zero();
  }

  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
  uint32_t bits = 0;
  for (size_t i = 0; i < b.solids.size(); ++i) {
    ColliderSlot* c = b.solids[i];
    c->childIndex = static_cast<int>(i);
    compound->addChildShape(childTransform(b, *c), c->shape.get());
    bits |= 1u << (static_cast<unsigned>(c->layer) & 31u);
  }
  b.layerBits = bits;
  b.direct = false;
  if (b.solids.size() == 1) {
    const btTransform t = childTransform(b, *b.solids[0]);
    // A lone solid that sits unrotated on the centre of mass needs no compound around it, so its
    // shape is used directly. With a computed centre of mass this holds for any single unrotated
    // solid, as its centre is the average.
    b.direct = t.getOrigin().length2() < 1e-12f && t.getRotation().w() >= 1.0f - 1e-7f;
  }
  // The new shape is set before the old compound is released in the next line; the body points at
  // a live shape throughout.
  b.body->setCollisionShape(b.direct ? b.solids[0]->shape.get() : compound.get());
  b.compound = std::move(compound);  // the old compound goes now that nothing refers to it
  applyBodySettings(b);

  const btTransform t = bodyTransformFor(b, b.now);
  b.body->setWorldTransform(t);
  b.body->setInterpolationWorldTransform(t);
  b.last = b.now;
  world_->addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  b.inWorld = true;
  if (!rb->isKinematic_) b.body->activate(true);
  b.dirty = false;
  // Joints without a constraint may have been waiting for this body. The joint pass of
  // processDirty() follows and tries them in the same sync.
  for (auto& j : joints_)
    if (!j->constraint) j->dirty = true;
}

// Turns a joint into a Bullet constraint between two bodies, or between one body and the world if
// nothing is connected. Anchor and axes are taken from the current transforms, so a joint that is
// rebuilt takes the bodies' present poses as its reference.
void PhysicsScene::buildJoint(JointSlot& j) {
  Joint* joint = j.joint;
  dropConstraint(j);
  if (joint->broken_) {
    j.dirty = false;
    return;
  }
  Rigidbody* own = joint->GetComponent<Rigidbody>();
  BodySlot* a = own ? own->slot_ : nullptr;
  Rigidbody* connected = joint->connectedBody_.get();
  BodySlot* b = connected ? connected->slot_ : nullptr;
  // Waits (dirty) until both bodies are in the world.
  if (!a || !a->inWorld || (connected && (!b || !b->inWorld)) || a == b) return;

  Transform* tf = joint->transform();
  const Vector3 anchor = tf->TransformPoint(joint->anchor_);
  btVector3 axis = toBt(tf->TransformDirection(joint->axis_));
  if (axis.length2() < 1e-12f) axis = btVector3(1, 0, 0);
  axis.normalize();
  btVector3 second = toBt(tf->TransformDirection(joint->secondaryAxis()));
  // Removes the part of the second axis that runs along the first, leaving them at right angles.
  // If next to nothing remains, they were parallel and a substitute is chosen: for axis (0, 1, 0)
  // it is (1, 0, 0) x (0, 1, 0) = (0, 0, 1).
  second -= axis * axis.dot(second);
  if (second.length2() < 1e-8f) {
    // Any direction across the axis will do.
    second = std::fabs(axis.x()) < 0.9f ? btVector3(1, 0, 0).cross(axis) : btVector3(0, 1, 0).cross(axis);
  }
  second.normalize();
  // World frame of the joint, with the main axis as x and the second axis as y. It is then
  // expressed relative to each body's centre-of-mass transform, or left in world space where the
  // fixed body takes the second place.
  const btTransform frameWorld(fromColumns(axis, second, axis.cross(second)), toBt(anchor));
  const btTransform frameA = a->body->getWorldTransform().inverse() * frameWorld;
  btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
  const btTransform frameB = b ? b->body->getWorldTransform().inverse() * frameWorld : frameWorld;
  btTypedConstraint* made = joint->makeConstraint(*a->body, bodyB, frameA, frameB);
  j.dirty = false;
  if (!made) return;
  // Bullet compares the impulse of one step with the threshold, so the force is multiplied by the
  // step length: 500 at a step of 0.02 becomes 10. An infinite force leaves Bullet's default,
  // which does not break.
  if (std::isfinite(joint->breakForce_))
    made->setBreakingImpulseThreshold(std::max(0.0f, joint->breakForce_) * Time::fixedDeltaTime());
  world_->addConstraint(made, !joint->enableCollision_);
  // The slot takes ownership of the constraint here. a and b are recorded so that dropJointsOf()
  // can find the joint when either body leaves the world.
  j.constraint.reset(made);
  j.a = a;
  j.b = b;
}

// ------------------------------------------------------------------ sync ----

void PhysicsScene::sync() {
  // Transforms that have not changed since they were last read are passed
  // over, unless bodies or colliders came or went (which can change which
  // body a collider belongs to without moving anything): queries sync
  // before each cast, and most objects stand still between them.
  const bool registrationsChanged = anyDirty_;
  if (!registrationsChanged && Transform::anyChangeCount() == syncedChanges_) return;
  // Stored before any pose is read; changes that writeBack() makes later therefore bring the next
  // sync past the early return, where the counts per object sort out what to skip.
  syncedChanges_ = Transform::anyChangeCount();
  // Body poses are refreshed before the colliders are looked at, because the collider loop reads
  // body->now to tell a move with the body from a move relative to it.
  for (auto& bp : bodies_) {
    BodySlot& b = *bp;
    const Transform* tf = b.rb->transform();
    if (!registrationsChanged && tf->changeCount() == b.seenChanges) continue;
    b.now = WorldPose(tf);
    b.seenChanges = tf->changeCount();
  }
  for (auto& cp : colliders_) {
    ColliderSlot& c = *cp;
    if (c.dirty) continue;
    const GameObject* go = c.collider->gameObject();
    Transform* tf = go->transform();
    if (!registrationsChanged && tf->changeCount() == c.seenChanges && go->layer() == c.layer) {
      c.moved = false;
      continue;
    }
    BodySlot* want = bodySlotOf(tf);
    // A new parent can put the collider under another body, and its layer is part of the body's
    // layerBits. Neither can be patched in place, so the collider is rebuilt.
    if (want != c.body || c.collider->gameObject()->layer() != c.layer) {
      c.dirty = true;
      markDirty();
      continue;
    }
    const bool onBodyTransform = c.body && c.body->rb->transform() == tf;
    const Pose p = onBodyTransform ? c.body->now : WorldPose(tf);
    if (!sameVec(p.scale, c.last.scale)) {
      c.dirty = true;
      markDirty();
      continue;
    }
    c.moved = !samePose(p, c.last);
    c.seenChanges = tf->changeCount();
    if (!c.moved) continue;
    c.last = p;
    if (onBodyTransform && !c.trigger) {
      c.moved = false;  // the compound moves with its body
      continue;
    }
    if (c.body && !c.trigger && !onBodyTransform) {
      const Quaternion inv = Quaternion::Inverse(c.body->now.rotation);
      const Quaternion rr = inv * p.rotation;
      const Vector3 rp = inv * (p.position - c.body->now.position);
      // With the body going from x = 0 to x = 5 and the child along with it, rp stays the same and
      // nothing needs to be done for the child. The dot product is taken without its sign because
      // q and -q are the same rotation.
      const bool same = (rp - c.relPosition).sqrMagnitude() <= kRelativeMoveTolerance * kRelativeMoveTolerance &&
                        std::fabs(Quaternion::Dot(rr, c.relRotation)) >= 1.0f - 1e-6f;
      if (!same) {
        c.relPosition = rp;
        c.relRotation = rr;
        if (c.body->direct) {
          c.body->dirty = true;  // off the centre of mass now: it needs a compound
          markDirty();
        }
      } else {
        c.moved = false;  // it moved with its body only
      }
    }
    if (!c.body && c.inWorld && !c.moving) {
      // Placed once, now moved by code: from here on it is kinematic.
      c.moving = true;
      c.dirty = true;
      markDirty();
    }
  }
  // A rebuild leaves now equal to last and clears moved, so the two loops below skip whatever has
  // just been built.
  if (anyDirty_) processDirty();

  for (auto& bp : bodies_) {
    BodySlot& b = *bp;
    if (!b.inWorld || samePose(b.now, b.last)) continue;
    const btTransform t = bodyTransformFor(b, b.now);
    // A kinematic body keeps its old interpolation transform, and Bullet derives its velocity from
    // the difference during the step: a shift of 0.1 in a step of 0.02 gives 5, with which it
    // pushes and carries other bodies.
    b.body->setWorldTransform(t);
    if (!b.rb->isKinematic_) {
      // A teleport, not a motion: no velocity comes from it.
      b.body->setInterpolationWorldTransform(t);
      b.body->activate(true);
    }
    // Bullet's forced box updates are off, so the box is refreshed by hand; a ray cast right after
    // sync() would otherwise test the old place.
    world_->updateSingleAabb(b.body.get());
    b.last = b.now;
  }
  for (auto& cp : colliders_) {
    ColliderSlot& c = *cp;
    if (!c.moved || c.dirty) continue;
    c.moved = false;
    if (c.body && !c.trigger) {
      if (!c.body->direct && c.body->inWorld && c.childIndex >= 0) {
        // Moves the child inside the compound and recomputes the compound's bounds, after which
        // the body's box can follow. The centre of mass and inertia keep the values from the last
        // rebuild.
        c.body->compound->updateChildTransform(c.childIndex, childTransform(*c.body, c), true);
        world_->updateSingleAabb(c.body->body.get());
      }
    } else if (c.inWorld) {
      placeOwnObject(c, true);
      world_->updateSingleAabb(c.object.get());
    }
  }
}

// ------------------------------------------------------------------ step ----

void PhysicsScene::preStep(float dt) {
  for (auto& bp : bodies_) {
    BodySlot& b = *bp;
    if (!b.inWorld) continue;
    btRigidBody* body = b.body.get();
    // State before the step: writeBack() uses the transform to find what moved and to restore
    // frozen axes, and velocityAt() uses the velocities for the speed before impact.
    b.preTransform = body->getWorldTransform();
    b.preVelocity = body->getLinearVelocity();
    b.preAngular = body->getAngularVelocity();
    // applyWheels() counts up from here, so preStep() has to run first in each step.
    b.groundedWheels = 0;
    const Rigidbody* rb = b.rb;
    if (rb->isKinematic_ || !body->isActive()) continue;
    btVector3 v = b.preVelocity;
    btVector3 w = b.preAngular;
    // Dividing keeps the direction for any drag, where a factor of 1 - drag * dt would turn
    // negative for large values. Speed 10 with drag 1 and a step of 0.02 becomes 10 / 1.02, about
    // 9.8.
    if (rb->drag_ > 0.0f) v /= 1.0f + rb->drag_ * dt;
    if (rb->angularDrag_ > 0.0f) w /= 1.0f + rb->angularDrag_ * dt;
    const float maxW = std::max(0.0f, rb->maxAngularVelocity_);
    // Shortens the spin to the limit while keeping its axis: a length of 10 with a limit of 7 is
    // scaled by 0.7. With a limit of 0, any spin becomes zero.
    if (w.length2() > maxW * maxW) w *= maxW / w.length();
    v *= body->getLinearFactor();
    w *= body->getAngularFactor();
    body->setLinearVelocity(v);
    body->setAngularVelocity(w);
  }
}

// The order matters: sync() brings in what code changed, the wheels add forces for this step, and
// writeBack() runs before deliver() so that callbacks see the new transforms. Callbacks come last
// because they may change the scene, while the pairs being compared hold raw slot and manifold
// pointers. The test also rejects a NaN step.
void PhysicsScene::step(float dt) {
  if (!(dt > 0.0f)) return;
  sync();
  preStep(dt);
  applyWheels();
  // With zero substeps Bullet makes a single step of exactly dt, with no accumulated time and no
  // interpolation.
  world_->stepSimulation(dt, 0);
  writeBack();
  for (auto& j : joints_) {
    // Bullet disables a constraint whose impulse exceeded its threshold. The joint is marked
    // broken and not dirty; buildJoint() also refuses it from then on.
    if (j->constraint && !j->constraint->isEnabled()) {
      j->joint->broken_ = true;
      dropConstraint(*j);
    }
  }
  collectTouching();
  diffPairs();
  deliver();
}

void PhysicsScene::writeBack() {
  writeOrder_.clear();
  // Kinematic bodies are left out, as their transforms are driven by code and flow in the other
  // direction.
  for (auto& bp : bodies_)
    if (bp->inWorld && !bp->rb->isKinematic_) writeOrder_.push_back(bp.get());
  // Parents first: a child's pose is written relative to its parent's new one.
  std::sort(writeOrder_.begin(), writeOrder_.end(), [](const BodySlot* x, const BodySlot* y) {
    if (x->now.depth != y->now.depth) return x->now.depth < y->now.depth;
    return x->id < y->id;
  });
  for (BodySlot* b : writeOrder_) {
    btRigidBody* body = b->body.get();
    btTransform t = body->getWorldTransform();
    // A sleeping or motionless body is not written, so its transform's change count stays put and
    // the next sync can skip it.
    if (t == b->preTransform) continue;
    const RigidbodyConstraints k = b->rb->constraints_;
    const bool frozenRotation = HasConstraint(k, RigidbodyConstraints::FreezeRotation);
    bool corrected = false;
    btVector3 origin = t.getOrigin();
    for (int axis = 0; axis < 3; ++axis) {
      // Relies on the position flags for x, y and z being bits 1, 2 and 3: axis 0 gives 2, axis 1
      // gives 4 and axis 2 gives 8.
      const auto flag = static_cast<RigidbodyConstraints>(1u << (axis + 1));
      // A frozen axis is set back to its exact value from before the step, so that small solver
      // corrections cannot add up to drift. The value compared is that of the centre of mass.
      if (HasConstraint(k, flag) && origin[axis] != b->preTransform.getOrigin()[axis]) {
        origin[axis] = b->preTransform.getOrigin()[axis];
        corrected = true;
      }
    }
    if (frozenRotation && !(t.getBasis() == b->preTransform.getBasis())) {
      t.setBasis(b->preTransform.getBasis());
      corrected = true;
    }
    if (corrected) {
      t.setOrigin(origin);
      body->setWorldTransform(t);
      body->setInterpolationWorldTransform(t);
    }
    Transform* tf = b->rb->transform();
    if (frozenRotation) {
      // Keeps the transform's own rotation exactly as code set it.
      const Quaternion rot = b->now.rotation;
      tf->setPosition(fromBt(t.getOrigin()) - rot * b->com);
    } else {
      const Quaternion rot = fromBt(t.getRotation());
      tf->SetPositionAndRotation(fromBt(t.getOrigin()) - rot * b->com, rot);
    }
    // Read back from the transform and not taken from Bullet, because going through local
    // coordinates may round. If last and now differed from what WorldPose() returns, sync() would
    // take the body's own motion for a teleport and reset it.
    b->last = WorldPose(tf);
    b->now = b->last;
    b->seenChanges = tf->changeCount();
  }
}

// --------------------------------------------------------------- wheels ----

bool PhysicsScene::wheelRay(WheelSlot& w, const btVector3& from, const btVector3& to, int layer) {
  struct Callback : btCollisionWorld::RayResultCallback {
    const PhysicsScene* scene = nullptr;
    const BodySlot* own = nullptr;
    int layer = 0;
    ColliderSlot* best = nullptr;
    btVector3 normal{0, 1, 0};
    bool accepts(const ColliderSlot* c) const {
      return c && !c->trigger && scene->layersCollide(layer, c->layer);
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const Proxy* p = proxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      // Leaves out the wheel's own body, which the ray would otherwise hit from inside. For other
      // bodies this is a coarse test that they have solids at all; layers are checked per child
      // once a hit is known.
      if (!p || (p->body && p->body == own)) return false;
      if (p->collider) return accepts(p->collider);
      return p->body && p->body->layerBits != 0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      // For a compound Bullet reports the child's index as the triangle index. For a direct body
      // or a collider's own object, resolve() ignores the value.
      const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      ColliderSlot* c = resolve(proxyOf(r.m_collisionObject), index);
      // Returning the unchanged fraction discards this hit while the ray goes on looking as far as
      // before, so a trigger or an ignored layer does not hide the ground behind it.
      if (!accepts(c)) return m_closestHitFraction;
      best = c;
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      normal = normalInWorldSpace ? r.m_hitNormalLocal
                                  : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      return r.m_hitFraction;
    }
  } cb;
  cb.scene = this;
  cb.own = w.body;
  // Bullet's default ray test against convex shapes is approximate (it misses
  // or lands centimetres off on long road boxes); the GJK one is exact.
  cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  cb.layer = layer;
  world_->rayTest(from, to, cb);
  if (!cb.best) return false;
  w.ground = cb.best;
  w.point = from.lerp(to, cb.m_closestHitFraction);
  w.normal = cb.normal.length2() > 0 ? cb.normal.normalized() : btVector3(0, 1, 0);
  w.distance = cb.m_closestHitFraction * (to - from).length();
  return true;
}

void PhysicsScene::applyWheels() {
  if (wheels_.empty()) return;
  // First pass: find the ground for all wheels. Forces have to wait for a second pass, as the
  // drive limit divides the body's weight by the final number of grounded wheels.
  for (auto& wp : wheels_) {
    WheelSlot& w = *wp;
    WheelCollider* wc = w.wheel;
    w.grounded = false;
    w.body = bodySlotOf(wc->transform());
    if (!w.body || !w.body->inWorld || w.body->rb->isKinematic_) continue;
    const Pose p = WorldPose(wc->transform());
    const float sy = std::fabs(p.scale.y);
    w.radius = wc->radius_ * sy;
    w.travel = wc->suspensionDistance_ * sy;
    // The ray covers the full suspension travel plus the radius, starting at the wheel's scaled
    // centre. Radius 0.4 and travel 0.3 give a ray of 0.7, whose end is the lowest point the tyre
    // can reach.
    w.length = w.radius + w.travel;
    if (!(w.length > 0.0f)) continue;
    const Vector3 origin = p.position + p.rotation * Vector3::Scale(wc->center_, p.scale);
    w.origin = toBt(origin);
    w.up = toBt(p.rotation * Vector3::up());
    if (wheelRay(w, w.origin, w.origin - w.up * w.length, wc->gameObject()->layer())) {
      w.grounded = true;
      ++w.body->groundedWheels;
    }
  }
  const float g = gravity_.length();
  for (auto& wp : wheels_) {
    WheelSlot& w = *wp;
    WheelCollider* wc = w.wheel;
    if (!w.grounded) {
      wc->grounded_ = false;
      continue;
    }
    BodySlot& b = *w.body;
    btRigidBody* body = b.body.get();
    const btVector3 com = body->getCenterOfMassPosition();

    // Suspension: spring and damper along the wheel's up axis.
    const JointSpring& s = wc->suspensionSpring_;
    const float compression = w.length - w.distance;
    // Positive while the body sinks towards the ground along the wheel's up axis, so the damper
    // then adds to the spring; on rebound it takes away. The outer maximum keeps the suspension
    // from pulling the body down.
    const float rate = -body->getVelocityInLocalPoint(w.origin - com).dot(w.up);
    const float suspension =
        std::max(0.0f, s.spring * (compression - w.travel * s.targetPosition) + s.damper * rate);
    // With length 0.7, hit distance 0.5, travel 0.3 and target 0.5, the spring works on 0.2 - 0.15
    // = 0.05; a spring of 20000 then pushes with 1000. This does not wake the body, so a parked
    // one can sleep.
    if (suspension > 0.0f) body->applyForce(w.up * suspension, w.origin - com);

    // Drive: along the body's forward on the ground plane, at the contact.
    btVector3 forward = body->getWorldTransform().getBasis().getColumn(2);
    // Projects forward onto the ground plane. If the body points straight along the normal nothing
    // is left, and the wheel then gets neither drive nor a new rpm.
    forward -= w.normal * forward.dot(w.normal);
    const bool hasForward = forward.length2() > 1e-8f;
    if (hasForward) forward.normalize();
    if (hasForward && wc->motorTorque_ != 0.0f && w.radius > 0.0f) {
      // Grip is limited by each wheel's even share of the weight: grip 1, mass 1200, gravity 9.81
      // and four grounded wheels give 2943. A torque of 600 at radius 0.4 asks for 1500 and passes
      // uncut.
      const float cap = wc->forwardGrip_ * b.rb->mass_ * g / static_cast<float>(std::max(1, b.groundedWheels));
      const float drive = std::clamp(wc->motorTorque_ / w.radius, -cap, cap);
      if (drive != 0.0f) {
        body->applyForce(forward * drive, w.point - com);
        body->activate(true);
      }
    }

    // rpm follows from the ground speed at the contact and not from the torque: 10 units per
    // second at radius 0.4 is 10 / 2.513 turns per second, about 239 per minute.
    const btVector3 pointVelocity = body->getVelocityInLocalPoint(w.point - com);
    if (hasForward && w.radius > 0.0f)
      wc->rpm_ = pointVelocity.dot(forward) / (2.0f * Mathf::PI * w.radius) * 60.0f;
    wc->grounded_ = true;
    WheelHit& hit = wc->hit_;
    hit.point = fromBt(w.point);
    hit.normal = fromBt(w.normal);
    hit.forwardDir = hasForward ? fromBt(forward) : Vector3::zero();
    hit.sidewaysDir = hasForward ? fromBt(w.normal.cross(forward)) : Vector3::zero();
    hit.force = suspension;
    hit.forwardSlip = 0.0f;
    hit.sidewaysSlip = 0.0f;
    hit.collider = w.ground ? w.ground->collider : nullptr;
  }
}

// -------------------------------------------------------------- notices ----

void PhysicsScene::collectTouching() {
  scan_.clear();
  const int n = dispatcher_->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const Proxy* p0 = proxyOf(m->getBody0());
    const Proxy* p1 = proxyOf(m->getBody1());
    if (!p0 || !p1) continue;
    for (int k = 0; k < points; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      // One manifold between two bodies can hold points of several child pairs, so the colliders
      // are looked up for each point.
      ColliderSlot* c0 = resolve(p0, pt.m_index0);
      ColliderSlot* c1 = resolve(p1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool zeroIsLo = c0->id < c1->id;
      ColliderSlot* lo = zeroIsLo ? c0 : c1;
      ColliderSlot* hi = zeroIsLo ? c1 : c0;
      const float d = pt.getDistance();
      const bool pushed = pt.getAppliedImpulse() > 0.0f;
      // Joins neighbouring points of the same pair. Entries of one pair that end up apart, or come
      // from different manifolds, are merged after sorting.
      if (!scan_.empty() && scan_.back().lo == lo && scan_.back().hi == hi && scan_.back().manifold == m) {
        scan_.back().minDistance = std::min(scan_.back().minDistance, d);
        scan_.back().pushed = scan_.back().pushed || pushed;
        continue;
      }
      TouchPair tp;
      tp.loId = lo->id;
      tp.hiId = hi->id;
      tp.lo = lo;
      tp.hi = hi;
      tp.minDistance = d;
      tp.pushed = pushed;
      tp.manifold = m;
      tp.loIsBody0 = zeroIsLo;
      scan_.push_back(tp);
    }
  }
  std::sort(scan_.begin(), scan_.end(), [](const TouchPair& a, const TouchPair& b) {
    if (pairLess(a, b)) return true;
    if (pairLess(b, a)) return false;
    return a.minDistance < b.minDistance;  // deepest manifold first among duplicates
  });
  // One entry per collider pair.
  size_t w = 0;
  for (size_t r = 0; r < scan_.size(); ++r) {
    if (w > 0 && scan_[w - 1].loId == scan_[r].loId && scan_[w - 1].hiId == scan_[r].hiId) {
      // The entry that is kept has the smallest distance, thanks to the sort; whether the solver
      // pushed is collected from all duplicates. Distances 0.01 and -0.02 for one pair leave
      // -0.02.
      scan_[w - 1].pushed = scan_[w - 1].pushed || scan_[r].pushed;
      continue;
    }
    scan_[w++] = scan_[r];
  }
  scan_.resize(w);
}

btVector3 PhysicsScene::velocityAt(const ColliderSlot* c, const btVector3& point, bool pre) const {
  const BodySlot* b = c->body;
  if (!b || !b->inWorld) return btVector3(0, 0, 0);
  const btRigidBody* body = b->body.get();
  // Bullet works out a kinematic body's velocity during the step, so its current value is the
  // right one even for pre. For dynamic bodies the saved values are used, because the solver has
  // already removed the approach speed. Colliders without a body count as at rest.
  if (b->rb->isKinematic_ || !pre)
    return body->getLinearVelocity() + body->getAngularVelocity().cross(point - body->getCenterOfMassPosition());
  return b->preVelocity + b->preAngular.cross(point - b->preTransform.getOrigin());
}

// Walks touching_ and scan_ side by side, both sorted by pairLess. With (1,2) and (1,5) remembered
// and (1,5) and (3,4) found, (1,2) leaves, (1,5) stays and (3,4) may enter. next_ is filled in the
// same order, so the new touching_ is sorted again.
void PhysicsScene::diffPairs() {
  notices_.clear();
  contacts_.clear();
  next_.clear();
  size_t i = 0;
  size_t j = 0;
  auto enter = [&](const TouchPair& p) {
    Notice n;
    n.lo = p.lo->collider;
    n.hi = p.hi->collider;
    if (p.lo->trigger || p.hi->trigger) {
      n.kind = Notice::Kind::TriggerEnter;
    } else {
      n.kind = Notice::Kind::CollisionEnter;
      n.contactBegin = contacts_.size();
      const btPersistentManifold* m = p.manifold;
      const Proxy* p0 = proxyOf(m->getBody0());
      const Proxy* p1 = proxyOf(m->getBody1());
      for (int k = 0; k < m->getNumContacts() && contacts_.size() - n.contactBegin < kMaxContactsPerNotice; ++k) {
        const btManifoldPoint& pt = m->getContactPoint(k);
        const ColliderSlot* c0 = resolve(p0, pt.m_index0);
        const ColliderSlot* c1 = resolve(p1, pt.m_index1);
        // Keeps just the points of this pair and notes which way round Bullet has them; other
        // children sharing the manifold are passed over.
        const bool loIsZero = c0 == p.lo && c1 == p.hi;
        if (!loIsZero && !(c0 == p.hi && c1 == p.lo)) continue;
        // Bullet's normal points from body 1 towards body 0.
        const btVector3 normal = loIsZero ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB;
        RawContact rc;
        rc.point = fromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
        rc.normal = fromBt(normal.length2() > 0 ? normal.normalized() : normal);
        rc.separation = pt.getDistance();
        contacts_.push_back(rc);
      }
      n.contactCount = contacts_.size() - n.contactBegin;
      // The pair is not added to next_ either, so it is tried again as a new one in the next step.
      if (n.contactCount == 0) return;  // nothing to tell about yet
      // Deepest first.
      std::sort(contacts_.begin() + static_cast<std::ptrdiff_t>(n.contactBegin), contacts_.end(),
                [](const RawContact& a, const RawContact& b) { return a.separation < b.separation; });
      const btVector3 at = toBt(contacts_[n.contactBegin].point);
      // Velocity of hi seen from lo at the deepest contact, before the impact. A hi falling at 5
      // onto a resting lo gives -5 along y; sendTo() reverses the sign for hi.
      n.relativeVelocity = fromBt(velocityAt(p.hi, at, true) - velocityAt(p.lo, at, true));
    }
    notices_.push_back(std::move(n));
    next_.push_back(p);
  };
  auto leave = [&](const TouchPair& p) {
    // Only trigger pairs report their end; a collision pair is simply not carried over.
    if (p.lo->trigger || p.hi->trigger) {
      Notice n;
      n.kind = Notice::Kind::TriggerExit;
      n.lo = p.lo->collider;
      n.hi = p.hi->collider;
      notices_.push_back(std::move(n));
    }
  };
  while (i < touching_.size() || j < scan_.size()) {
    if (j >= scan_.size() || (i < touching_.size() && pairLess(touching_[i], scan_[j]))) {
      leave(touching_[i++]);
    } else if (i >= touching_.size() || pairLess(scan_[j], touching_[i])) {
      // A pair that is near but neither meeting nor pushed stays out of next_, so it still counts
      // as new when it does touch later.
      if (scan_[j].minDistance <= kTouchDistance || scan_[j].pushed) enter(scan_[j]);
      ++j;
    } else {
      // The fresh entry is kept in place of the old one, whose manifold pointer may be stale.
      next_.push_back(scan_[j]);  // still touching
      ++i;
      ++j;
    }
  }
  touching_.swap(next_);
}

void PhysicsScene::deliver() {
  for (size_t i = 0; i < notices_.size(); ++i) {
    const Notice& n = notices_[i];
    if (!isLive(n.lo.get()) || !isLive(n.hi.get())) continue;
    sendTo(n, true);
    // The first callbacks may have destroyed or unregistered either collider, so both are checked
    // again before the other side is told.
    if (!isLive(n.lo.get()) || !isLive(n.hi.get())) continue;
    sendTo(n, false);
  }
}

void PhysicsScene::sendTo(const Notice& n, bool toLo) {
  const Ref<Collider>& self = toLo ? n.lo : n.hi;
  const Ref<Collider>& other = toLo ? n.hi : n.lo;
  GameObject* go = self->gameObject();
  Rigidbody* rb = self->attachedRigidbody();
  GameObject* bodyObject = rb ? rb->gameObject() : nullptr;
  targets_.clear();
  // Callbacks may add or remove components, so the receivers are copied to a list first. They are
  // the components on the collider's own object, followed by those on its body's object if that is
  // a different one.
  for (const auto& c : go->components()) targets_.emplace_back(c.get());
  if (bodyObject && bodyObject != go)
    for (const auto& c : bodyObject->components()) targets_.emplace_back(c.get());

  if (n.kind == Notice::Kind::CollisionEnter) {
    collision_.contacts.clear();
    for (size_t k = 0; k < n.contactCount; ++k) {
      const RawContact& rc = contacts_[n.contactBegin + k];
      ContactPoint cp;
      cp.point = rc.point;
      // Stored normals point towards lo; negating them for hi means that each receiver sees a
      // normal pointing towards itself. For a box (hi) on a floor (lo), the floor gets a downward
      // normal and the box an upward one.
      cp.normal = toLo ? rc.normal : -rc.normal;
      cp.thisCollider = self.get();
      cp.otherCollider = other.get();
      cp.separation = rc.separation;
      collision_.contacts.push_back(cp);
    }
    collision_.relativeVelocity = toLo ? n.relativeVelocity : -n.relativeVelocity;
  }
  for (const Ref<Component>& target : targets_) {
    Component* c = target.get();
    if (!c || c->destroyed()) continue;
    Collider* o = other.get();
    // An earlier receiver may have destroyed the other collider, in which case the remaining ones
    // are not called.
    if (!isLive(o)) break;
    switch (n.kind) {
      case Notice::Kind::TriggerEnter:
        c->OnTriggerEnter(o);
        break;
      case Notice::Kind::TriggerExit:
        c->OnTriggerExit(o);
        break;
      case Notice::Kind::CollisionEnter: {
        // Filled in for each receiver, as a callback before it may have changed the body the
        // collider is attached to. collision_ is one shared object that the next notice
        // overwrites, so receivers must copy what they want to keep.
        collision_.collider = o;
        collision_.rigidbody = o->attachedRigidbody();
        collision_.gameObject = collision_.rigidbody ? collision_.rigidbody->gameObject() : o->gameObject();
        collision_.transform = collision_.gameObject->transform();
        c->OnCollisionEnter(collision_);
        break;
      }
    }
  }
  targets_.clear();
}

}  // namespace engine::detail
