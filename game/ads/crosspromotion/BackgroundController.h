#pragma once
// The dimmed background behind the bubbles the player took out: it fades
// in (and then catches touches) or out (and lets them through), on unscaled
// time. A new fade stops the running one and starts from the alpha reached.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Image.h"

class BackgroundController : public engine::MonoBehaviour {
 public:
  BackgroundController() = default;
  BackgroundController(const BackgroundController& other)
      : MonoBehaviour(other), m_collider(other.m_collider), m_collider2D(other.m_collider2D), m_Image(other.m_Image) {}

  engine::Image* image() const { return m_Image.get(); }
  void SetMaskActive(bool active);
  void FadeIn(float fadeTime, float alpha);
  void FadeOut(float fadeTime);

  void Start() override;

  // True from FadeIn until FadeOut.
  bool isActive = false;

  // ---- authored ----
  engine::Ref<engine::Collider> m_collider;
  engine::Ref<engine::Collider2D> m_collider2D;
  engine::Ref<engine::Image> m_Image;

 private:
  engine::Routine Fade(float fadeTime, float target, bool switchOn);
};
