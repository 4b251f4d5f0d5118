#pragma once
// Base of every cross-promotion view (banner, interstitial, bubbles): its ad
// type and camera, the close operation and a touch handling of its own that
// finds the view's buttons through 2D colliders.
//
// Each frame (unless CheckManualInput) the first touch counts: where it
// goes down, the 2D collider at that point names the pressed button; where
// it ends, the button there is tapped if it is the same one. The views'
// button graphics catch no touches of the UI event system, so each tap
// presses a button once.
//
// Screen points become the view's world points through the camera, or, on
// a screen-overlay canvas (whose world is the screen's pixels), by scaling
// the point to the canvas.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEvent.h"
#include "game/ads/crosspromotion/AdType.h"

class ICrossPromotionProxy;

class ACPView : public engine::MonoBehaviour {
 public:
  ACPView() = default;
  ACPView(const ACPView& other)
      : MonoBehaviour(other), m_AdType(other.m_AdType), m_Camera(other.m_Camera) {}

  // Raises adClosed, then destroys the view's whole object. A second call
  // does nothing.
  virtual void DestroySelf();
  // For the back key: whether the view shows something the back key closes,
  // and closing it (the whole view, unless a view says otherwise).
  virtual bool HasShownContent() const { return true; }
  virtual void OnBackKey() { DestroySelf(); }
  // Whether DestroySelf ran (the object goes at the end of the frame).
  bool closed() const { return m_Closed; }

  AdType adType() const { return m_AdType; }
  engine::Camera* camera() const { return m_Camera.get(); }
  bool CheckManualInput() const { return m_CheckManualInput; }

  void InternalOnPointerDown(const engine::Vector2& position);
  void InternalOnPointerUp(const engine::Vector2& position);

  // The view's world point of a screen point, at `depth` in front of the
  // camera (see above).
  engine::Vector3 ScreenToViewPoint(const engine::Vector2& screen, float depth) const;
  // The canvas on the view's object.
  engine::Canvas* viewCanvas() const;

  void Awake() override;
  void Update() override;

  engine::UiEvent<> adClosed;

  // ---- authored ----
  AdType m_AdType = AdType::Banner;
  engine::Ref<engine::Camera> m_Camera;

 protected:
  // The per-frame step; the bubble view replaces the manual touch handling.
  virtual void FrameStep();
  // The manager's proxy, or none before the manager is initialised (the
  // views then keep their authored values).
  static ICrossPromotionProxy* ManagerProxy();
  // The int remote property `name`, or `fallback` without a proxy.
  static int RemoteInt(const char* name, int fallback);
  // "cross_promotion_auto_reset" is 1, read with `current` as the default.
  static bool ReadAutoReset(bool current);

 private:
  engine::Button* ButtonAt(const engine::Vector2& screen) const;

  bool m_CheckManualInput = false;
  engine::Ref<engine::Button> m_ButtonPressed;
  bool m_Closed = false;
};
