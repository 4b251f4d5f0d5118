// The ad bubbles and the bubble view, driven by touches.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "game/ads/crosspromotion/BubbleCPView.h"
#include "game/ads/crosspromotion/BubbleController.h"
#include "game/ads/crosspromotion/UnscaledPhysicsObject.h"
#include "tests/game/ads/CrossPromotionFixture.h"

using namespace engine;

namespace cptest {
namespace {

// Drives bubbles through injected touches and a fixed number of frames, so the frame counts below
// are part of each scenario: too few and a slide or throw is still under way.
class BubbleTest : public CrossPromotionFixture {
 protected:
  BubbleCPView* OpenView(int ads) {
    manager = MakeManager();
    std::vector<CrossPromotionAdPtr> list;
    for (int i = 0; i < ads; ++i) list.push_back(ReadyAd(AdType::Bubble, "p" + std::to_string(i)));
    manager->Initialize(list, &proxy);
    // The result is null if the manager shows no bubble view, so tests that need one can assert on
    // it. Ads are named p0, p1 and so on, in list order.
    auto* view = dynamic_cast<BubbleCPView*>(manager->InstantiateAd());
    Frames(2);
    return view;
  }
  // The bubble at the dock, once it has slid in.
  BubbleController* Docked(BubbleCPView* view) {
    // Runs 70 frames on every call, then returns the first docked bubble, or null when none is.
    // Entries can be empty, so each is tested before use.
    Frames(70);
    for (const auto& ref : view->bubblesInstances())
      if (ref && ref->docked()) return ref.get();
    return nullptr;
  }
  static Vector2 At(BubbleController* b) {
    Vector3 p = b->transform()->position();
    return {p.x, p.y};
  }
  // `framesHeld` separates a quick tap from a held press. The frame after the release lets the
  // game handle it before the test looks.
  void Tap(Vector2 at, int framesHeld = 1) {
    InputInjector::TouchBegin(1, at);
    Frames(framesHeld);
    InputInjector::TouchEnd(1, at);
    Frames(1);
  }
  CrossPromotionManager* manager = nullptr;
};

TEST_F(BubbleTest, AQuickTapThrowsTheDockedBubbleAndASecondTapOpensIt) {
  BubbleCPView* view = OpenView(2);
  ASSERT_NE(view, nullptr);
  BubbleController* bubble = Docked(view);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(view->numberBubbleUndocked(), 0);
  Tap(At(bubble));
  // One tap changes the state in two stages: the ad is marked as shown and counted as undocked at
  // once, while docked() stays true until the throw ends, within the next 30 frames.
  EXPECT_TRUE(bubble->docked()) << "still in its throw";
  EXPECT_FALSE(bubble->popped());
  EXPECT_TRUE(bubble->crossPromotionAd()->isShowed());
  EXPECT_EQ(view->numberBubbleUndocked(), 1);
  EXPECT_EQ(view->activeBubbles().size(), 1u);
  Frames(30);
  ASSERT_FALSE(bubble->docked());
  Tap(At(bubble));
  EXPECT_TRUE(bubble->popped());
  // The third tap must add nothing: the trace below still holds a single click.
  Tap(At(bubble));  // a popped bubble is opening already
  Frames(70);
  EXPECT_EQ(TraceCount("click dest=p0 type=bus"), 1);
  EXPECT_TRUE(view->activeBubbles().empty());
}

TEST_F(BubbleTest, AHeldPressOnTheDockedBubbleOpensItOnRelease) {
  BubbleCPView* view = OpenView(1);
  BubbleController* bubble = Docked(view);
  ASSERT_NE(bubble, nullptr);
  const Vector2 at = At(bubble);
  InputInjector::TouchBegin(1, at);
  // Same spot throughout, so this is a hold and not a drag. One press is enough to open the
  // bubble, where a quick tap needs a second one.
  Frames(30);  // held still past the throw
  InputInjector::TouchEnd(1, at);
  Frames(1);
  EXPECT_TRUE(bubble->popped());
}

TEST_F(BubbleTest, TheCloseButtonOfADockedBubbleTakesItFromTheDockButKeepsTheView) {
  BubbleCPView* view = OpenView(2);
  BubbleController* bubble = Docked(view);
  ASSERT_NE(bubble, nullptr);
  GameObject* close = nullptr;
  for (int i = 0; i < bubble->transform()->childCount(); ++i)
    if (bubble->transform()->GetChild(i)->gameObject()->name() == "CloseButton")
      close = bubble->transform()->GetChild(i)->gameObject();
  ASSERT_NE(close, nullptr);
  Vector3 p = close->transform()->position();
  Tap({p.x, p.y});
  EXPECT_TRUE(bubble->crossPromotionAd()->isShowed());
  EXPECT_EQ(view->numberBubbleUndocked(), 1);
  // The closed bubble remains in the list, so the count goes from 1 to 2 when the next ad docks,
  // rather than staying at 1.
  EXPECT_EQ(view->bubblesInstances().size(), 1u) << "a closed bubble stays counted";
  Frames(200);
  EXPECT_EQ(view->bubblesInstances().size(), 2u) << "the next ad docked";
  // Closing a bubble neither closes the view nor counts as a click on its ad.
  EXPECT_EQ(TraceCount("view closed"), 0);
  EXPECT_EQ(TraceCount("click"), 0);
}

TEST_F(BubbleTest, ABackgroundTouchDismissesTouchedBubblesAndTheViewCloses) {
  BubbleCPView* view = OpenView(1);
  BubbleController* bubble = Docked(view);
  ASSERT_NE(bubble, nullptr);
  Tap(At(bubble));
  Frames(30);
  EXPECT_TRUE(manager->ExistAdsShown());
  Tap({200, 600});  // the dimmed background
  // The bubbles are dismissed straight away, but the view takes further frames to close. After the
  // 120 frames the manager has let go of it, and `view` is not used again.
  EXPECT_TRUE(view->activeBubbles().empty());
  EXPECT_FALSE(manager->ExistAdsShown());
  Frames(120);
  EXPECT_EQ(TraceCount("view closed type=Bubble"), 1);
  EXPECT_EQ(manager->currentView(), nullptr);
}

TEST_F(BubbleTest, TheBadgeCountsAppsStillWaiting) {
  BubbleCPView* view = OpenView(2);
  BubbleController* first = Docked(view);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(view->m_QuantityPopupText.get(), nullptr);
  EXPECT_EQ(view->m_QuantityPopupText->text(), "2");
  Tap(At(first));
  // The badge drops as soon as the bubble is thrown, without waiting for it to leave the dock. At
  // 0 the whole popup is hidden, not just its text.
  EXPECT_EQ(view->m_QuantityPopupText->text(), "1");
  EXPECT_TRUE(view->m_QuantityPopup->activeSelf());
  Frames(200);  // the next ad docks
  BubbleController* second = nullptr;
  // By now the first bubble has left the dock, so the docked one found here has to be a different
  // one.
  for (const auto& ref : view->bubblesInstances())
    if (ref && ref->docked()) second = ref.get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  Tap(At(second));
  EXPECT_EQ(view->m_QuantityPopupText->text(), "0");
  EXPECT_FALSE(view->m_QuantityPopup->activeSelf());
}

TEST_F(BubbleTest, VelocityLimitsAndTheThrowFromTheOrigin) {
  GameObject* parent = GameObject::Create("Content");
  GameObject* go = GameObject::Create("Bubble", parent->transform());
  go->AddComponent<UnscaledPhysicsObject>();
  auto* b = go->AddComponent<BubbleController>();
  b->m_VelocityMax = 10.0f;
  // Without drag, any change to the speed can only come from the limit.
  b->m_Drag = 0.0f;
  Frames(1);
  b->setVelocity({25, -3, 0});
  b->Move(0.1f);
  // The limit works per axis: x is cut from 25 to 10 and y stays -3. Scaling the whole vector to
  // length 10 would have given about (9.93, -1.19). The bubble's own velocity keeps the unlimited
  // value.
  EXPECT_EQ(b->physicsObject()->velocity(), Vector3(10, -3, 0));
  EXPECT_EQ(b->velocity(), Vector3(25, -3, 0));

  b->setDocked(true);
  b->OnPointerDown();
  EXPECT_EQ(b->physicsObject()->velocity(), Vector3::zero()) << "at the origin: thrown with no speed";
  // The throw ends after its time even when the bubble has no speed, so it still leaves the dock.
  Frames(25);
  EXPECT_FALSE(b->docked());
}

TEST_F(BubbleTest, ContactsPushAlongTheNormalOrMirrorOffWalls) {
  GameObject* go = GameObject::Create("Bubble");
  auto* body = go->AddComponent<UnscaledPhysicsObject>();
  auto* b = go->AddComponent<BubbleController>();
  // Neither of the other objects has a BubbleController; in this setup they differ only in their
  // names.
  GameObject* otherBubble = GameObject::Create("Bubble(2)");
  auto* otherBody = otherBubble->AddComponent<UnscaledPhysicsObject>();
  GameObject* wall = GameObject::Create("WallLeft");
  auto* wallBody = wall->AddComponent<UnscaledPhysicsObject>();
  Frames(1);

  UnscaledCollision c;
  c.thisObject = body;
  c.otherObject = otherBody;
  c.normal = {-1, 0, 0};
  c.relativeVelocity = {-8, 0, 0};
  b->OnUnscaledCollisionEnter(c);
  // Half of the relative speed of 8, along the normal (-1, 0, 0), gives -4.
  EXPECT_EQ(b->velocity(), Vector3(-4, 0, 0));

  body->setVelocity({10, 5, 0});
  c.otherObject = wallBody;
  c.normal = {-1, 0, 0};
  b->OnUnscaledCollisionEnter(c);
  // Mirroring (10, 5) at a wall with normal (-1, 0, 0) gives (-10, 5), and 0.6 of that is (-6, 3).
  // The relative velocity left over from the first contact plays no part.
  EXPECT_EQ(b->velocity(), Vector3(-6, 3, 0));

  b->setDocked(true);
  // Cleared first, so that any push from the repeated wall contact would show up as a non-zero
  // velocity.
  b->setVelocity({});
  b->OnUnscaledCollisionEnter(c);
  EXPECT_EQ(b->velocity(), Vector3::zero()) << "a docked bubble ignores contacts";
}

}  // namespace
}  // namespace cptest
