/*
 * Drives one ad bubble from Init through press, drift and contacts to a pop or a fade. While
 * m_Docked is true Update does nothing, so presses and drags write straight to the physics object.
 * Once free, Move refills that object from m_BubbleVelocity, so drags and contacts change the
 * field instead. Init must run before the bubble leaves the dock, because setDocked(false) uses
 * the policy position Init chose.
 */
#include "game/ads/crosspromotion/BubbleController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"
#include "game/ads/crosspromotion/ICrossPromotionProxy.h"
#include "game/ads/crosspromotion/RealSeconds.h"
#include "game/ads/crosspromotion/UnscaledPhysicsObject.h"

using namespace engine;

// A new authored field must be added to this list, or copies get its default. Cached components,
// velocity, ad and the docked and popped flags start fresh in a copy.
BubbleController::BubbleController(const BubbleController& other)
    : MonoBehaviour(other),
      m_Drag(other.m_Drag),
      m_PolicyContent(other.m_PolicyContent),
      m_OutPolicyDockedPosition(other.m_OutPolicyDockedPosition),
      m_OutPolicyUndockedPosition(other.m_OutPolicyUndockedPosition),
      m_InPolicyDockedPosition(other.m_InPolicyDockedPosition),
      m_InPolicyUndockedPosition(other.m_InPolicyUndockedPosition),
      m_Paused(other.m_Paused),
      m_VelocityMax(other.m_VelocityMax),
      m_OutsideBubbleImage(other.m_OutsideBubbleImage),
      m_PopBubbleImage(other.m_PopBubbleImage),
      m_AdSpriteRenderer(other.m_AdSpriteRenderer),
      m_Animator(other.m_Animator) {}

void BubbleController::Awake() {
  Ref<BubbleController> self(this);
  AcceptMessage(UnscaledPhysicsObject::kEnterMessage, [self](const std::any& arg) {
    if (auto* c = std::any_cast<UnscaledCollision>(&arg); c && self) self->OnUnscaledCollisionEnter(*c);
  });
  AcceptMessage(UnscaledPhysicsObject::kStayMessage, [self](const std::any& arg) {
    if (auto* c = std::any_cast<UnscaledCollision>(&arg); c && self) self->OnUnscaledCollisionStay(*c);
  });
  AcceptMessage(UnscaledPhysicsObject::kExitMessage, [self](const std::any&) {
    if (self) self->OnUnscaledCollisionExit();
  });
}

UnscaledPhysicsObject* BubbleController::physicsObject() {
  if (!m_unscaledPhysicsObject) m_unscaledPhysicsObject = GetComponent<UnscaledPhysicsObject>();
  return m_unscaledPhysicsObject.get();
}

RectTransform* BubbleController::rectTransform() {
  if (!m_RectTransform) m_RectTransform = dynamic_cast<RectTransform*>(transform());
  return m_RectTransform.get();
}

void BubbleController::setAdSprite(const SpritePtr& sprite) {
  if (Image* image = m_AdSpriteRenderer.get()) image->setSprite(sprite);
}

void BubbleController::SetState(AnimatorState state) {
  if (Animator* a = m_Animator.get()) a->SetInteger(kStateParameter, static_cast<int>(state));
}

void BubbleController::SetAnimatorSpeed(float speed) {
  if (Animator* a = m_Animator.get(); a && a->speed() != speed) a->setSpeed(speed);
}

void BubbleController::SetOutsideBubbleSize(float factor) {
  // The factor applies to the current sizes, so calls compound: 1.5 twice gives 2.25. Collider and
  // pictures grow together to keep contacts in step with what is drawn.
  if (UnscaledPhysicsObject* body = physicsObject())
    if (CircleCollider2D* circle = body->circleCollider()) circle->setRadius(circle->radius() * factor);
  for (Image* image : {m_PopBubbleImage.get(), m_OutsideBubbleImage.get()})
    if (image)
      if (RectTransform* rt = image->rectTransform()) rt->setSizeDelta(rt->sizeDelta() * factor);
}

void BubbleController::Init(const CrossPromotionAdPtr& ad, BubbleMode mode) {
  m_Popped = false;
  m_FinalScale = 1.0f;
  m_CrossPromotionAd = ad;
  if (ad) setAdSprite(ad->image());
  if (mode == BubbleMode::empty) {
    if (Image* ring = m_OutsideBubbleImage.get()) ring->setEnabled(false);
  } else if (mode == BubbleMode::big) {
    SetOutsideBubbleSize(1.5f);
  }
  int policyInside = 0;
  if (CrossPromotionManager* manager = CrossPromotionManager::Instance())
    if (ICrossPromotionProxy* proxy = manager->proxy())
      policyInside = proxy->GetIntProperty(RemotePropertyKeys::kPolicyPositionInBubble, 0);
  if (policyInside == 1) {
    m_PolicyDockedPosition = m_InPolicyDockedPosition;
    m_PolicyUndockedPosition = m_InPolicyUndockedPosition;
  } else {
    m_PolicyDockedPosition = m_OutPolicyDockedPosition;
    m_PolicyUndockedPosition = m_OutPolicyUndockedPosition;
  }
  if (GameObject* policy = m_PolicyContent.get()) {
    policy->transform()->setLocalPosition(m_PolicyDockedPosition);
    // At a scale of 0.6 the content gets about 1.67, and the product is 1. This is set once, so
    // the content grows along when the bubble zooms. A zero scale would divide by zero and falls
    // back to one.
    const float s = transform()->localScale().x;
    // Keeps its size at the bubble's first scale.
    policy->transform()->setLocalScale(s != 0.0f ? Vector3::one() / s : Vector3::one());
  }
  SetState(AnimatorState::Idle);
}

// Only undocking moves the policy content; docking again leaves it at the undocked place until
// Init runs.
void BubbleController::setDocked(bool docked) {
  m_Docked = docked;
  if (UnscaledPhysicsObject* body = physicsObject()) body->SetCollisionDisabled(docked);
  if (!docked)
    if (GameObject* policy = m_PolicyContent.get()) policy->transform()->setLocalPosition(m_PolicyUndockedPosition);
}

void BubbleController::Update() {
  if (m_Docked || m_Paused) return;
  Move(Time::unscaledDeltaTime());
}

void BubbleController::Move(float dt) {
  // With a drag of 1 and a 0.02 second frame, 1500 drops to 1470. Under the default limit the body
  // gets 1000 while the field keeps 1470.
  m_BubbleVelocity = m_BubbleVelocity - m_BubbleVelocity * m_Drag * dt;
  if (UnscaledPhysicsObject* body = physicsObject())
    body->setVelocity({Mathf::Clamp(m_BubbleVelocity.x, -m_VelocityMax, m_VelocityMax),
                       Mathf::Clamp(m_BubbleVelocity.y, -m_VelocityMax, m_VelocityMax), 0.0f});
}

void BubbleController::OnPointerDown() {
  if (!m_Docked) return;
  const Vector3 p = transform()->localPosition();
  const float s = transform()->lossyScale().x;
  // Points from the bubble towards its parent's origin, faster the farther out it sits: local
  // (100, -50) at world scale 0.5 gives (-180, 90).
  const Vector3 thrown{-3.6f * p.x * s, -3.6f * p.y * s, 0.0f};
  UnscaledPhysicsObject* body = physicsObject();
  if (body) body->setVelocity(thrown);
  m_BubbleVelocity = thrown * 3.0f;
  ZoomBubble();
  SetState(AnimatorState::Animation);
  Ref<BubbleController> self(this);
  // The bubble stays docked during the throw, so Update leaves the body's velocity alone.
  // Afterwards that velocity, including a drag made meanwhile, replaces the tripled one; otherwise
  // the first free frame would jump in speed. The Ref covers a bubble destroyed during the wait.
  StartCoroutine(::WaitRealSeconds(kThrowSeconds, [self] {
    BubbleController* b = self.get();
    if (!b) return;
    b->setDocked(false);
    if (UnscaledPhysicsObject* o = b->physicsObject()) b->m_BubbleVelocity = o->velocity();
  }));
}

void BubbleController::ZoomBubble() { StartCoroutine(Zoom(kZoomSeconds)); }

Routine BubbleController::Zoom(float duration) {
  float elapsed = 0.0f;
  for (;;) {
    const float p = duration > 0.0f ? Mathf::Clamp01(elapsed / duration) : 1.0f;
    const float c = transform()->localScale().x;
    // Starts from the current scale each frame, so the approach is faster than linear. Once p is 1
    // the loop goes on writing m_FinalScale, so a later setFinalScale takes effect at the next
    // step.
    const float next = c + (m_FinalScale - c) * p;
    transform()->setLocalScale({next, next, next});
    elapsed += Time::unscaledDeltaTime();
    co_await NextFrame();
  }
}

void BubbleController::OnDrag(const Vector3& worldPoint) {
  const Vector3 at = transform()->position();
  // The pull grows with the distance to the finger: 50 units away gives a velocity of 100.
  const Vector3 d{2.0f * (worldPoint.x - at.x), 2.0f * (worldPoint.y - at.y), 0.0f};
  if (m_Docked) {
    if (UnscaledPhysicsObject* body = physicsObject()) body->setVelocity(d);
  } else {
    m_BubbleVelocity = d;
  }
}

void BubbleController::OnClick() {
  SetState(AnimatorState::FaceOut);
  // From here FadeDestroy returns at once, and a Fade already running stops changing colours but
  // still destroys the object at its end.
  m_Popped = true;
  if (GameObject* policy = m_PolicyContent.get()) policy->SetActive(false);
}

void BubbleController::FadeDestroy(float fadeTime) {
  if (m_Popped) return;
  StartCoroutine(Fade(fadeTime));
}

Routine BubbleController::Fade(float fadeTime) {
  const std::vector<Image*> found = GetComponentsInChildren<Image>(true);
  std::vector<Ref<Image>> images(found.begin(), found.end());
  float elapsed = 0.0f;
  float p = 0.0f;
  while (p <= 1.0f) {
    if (!m_Popped) {
      for (const Ref<Image>& ref : images)
        if (Image* image = ref.get()) {
          Color c = image->color();
          // Works on the alpha already reduced, so the fade compounds: with p at 0, 0.25, 0.5,
          // 0.75 and 1, a full alpha goes 1, 0.75, 0.375, about 0.09, 0.
          c.a = c.a + (0.0f - c.a) * Mathf::Clamp01(p);
          image->setColor(c);
        }
    }
    if (p >= 1.0f) {
      Destroy(gameObject());
      co_return;
    }
    elapsed += Time::unscaledDeltaTime();
    p = fadeTime > 0.0f ? Mathf::Clamp01(elapsed / fadeTime) : 1.0f;
    co_await NextFrame();
  }
}

void BubbleController::DestroySelf() { Destroy(gameObject()); }

void BubbleController::InfoButtonOnClick() {
  if (CrossPromotionManager* manager = CrossPromotionManager::Instance()) manager->ShowInfoPanel();
}

void BubbleController::SetOutsideBubbleActive(bool active) {
  if (Image* ring = m_OutsideBubbleImage.get()) ring->gameObject()->SetActive(active);
}

bool BubbleController::IsBubble(const UnscaledCollision& c) {
  UnscaledPhysicsObject* other = c.otherObject.get();
  // The object's name decides, case-sensitively: a bubble renamed without "Bubble" would bounce as
  // a wall does. A missing other object also counts as a wall.
  return other && other->gameObject()->name().find("Bubble") != std::string::npos;
}

void BubbleController::OnUnscaledCollisionEnter(const UnscaledCollision& c) {
  if (m_Docked || m_Paused) return;
  if (IsBubble(c)) {
    // The old motion is dropped: a relative speed of 400 sends the bubble along the normal at 200.
    m_BubbleVelocity = c.normal * (c.relativeVelocity.magnitude() * 0.5f);
    return;
  }
  UnscaledPhysicsObject* body = physicsObject();
  // Mirrors 60 percent of the body's velocity at the contact: (100, 50) against normal (-1, 0)
  // becomes (-60, 30).
  const Vector3 w = (body ? body->velocity() : Vector3::zero()) * 0.6f;
  m_BubbleVelocity = w - c.normal * (2.0f * Vector3::Dot(w, c.normal));
}

void BubbleController::OnUnscaledCollisionStay(const UnscaledCollision& c) {
  if (m_Docked || m_Paused) return;
  // The push grows while contact lasts: at world scale 1 after 0.5 seconds, a call adds 0.1 along
  // the normal for a bubble and 1 for anything else.
  const float t = Time::unscaledTime() - c.initialCollitionTime;
  const Vector3 s = transform()->lossyScale();
  const Vector3 k = Vector3(c.normal.x * s.x, c.normal.y * s.y, c.normal.z * s.z) * t;
  if (IsBubble(c)) {
    m_BubbleVelocity = m_BubbleVelocity + k * 0.2f;
    SetAnimatorSpeed(15.0f);
  } else {
    m_BubbleVelocity = m_BubbleVelocity + k * 2.0f;
  }
}

void BubbleController::OnUnscaledCollisionExit() {
  if (m_Docked || m_Paused) return;
  SetAnimatorSpeed(1.0f);
}

Routine BubbleController::WaitRealSeconds(float seconds, std::function<void()> action) {
  // The leading :: picks the free function; without it this method would call itself.
  return ::WaitRealSeconds(seconds, std::move(action));
}
