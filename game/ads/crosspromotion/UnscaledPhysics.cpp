// The unscaled 2D physics of the cross-promotion bubbles: contacts, bodies
// and their controller.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "game/ads/crosspromotion/BubbleController.h"
#include "game/ads/crosspromotion/UnscaledPhysicsController.h"
#include "game/ads/crosspromotion/UnscaledPhysicsObject.h"

using namespace engine;

namespace {

// No object hashes to 0.
int32_t IdentityHash(const UnscaledPhysicsObject* o) {
  return o ? static_cast<int32_t>(static_cast<uint32_t>(o->GetInstanceID())) : 0;
}

// Box tests of the 2D physics look at x and y only.
bool OverlapXY(const Bounds& a, const Bounds& b) {
  // Edges are inclusive: boxes spanning 0 to 1 and 1 to 2 in x overlap there.
  return a.min().x <= b.max().x && a.max().x >= b.min().x && a.min().y <= b.max().y && a.max().y >= b.min().y;
}
bool ContainsXY(const Bounds& b, const Vector3& p) {
  return p.x >= b.min().x && p.x <= b.max().x && p.y >= b.min().y && p.y <= b.max().y;
}

}  // namespace

// ---- UnscaledCollision ----------------------------------------------------------

float UnscaledCollision::collisionTime() const { return Time::unscaledTime() - initialCollitionTime; }

// Point, normal and time are left out, so a contact found again in a later step matches its
// earlier record. Step relies on this to tell lasting contacts from new ones.
bool UnscaledCollision::Equals(const UnscaledCollision* other) const {
  return other && other->otherObject.get() == otherObject.get() && other->thisObject.get() == thisObject.get();
}

int32_t UnscaledCollision::GetHashCode() const {
  // Unsigned arithmetic makes the overflow wrap. The two factors differ so that order matters: ids
  // 2 and 3 give 62 + 111 = 173, swapped they give 93 + 74 = 167.
  const uint32_t h = static_cast<uint32_t>(IdentityHash(thisObject.get())) * 31u +
                     static_cast<uint32_t>(IdentityHash(otherObject.get())) * 37u;
  return static_cast<int32_t>(h);
}

// ---- UnscaledPhysicsObject --------------------------------------------------------

Collider2D* UnscaledPhysicsObject::collider() {
  if (!m_Collider) m_Collider = GetComponent<Collider2D>();
  return m_Collider.get();
}

CircleCollider2D* UnscaledPhysicsObject::circleCollider() { return dynamic_cast<CircleCollider2D*>(collider()); }

void UnscaledPhysicsObject::Awake() { m_Velocity = Vector3::zero(); }

// Clears the velocity again, so one set between Awake and Start is lost. Without a controller the
// body still moves but joins no contact tests until it is added later.
void UnscaledPhysicsObject::Start() {
  m_Velocity = Vector3::zero();
  if (UnscaledPhysicsController* controller = UnscaledPhysicsController::Instance())
    controller->AddPhysicsObject(this);
}

void UnscaledPhysicsObject::OnDestroy() {
  if (UnscaledPhysicsController* controller = UnscaledPhysicsController::Instance())
    controller->RemovePhysicsObject(this);
}

void UnscaledPhysicsObject::SetCollisionDisabled(bool disabled) {
  UnscaledPhysicsController* controller = UnscaledPhysicsController::Instance();
  if (!controller) {
    Debug::LogError("UnscaledPhysicsObject: no UnscaledPhysicsController in the scene");
    return;
  }
  // A destroyed object is removed even when the caller asks to enable it, so it cannot get back on
  // the list.
  if (disabled || destroyed()) {
    controller->RemovePhysicsObject(this);
  } else {
    controller->AddPhysicsObject(this);
  }
}

// Damping comes before the move: at velocity 10 and dt 0.1 the velocity drops to 9 and the body
// moves 0.9.
void UnscaledPhysicsObject::Integrate(float dt) {
  // Loses the fraction dt of itself; a frame of a second or more stops it.
  m_Velocity = m_Velocity * std::max(0.0f, 1.0f - dt);
  transform()->setPosition(transform()->position() + m_Velocity * dt);
}

void UnscaledPhysicsObject::Update() { Integrate(Time::unscaledDeltaTime()); }

void UnscaledPhysicsObject::Send(std::string_view message, const UnscaledCollision& c) {
  // The record is copied into a std::any, so a receiver has to cast it to exactly
  // UnscaledCollision.
  gameObject()->SendMessage(message, std::any(c));
}

std::vector<UnscaledCollision> UnscaledPhysicsObject::CheckCollision(const std::vector<UnscaledPhysicsObject*>& all) {
  return CheckCollision2D(all);
}

// Filters by bounding boxes first, then casts rays to find the point and normal. Detection is
// one-sided: this call yields only records with this object as thisObject, and the other body
// reports its own view when its turn comes.
std::vector<UnscaledCollision> UnscaledPhysicsObject::CheckCollision2D(const std::vector<UnscaledPhysicsObject*>& all) {
  std::vector<UnscaledCollision> found;
  CircleCollider2D* own = circleCollider();
  if (!own) return found;
  const Vector2 offset = own->offset();
  const Vector3 c = transform()->TransformPoint({offset.x, offset.y, 0.0f});
  // Only the x scale counts: a radius of 0.5 at scale 2 gives r = 1 and rays 2 long.
  const float r = own->radius() * transform()->lossyScale().x;
  const Vector3 here = transform()->position();
  const Bounds ownBox = own->bounds();

  for (UnscaledPhysicsObject* o : all) {
    if (!o || o->destroyed()) continue;
    Collider2D* cO = o->collider();
    if (!cO || cO == own) continue;
    const Bounds box = cO->bounds();
    // The position is tested as well because a collider with an offset may not cover its own
    // object's position.
    if (!OverlapXY(ownBox, box) && !ContainsXY(box, here)) continue;
    UnscaledPhysicsObject* other = cO->GetComponent<UnscaledPhysicsObject>();
    if (!other) continue;

    // Limits the cast to the other collider's layer; the & 31 keeps the shift within the 32 bits.
    const uint32_t mask = 1u << (cO->layer() & 31);
    Transform* otherTransform = cO->transform();
    bool hit = false;
    // These defaults stay in the record when a contact is accepted without a ray hit.
    Vector3 point = here;
    Vector3 normal = otherTransform->forward();
    // Hits on other colliders sharing the layer are passed over. Point and normal change only when
    // the wanted collider is struck.
    auto castAt = [&](const Vector3& origin, const Vector3& dir) {
      for (const RaycastHit2D& h : Physics2D::RaycastAll({origin.x, origin.y}, {dir.x, dir.y}, 2.0f * r, mask)) {
        if (h.collider != cO) continue;
        point = {h.point.x, h.point.y, 0.0f};
        normal = {h.normal.x, h.normal.y, 0.0f};
        return true;
      }
      return false;
    };

    if (dynamic_cast<CircleCollider2D*>(cO)) {
      const Vector3 d = otherTransform->position() - here;
      const float length = d.magnitude();
      const Vector3 dir = length > 0.00001f ? d / length : Vector3::zero();
      if (dir.sqrMagnitude() < 1e-10f) {
        hit = true;  // centres together: no ray to cast
      } else {
        // The ray crosses this circle from its back edge to its front edge, toward the other
        // object. With c at 0, r = 1 and a circle of radius 1 centred at 1.5, it runs from -1 to 1
        // and strikes at 0.5.
        hit = castAt(c - dir * r, dir);
      }
    } else if (dynamic_cast<BoxCollider2D*>(cO)) {
      const Vector3 origin = c - Vector3(1.0f, 0.0f, 0.0f) * r;
      const Vector3 directions[] = {{1.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
      // The first direction that strikes supplies the point and normal, so the order right, down,
      // left, up matters. For a box the rays only refine the record and do not decide the contact.
      for (const Vector3& dir : directions)
        if ((hit = castAt(origin, dir))) break;
      hit = true;  // all four missing still counts, at this object's place
    } else {
      // For other collider shapes, passing the box test is enough.
      hit = true;
    }
    if (!hit) continue;
    UnscaledCollision record;
    record.point = point;
    record.normal = normal;
    record.otherObject = other;
    record.thisObject = this;
    record.relativeVelocity = other->velocity() - m_Velocity;
    record.initialCollitionTime = Time::unscaledTime();
    found.push_back(record);
  }
  return found;
}

// ---- UnscaledPhysicsController ------------------------------------------------------

Ref<UnscaledPhysicsController> UnscaledPhysicsController::_Instance;

// The search is repeated on every call while the scene has no controller.
UnscaledPhysicsController* UnscaledPhysicsController::Instance() {
  if (!_Instance) _Instance = FindObjectOfType<UnscaledPhysicsController>();
  return _Instance.get();
}

void UnscaledPhysicsController::OnDestroy() {
  // Only the cached controller clears the cache, so destroying another one leaves it in place.
  if (_Instance.get() == this) _Instance = nullptr;
}

std::vector<UnscaledPhysicsObject*> UnscaledPhysicsController::physicsObjects() const {
  std::vector<UnscaledPhysicsObject*> out;
  for (const auto& ref : m_PhysicsObjects)
    if (UnscaledPhysicsObject* o = ref.get(); o && !o->destroyed()) out.push_back(o);
  return out;
}

// Advance does nothing until this has run. Registered bodies are kept, and pairs still touching
// are reported as entering again.
void UnscaledPhysicsController::Init() {
  m_ElapsedTime = 0.0f;
  m_Collisions.clear();
  m_Initialized = true;
}

void UnscaledPhysicsController::AddPhysicsObject(UnscaledPhysicsObject* object) {
  if (!object) return;
  // A body listed twice would detect each of its contacts twice; Start and SetCollisionDisabled
  // can both add the same one.
  for (const auto& ref : m_PhysicsObjects)
    if (ref.get() == object) return;
  m_PhysicsObjects.emplace_back(object);
}

// Also sweeps out references that have gone empty. Open contacts are left in m_Collisions, so a
// removed body that is still alive gets its exit message at the next step.
void UnscaledPhysicsController::RemovePhysicsObject(UnscaledPhysicsObject* object) {
  std::erase_if(m_PhysicsObjects, [object](const Ref<UnscaledPhysicsObject>& ref) {
    return !ref || ref.get() == object;
  });
}

bool UnscaledPhysicsController::BoundsHold(const Vector3& point) const { return ContainsXY(_cameraBounds, point); }

void UnscaledPhysicsController::Update() { Advance(Time::unscaledDeltaTime()); }

void UnscaledPhysicsController::Advance(float dt) {
  if (!m_Initialized) return;
  m_ElapsedTime += dt;
  if (m_ElapsedTime < m_TimeStep) return;
  // Resets to zero and carries nothing over: with a step of 0.02 and frames of 0.016, a step runs
  // every second frame.
  m_ElapsedTime = 0.0f;
  Step();
}

void UnscaledPhysicsController::Step() {
  const std::vector<UnscaledPhysicsObject*> all = physicsObjects();
  std::vector<UnscaledCollision> current;
  // At scale 1, a bubble outside the bounds at local position (5, 0, 0) gains (-1, 0, 0) of
  // velocity per step, and this adds up for as long as it stays outside.
  const float pull = -0.2f * transform()->lossyScale().x;
  for (UnscaledPhysicsObject* o : all) {
    const bool inside = BoundsHold(o->transform()->position());
    std::vector<UnscaledCollision> found = o->CheckCollision2D(all);
    current.insert(current.end(), found.begin(), found.end());
    if (!inside)
      if (BubbleController* bubble = o->GetComponent<BubbleController>())
        bubble->setVelocity(bubble->velocity() + o->transform()->localPosition() * pull);
  }

  auto contains = [](const std::vector<UnscaledCollision>& list, const UnscaledCollision& c) {
    return std::any_of(list.begin(), list.end(), [&](const UnscaledCollision& x) { return x.Equals(&c); });
  };
  std::vector<UnscaledCollision> entered, exited, stayed;
  for (const UnscaledCollision& c : current)
    if (!contains(m_Collisions, c)) entered.push_back(c);
  // Lasting contacts keep the old record, not the one just found. That preserves
  // initialCollitionTime, so collisionTime keeps growing; point, normal and relative velocity also
  // remain those of the first touch.
  for (const UnscaledCollision& c : m_Collisions) (contains(current, c) ? stayed : exited).push_back(c);

  auto send = [](const UnscaledCollision& c, void (UnscaledPhysicsObject::*message)(const UnscaledCollision&)) {
    if (UnscaledPhysicsObject* receiver = c.thisObject.get(); receiver && !receiver->destroyed()) (receiver->*message)(c);
  };
  // Sorting is finished before any message goes out, and the loops run over local lists. A handler
  // may therefore add or remove bodies, which takes effect at the next step.
  for (const UnscaledCollision& c : entered) send(c, &UnscaledPhysicsObject::SendUnscaledCollisionEnter);
  for (const UnscaledCollision& c : exited) send(c, &UnscaledPhysicsObject::SendUnscaledCollisionExit);
  for (const UnscaledCollision& c : stayed) send(c, &UnscaledPhysicsObject::SendUnscaledCollisionStay);

  // Becomes the baseline for the next step, without the ended contacts. The move empties stayed,
  // so it has to follow the stay messages.
  m_Collisions = std::move(stayed);
  m_Collisions.insert(m_Collisions.end(), entered.begin(), entered.end());
}
