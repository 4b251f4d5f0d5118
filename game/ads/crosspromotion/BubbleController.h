#pragma once
// One floating ad bubble: a round button with a promoted app's picture that
// waits at the bubble view's dock, is thrown out when pressed, drifts,
// bounces off other bubbles and walls, follows a dragging finger, pops when
// tapped and fades away when dismissed. Everything runs on unscaled time.
//
// Two velocities: the bubble velocity (what drags, contacts and the pull
// back into view change; damped by m_Drag, unlimited) and the physics
// object's velocity (what moves it), refilled from the bubble velocity each
// frame while the bubble is free, limited per axis to m_VelocityMax.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/crosspromotion/CrossPromotionAd.h"
#include "game/ads/crosspromotion/UnscaledCollision.h"

class UnscaledPhysicsObject;

// How the view draws its bubbles.
enum class BubbleMode : int { small = 0, big = 1, empty = 2 };

class BubbleController : public engine::MonoBehaviour {
 public:
  // The values of the animation parameter "state".
  enum class AnimatorState : int { Idle = 0, Animation = 1, FaceOut = 2 };
  static constexpr const char* kStateParameter = "state";
  static constexpr float kThrowSeconds = 0.3f;
  static constexpr float kZoomSeconds = 0.8f;

  BubbleController() = default;
  // Copies the authored fields only.
  BubbleController(const BubbleController& other);

  void Init(const CrossPromotionAdPtr& ad, BubbleMode mode);

  bool docked() const { return m_Docked; }
  void setDocked(bool docked);
  bool popped() const { return m_Popped; }
  float finalScale() const { return m_FinalScale; }
  void setFinalScale(float scale) { m_FinalScale = scale; }
  const CrossPromotionAdPtr& crossPromotionAd() const { return m_CrossPromotionAd; }
  engine::Vector3 velocity() const { return m_BubbleVelocity; }
  void setVelocity(const engine::Vector3& v) { m_BubbleVelocity = v; }
  UnscaledPhysicsObject* physicsObject();
  engine::Image* adSpriteRenderer() const { return m_AdSpriteRenderer.get(); }
  void setAdSprite(const engine::SpritePtr& sprite);
  engine::Animator* animator() const { return m_Animator.get(); }
  engine::RectTransform* rectTransform();

  void OnPointerDown();
  void OnPointerUp() {}
  void OnDrag(const engine::Vector3& worldPoint);
  void OnClick();
  void FadeDestroy(float fadeTime);
  void DestroySelf();
  void ZoomBubble();
  void InfoButtonOnClick();
  void SetOutsideBubbleActive(bool active);

  void OnUnscaledCollisionEnter(const UnscaledCollision& c);
  void OnUnscaledCollisionStay(const UnscaledCollision& c);
  void OnUnscaledCollisionExit();

  // A routine on the bubble: after `seconds` of unscaled frame time, the
  // action (if any).
  engine::Routine WaitRealSeconds(float seconds, std::function<void()> action);

  // One frame of own motion over `dt` unscaled seconds.
  void Move(float dt);

  void Awake() override;
  void Update() override;

  // ---- authored ----
  float m_Drag = 1.0f;
  engine::Ref<engine::GameObject> m_PolicyContent;
  engine::Vector3 m_OutPolicyDockedPosition, m_OutPolicyUndockedPosition;
  engine::Vector3 m_InPolicyDockedPosition, m_InPolicyUndockedPosition;
  bool m_Paused = false;
  float m_VelocityMax = 1000.0f;
  engine::Ref<engine::Image> m_OutsideBubbleImage;
  engine::Ref<engine::Image> m_PopBubbleImage;
  engine::Ref<engine::Image> m_AdSpriteRenderer;
  engine::Ref<engine::Animator> m_Animator;

 private:
  void SetState(AnimatorState state);
  void SetOutsideBubbleSize(float factor);
  void SetAnimatorSpeed(float speed);
  engine::Routine Zoom(float duration);
  engine::Routine Fade(float fadeTime);
  static bool IsBubble(const UnscaledCollision& c);

  engine::Vector3 m_PolicyDockedPosition, m_PolicyUndockedPosition;
  engine::Ref<UnscaledPhysicsObject> m_unscaledPhysicsObject;
  float m_FinalScale = 1.0f;
  bool m_Popped = false;
  CrossPromotionAdPtr m_CrossPromotionAd;
  engine::Vector3 m_BubbleVelocity;
  engine::Ref<engine::RectTransform> m_RectTransform;
  bool m_Docked = false;
};
