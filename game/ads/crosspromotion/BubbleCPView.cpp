/*
 * Runs a view where promoted apps appear as bubbles that slide to a dock and can be dragged,
 * opened or dismissed. An ad from the manager becomes a bubble in OnCreateAd and travels in
 * DockBubble; touching it there calls LeftDock, which requests the next one. m_BubblesInstances
 * holds the bubbles created, m_ActiveBubbles those the player has touched, and the second list
 * decides whether the background is shown. Touches run from OnPointerDown through OnDrag to
 * OnPointerUp, linked by m_LastBubble and m_IsDrag.
 */
#include "game/ads/crosspromotion/BubbleCPView.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"
#include "game/ads/crosspromotion/ICrossPromotionProxy.h"
#include "game/ads/crosspromotion/RealSeconds.h"
#include "game/ads/crosspromotion/UnscaledPhysicsController.h"

using namespace engine;

namespace {

bool Holds(const std::vector<Ref<BubbleController>>& list, const BubbleController* bubble) {
  return std::any_of(list.begin(), list.end(), [bubble](const Ref<BubbleController>& r) { return r.get() == bubble; });
}

}  // namespace

// Copies the settings only. Bubble lists, docking and drag flags and the badge subscription belong
// to one running view, so a copy begins without them.
BubbleCPView::BubbleCPView(const BubbleCPView& other)
    : ACPView(other),
      m_BubbleContent(other.m_BubbleContent),
      m_BubbleInitialScale(other.m_BubbleInitialScale),
      m_BubbleFinalScale(other.m_BubbleFinalScale),
      m_bubbleModeDefault(other.m_bubbleModeDefault),
      m_DockPosition(other.m_DockPosition),
      m_DockOffset(other.m_DockOffset),
      m_IntantiateDockOffset(other.m_IntantiateDockOffset),
      m_AutoReset(other.m_AutoReset),
      m_Bubble(other.m_Bubble),
      m_Background(other.m_Background),
      m_BackgroundAlpha(other.m_BackgroundAlpha),
      m_QuantityPopup(other.m_QuantityPopup),
      m_ShowQuantityPopup(other.m_ShowQuantityPopup),
      m_QuantityPopupText(other.m_QuantityPopupText),
      m_MoveThreshold(other.m_MoveThreshold) {}

bool BubbleCPView::GetAutoReset() const { return ReadAutoReset(m_AutoReset); }

void BubbleCPView::Start() {
  m_Canvas = GetComponent<Canvas>();
  m_AutoReset = GetAutoReset();
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  if (m_AutoReset && manager) manager->RestartAdShowed(adType());
  // With auto reset on, the view stays even if nothing is available yet; with it off, a missing
  // manager or an empty supply closes the view before anything is set up.
  if (!m_AutoReset && (!manager || !manager->HasAdAvailable(manager->adType()))) {
    DestroySelf();
    return;
  }
  m_ActiveBubbles.clear();
  m_BubblesInstances.clear();
  m_bubbleModeDefault =
      static_cast<BubbleMode>(RemoteInt(RemotePropertyKeys::kCrossPromoMode, static_cast<int>(m_bubbleModeDefault)));
  // Needs m_Canvas from above, and must precede AdjustDocks and the first ad, since both dock
  // positions are computed from m_CameraBounds.
  CreateCameraBounds();
  StartCoroutine(AskWhenInitialized());
  if (UnscaledPhysicsController* physics = UnscaledPhysicsController::Instance()) physics->Init();
  if (GameObject* badge = m_QuantityPopup.get()) badge->SetActive(false);
  if (m_ShowQuantityPopup) {
    AdjustDocks();
    if (manager) {
      Ref<BubbleCPView> self(this);
      m_BadgeHandler = manager->onGetNextAd.AddListener([self](const CrossPromotionAdPtr&) {
        if (BubbleCPView* v = self.get()) v->UpdateQuantityPopup();
      });
      // Remembered so that OnDestroy removes a handler only if one was added.
      m_BadgeSubscribed = true;
    }
    UpdateQuantityPopup();
  }
}

void BubbleCPView::OnDestroy() {
  if (CrossPromotionManager* manager = CrossPromotionManager::Instance(); manager && m_BadgeSubscribed)
    manager->onGetNextAd.RemoveListener(m_BadgeHandler);
  m_BadgeSubscribed = false;
}

// ---- geometry -------------------------------------------------------------------------

Vector2 BubbleCPView::CanvasSize() const {
  Canvas* canvas = m_Canvas.get();
  if (!canvas) return {};
  // The x scale serves both axes, so the canvas is expected to be scaled evenly.
  return canvas->size() * canvas->transform()->localScale().x;
}

// Sets the area in which bubbles live, centred on the view. An orthographic size is half the
// visible height: size 5 with aspect 0.5 gives a box 10 high and 5 wide. An overlay canvas needs
// no camera, so its world camera is switched off and the canvas size is used.
void BubbleCPView::CreateCameraBounds() {
  Canvas* canvas = m_Canvas.get();
  const Vector3 centre = transform()->position();
  Vector3 size;
  Camera* worldCamera = canvas ? canvas->worldCamera() : nullptr;
  if (canvas && !canvas->isOverlay()) {
    if (worldCamera) worldCamera->gameObject()->SetActive(true);
    if (Camera* cam = camera()) {
      const float h = 2.0f * cam->orthographicSize();
      size = {h * cam->aspect(), h, 0.0f};
    }
  } else {
    if (worldCamera) worldCamera->gameObject()->SetActive(false);
    const Vector2 s = CanvasSize();
    size = {s.x, s.y, 0.0f};
  }
  m_CameraBounds = Bounds(centre, size);
  if (UnscaledPhysicsController* physics = UnscaledPhysicsController::Instance())
    physics->setCameraBounds(m_CameraBounds);
}

Vector3 BubbleCPView::DockPoint(const Bounds& box, DockPosition position, float z) {
  const Vector3 lo = box.min(), mid = box.center, hi = box.max();
  switch (position) {
    case DockPosition::TopLeft: return {lo.x, hi.y, z};
    case DockPosition::TopCenter: return {mid.x, hi.y, z};
    case DockPosition::TopRight: return {hi.x, hi.y, z};
    case DockPosition::MiddleLeft: return {lo.x, mid.y, z};
    case DockPosition::MiddleRight: return {hi.x, mid.y, z};
    case DockPosition::BottomLeft: return {lo.x, lo.y, z};
    case DockPosition::BottomCenter: return {mid.x, lo.y, z};
    case DockPosition::BottomRight: return {hi.x, lo.y, z};
  }
  // Reached only by a value outside the enum, which then docks at the top right.
  return {hi.x, hi.y, z};
}

Vector3 BubbleCPView::GetDockPositionInstantiate() const {
  const Vector2 s = CanvasSize();
  const Vector3 d = DockPoint(m_CameraBounds, m_DockPosition, transform()->position().z);
  // The x offset is subtracted here but added in GetDockPositionFinal. On a canvas 1000 wide, 0.1
  // starts a bubble 100 left of the dock point, while the same value there ends it 100 to the
  // right.
  return d + Vector3(-s.x * m_IntantiateDockOffset.x, s.y * m_IntantiateDockOffset.y, 0.0f);
}

Vector3 BubbleCPView::GetDockPositionFinal() const {
  const Vector2 s = CanvasSize();
  const Vector3 d = DockPoint(m_CameraBounds, m_DockPosition, transform()->position().z);
  return d + Vector3(s.x * m_DockOffset.x, s.y * m_DockOffset.y, 0.0f);
}

void BubbleCPView::AdjustDocks() {
  if (GameObject* badge = m_QuantityPopup.get()) badge->transform()->setPosition(GetDockPositionFinal());
}

// ---- ads and docking -------------------------------------------------------------------

void BubbleCPView::AskForAd() {
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  if (!manager || closed()) return;
  Ref<BubbleCPView> self(this);
  manager->GetNextAd(adType(), [self](const CrossPromotionAdPtr& ad) {
    if (BubbleCPView* v = self.get()) v->OnCreateAd(ad);
  });
}

Routine BubbleCPView::AskWhenInitialized() {
  for (;;) {
    CrossPromotionManager* manager = CrossPromotionManager::Instance();
    if (manager && manager->isInitialized()) break;
    co_await NextFrame();
  }
  AskForAd();
}

void BubbleCPView::OnCreateAd(const CrossPromotionAdPtr& ad) {
  // Only one bubble docks at a time; an ad that arrives during the slide creates none.
  if (!ad || m_IsDocking || closed()) return;
  BubbleController* model = m_Bubble.get();
  GameObject* content = m_BubbleContent.get();
  if (!model || !content) return;
  // The newcomer takes the dock, so a bubble still held by the finger must stop counting as
  // docked.
  if (BubbleController* last = m_LastBubble.get(); last && last->docked()) last->setDocked(false);

  GameObject* source = model->gameObject();
  const bool wasActive = source->activeSelf();
  // The model is switched off while it is copied, so the copy starts inactive and does not flash
  // up before its scale and ad are set. The model's former state is restored right after.
  source->SetActive(false);
  GameObject* copy = Instantiate(source, GetDockPositionInstantiate(), Quaternion::identity(), content->transform());
  source->SetActive(wasActive);
  if (!copy) return;
  copy->setName(source->name());
  copy->SetActive(false);
  copy->transform()->setLocalScale(Vector3::one() * m_BubbleInitialScale);
  BubbleController* bubble = copy->GetComponent<BubbleController>();
  if (!bubble) return;
  ad->setCrossPromotionMode(static_cast<int>(m_bubbleModeDefault));
  bubble->Init(ad, m_bubbleModeDefault);
  bubble->setDocked(true);
  bubble->setFinalScale(m_BubbleFinalScale);
  // The copy is still inactive here; DockBubble switches it on during the slide.
  StartCoroutine(DockBubble(bubble, GetDockPositionInstantiate(), GetDockPositionFinal(), kDockSeconds));
  m_BubblesInstances.emplace_back(bubble);
}

// Slides the bubble on unscaled time, so a paused game does not hold it up. The parameters are
// taken by value because the coroutine outlives the call that started it. If the bubble disappears
// on the way, the loop ends and m_IsDocking is still released; otherwise no later ad could dock.
Routine BubbleCPView::DockBubble(Ref<BubbleController> bubble, Vector3 from, Vector3 to, float time) {
  m_IsDocking = true;
  float elapsed = 0.0f;
  float p = 0.0f;
  while (p < 1.0f && bubble) {
    elapsed += Time::unscaledDeltaTime();
    p = time > 0.0f ? Mathf::Clamp01(elapsed / time) : 1.0f;
    GameObject* go = bubble->gameObject();
    go->transform()->setPosition(from + (to - from) * p);
    // The bubble appears after a tenth of the way: in a slide of one second, after about 0.1
    // seconds.
    if (!go->activeSelf() && p > 0.1f) go->SetActive(true);
    // No wait follows the last step, so the docking flag drops in the same frame in which the
    // bubble arrives.
    if (p < 1.0f) co_await NextFrame();
  }
  m_IsDocking = false;
}

// ---- touches ---------------------------------------------------------------------------

void BubbleCPView::FrameStep() {
  if (closed() || Input::touchCount() == 0) return;
  const Touch touch = Input::GetTouch(0);
  switch (touch.phase) {
    case TouchPhase::Began: OnPointerDown(touch.position); break;
    case TouchPhase::Ended: OnPointerUp(touch.position); break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary: OnDrag(touch.position, touch.deltaPosition); break;
    case TouchPhase::Canceled: break;
  }
}

void BubbleCPView::LeftDock(BubbleController* bubble) {
  // A bubble's ad counts as shown once the player touches it at the dock, not when the bubble is
  // created.
  if (const CrossPromotionAdPtr& ad = bubble->crossPromotionAd()) ad->setIsShowed(true);
  Ref<BubbleCPView> self(this);
  StartCoroutine(WaitRealSeconds(kOpenSeconds, [self] {
    if (BubbleCPView* v = self.get()) v->AskForAd();
  }));
  if (m_ShowQuantityPopup) {
    ++m_NumberBubbleUndocked;
    UpdateQuantityPopup();
  }
}

// The collider under the finger decides the action. Bubbles are known by their component, the
// other targets by object name, so renaming "CloseButton", "InfoButton" or "background" in the
// scene would disable them.
void BubbleCPView::OnPointerDown(const Vector2& screen) {
  const Vector3 at = ScreenToViewPoint(screen, 0.0f);
  Collider2D* collider = Physics2D::OverlapPoint({at.x, at.y});
  if (collider) {
    GameObject* go = collider->gameObject();
    if (BubbleController* bubble = go->GetComponent<BubbleController>()) {
      m_LastBubble = bubble;
      bubble->OnPointerDown();
      if (bubble->docked()) LeftDock(bubble);
      // A bubble can be pressed many times but is listed once.
      if (!Holds(m_ActiveBubbles, bubble)) m_ActiveBubbles.emplace_back(bubble);
      UpdateBackground();
    } else if (go->name() == "CloseButton") {
      if (BubbleController* owner = go->GetComponentInParent<BubbleController>()) {
        // Removed from the list before UpdateBackground, which fades the background out when the
        // last active bubble is gone.
        Forget(m_ActiveBubbles, owner);
        owner->FadeDestroy(kFadeSeconds);
        UpdateBackground();
        if (owner->docked()) LeftDock(owner);
      }
    } else if (go->name() == "InfoButton") {
      if (CrossPromotionManager* manager = CrossPromotionManager::Instance()) manager->ShowInfoPanel();
    } else if (go->name() == "background") {
      OnBackgroundTouch();
      m_LastBubble = nullptr;
    }
  }
  // Each new touch starts as a possible tap until OnDrag sees enough movement.
  m_IsDrag = false;
}

void BubbleCPView::OnDrag(const Vector2& screen, const Vector2& movement) {
  BubbleController* bubble = m_LastBubble.get();
  // The threshold applies to the movement of a single frame, not to the total. With a threshold of
  // 5, a step of 3 is ignored and one of 6 starts the drag, so a slightly shaky finger still
  // counts as a tap.
  if (!bubble || movement.magnitude() < m_MoveThreshold) return;
  m_IsDrag = true;
  bubble->OnDrag(ScreenToViewPoint(screen, 1.0f));
}

void BubbleCPView::OnPointerUp(const Vector2&) {
  if (BubbleController* bubble = m_LastBubble.get()) {
    // Once a drag has begun, lifting the finger does not open the ad, even if it came to rest
    // first.
    if (!m_IsDrag) OpenBubble(bubble);
    m_LastBubble = nullptr;
  }
  m_IsDrag = false;
}

void BubbleCPView::OpenBubble(BubbleController* bubble) {
  // A bubble tapped within its throw just flies out; a popped one is opening
  // already, and a second tap would open the page and report it again.
  if (bubble->docked() || bubble->popped()) return;
  bubble->OnClick();
  Ref<BubbleCPView> self(this);
  Ref<BubbleController> tapped(bubble);
  // The view or the bubble can vanish during the wait, so both are held as Refs and checked again
  // afterwards.
  StartCoroutine(WaitRealSeconds(kOpenSeconds, [self, tapped] {
    BubbleCPView* v = self.get();
    BubbleController* b = tapped.get();
    if (!v || !b) return;
    // The ad is read from the bubble, so this comes before the bubble is destroyed.
    if (CrossPromotionManager* manager = CrossPromotionManager::Instance()) manager->AdOnClick(b->crossPromotionAd());
    Forget(v->m_ActiveBubbles, b);
    Forget(v->m_BubblesInstances, b);
    b->DestroySelf();
    if (v->m_ActiveBubbles.empty()) v->DisableBackgroundCollider();
  }));
}

void BubbleCPView::Forget(std::vector<Ref<BubbleController>>& list, const BubbleController* bubble) {
  // Removes every entry for this bubble; a bubble that is not in the list changes nothing.
  std::erase_if(list, [bubble](const Ref<BubbleController>& r) { return r.get() == bubble; });
}

// ---- background and badge --------------------------------------------------------------

void BubbleCPView::OnBackgroundTouch() {
  // Forget edits m_BubblesInstances, not the list being walked; m_ActiveBubbles is emptied only
  // after the loop.
  for (const Ref<BubbleController>& ref : m_ActiveBubbles)
    if (BubbleController* bubble = ref.get()) {
      bubble->FadeDestroy(kFadeSeconds);
      Forget(m_BubblesInstances, bubble);
    }
  m_ActiveBubbles.clear();
  UpdateBackground();
}

void BubbleCPView::OnBackgroundRelease() { DisableBackgroundCollider(); }

void BubbleCPView::DisableBackgroundCollider() {
  Ref<BackgroundController> background = m_Background;
  // The background is passed as a parameter instead of being captured: the lambda object is gone
  // after this statement, while the coroutine resumes later and keeps its own copy of its
  // parameters.
  StartCoroutine([](Ref<BackgroundController> bg) -> Routine {
    co_await WaitForEndOfFrame();
    if (BackgroundController* b = bg.get()) b->FadeOut(kFadeSeconds);
  }(background));
}

// Acts only when the list and isActive disagree, so repeated calls do not restart a fade.
void BubbleCPView::UpdateBackground() {
  BackgroundController* background = m_Background.get();
  if (!background) return;
  if (!m_ActiveBubbles.empty() && !background->isActive) {
    background->FadeIn(kFadeSeconds, m_BackgroundAlpha);
  } else if (m_ActiveBubbles.empty() && background->isActive) {
    background->FadeOut(kFadeSeconds);
    Ref<BubbleCPView> self(this);
    StartCoroutine(WaitRealSeconds(kCloseAfterSeconds, [self] {
      // Checked after the delay, not before it: a bubble created in the meantime, or one still at
      // the dock, keeps the view open.
      if (BubbleCPView* v = self.get(); v && v->m_BubblesInstances.empty()) v->DestroySelf();
    }));
  }
}

void BubbleCPView::UpdateQuantityPopup() {
  Text* text = m_QuantityPopupText.get();
  if (!text) return;
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  const int available = manager ? static_cast<int>(manager->GetAdsListAvailable(adType()).size()) : 0;
  // With 5 ads available and 2 bubbles taken from the dock, the badge reads 3; at zero or below it
  // is hidden.
  const int n = available - m_NumberBubbleUndocked;
  text->setText(std::to_string(n));
  if (GameObject* badge = m_QuantityPopup.get()) badge->SetActive(n > 0);
}
