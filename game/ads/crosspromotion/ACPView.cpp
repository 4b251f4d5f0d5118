/*
 * Gives the cross-promotion views one way to close and their own tap detection. Each frame the
 * first touch is turned into a point in the view's world, a 2D collider lookup finds the button
 * there, and m_ButtonPressed carries it from touch down to touch up. The static helpers read
 * remote settings through the manager's proxy and fall back to the caller's value.
 */
#include "game/ads/crosspromotion/ACPView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Screen.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"
#include "game/ads/crosspromotion/ICrossPromotionProxy.h"

using namespace engine;

void ACPView::Awake() {
  // The UI event system always exists here, and the views' buttons are
  // left to this handling, so it runs in every view.
  m_CheckManualInput = false;
}

void ACPView::DestroySelf() {
  // The flag is set before adClosed is raised, so a listener that calls DestroySelf again returns
  // at once.
  if (m_Closed) return;
  m_Closed = true;
  adClosed.Invoke();
  Destroy(gameObject());
}

Canvas* ACPView::viewCanvas() const { return GetComponent<Canvas>(); }

Vector3 ACPView::ScreenToViewPoint(const Vector2& screen, float depth) const {
  Canvas* canvas = viewCanvas();
  if (canvas && canvas->isOverlay()) {
    const float s = canvas->transform()->localScale().x;
    // With a canvas 800 wide at scale 0.5 the span is 400, so x = 540 on a 1080 wide screen gives
    // 200. The depth plays no part on this path.
    const Vector2 size = canvas->size() * s;
    return {screen.x / static_cast<float>(Screen::width()) * size.x,
            screen.y / static_cast<float>(Screen::height()) * size.y, 0.0f};
  }
  if (Camera* cam = m_Camera.get()) return cam->ScreenToWorldPoint({screen.x, screen.y, depth});
  return {screen.x, screen.y, 0.0f};
}

Button* ACPView::ButtonAt(const Vector2& screen) const {
  const Vector3 world = ScreenToViewPoint(screen, 0.0f);
  Collider2D* collider = Physics2D::OverlapPoint({world.x, world.y});
  return collider ? collider->GetComponent<Button>() : nullptr;
}

void ACPView::InternalOnPointerDown(const Vector2& position) {
  if (Button* button = ButtonAt(position)) m_ButtonPressed = button;
}

void ACPView::InternalOnPointerUp(const Vector2& position) {
  Button* released = ButtonAt(position);
  Button* pressed = m_ButtonPressed.get();
  // Cleared before the click is invoked, so the handler runs with no press left over.
  m_ButtonPressed = nullptr;
  if (pressed && released == pressed) pressed->onClick.Invoke();
}

void ACPView::Update() { FrameStep(); }

void ACPView::FrameStep() {
  if (m_CheckManualInput || m_Closed || Input::touchCount() == 0) return;
  const Touch touch = Input::GetTouch(0);
  if (touch.phase == TouchPhase::Began) {
    InternalOnPointerDown(touch.position);
  } else if (touch.phase == TouchPhase::Ended) {
    InternalOnPointerUp(touch.position);
  }
}

ICrossPromotionProxy* ACPView::ManagerProxy() {
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  return manager ? manager->proxy() : nullptr;
}

int ACPView::RemoteInt(const char* name, int fallback) {
  ICrossPromotionProxy* proxy = ManagerProxy();
  return proxy ? proxy->GetIntProperty(name, fallback) : fallback;
}

bool ACPView::ReadAutoReset(bool current) {
  // Without a proxy the 1 or 0 made from `current` comes straight back; a remote value other than
  // 1 means false.
  return RemoteInt(RemotePropertyKeys::kCrossPromotionAutoReset, current ? 1 : 0) == 1;
}
