// The cross-promotion views: banner refresh and taps, interstitial layouts,
// the background fade, collider fitting and the views' own touch handling.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/crosspromotion/BackgroundController.h"
#include "game/ads/crosspromotion/BannerCPView.h"
#include "game/ads/crosspromotion/ColliderAutoResizeUI.h"
#include "game/ads/crosspromotion/InterstitialCPView.h"
#include "tests/game/ads/CrossPromotionFixture.h"

using namespace engine;

namespace cptest {
namespace {

// The time scale and the screen's orientation are static engine state that outlives a test's
// world, so the destructor puts both back; it runs as well when an ASSERT leaves the test early.
class CPViewTest : public CrossPromotionFixture {
 protected:
  ~CPViewTest() override {
    Time::setTimeScale(1.0f);
    Screen::ResetForTests();
  }
  // Seconds of frames at 1/60 s.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(CPViewTest, BannerRefreshesOnlyWithARateAndATapRestartsIt) {
  struct Case {
    // At a rate of 30 the changes fall near 30 and 60 s, and the 5 s left over keep the count at 2
    // even if a change comes some frames late. With -1 there is no timed change.
    int rate;
    int changesIn65s;
  } cases[] = {{-1, 0}, {30, 2}};
  for (const auto& c : cases) {
    CrossPromotionManager* m = MakeManager(AdType::Banner);
    proxy.ints["cross_promotion_refresh_rate_banner"] = c.rate;
    // Ads are told apart by pointer, so a change is counted below only if a different ad takes the
    // place.
    m->Initialize({ReadyAd(AdType::Banner, "a"), ReadyAd(AdType::Banner, "b"), ReadyAd(AdType::Banner, "c")}, &proxy);
    auto* banner = dynamic_cast<BannerCPView*>(m->InstantiateAd());
    ASSERT_NE(banner, nullptr);
    Frames(2);
    ASSERT_TRUE(banner->isActiveBanner());
    int changes = 0;
    CrossPromotionAdPtr last = banner->ad();
    for (int f = 0; f < 65 * 60; ++f) {
      Frames(1);
      if (banner->ad() != last) ++changes, last = banner->ad();
    }
    EXPECT_EQ(changes, c.changesIn65s) << c.rate;
    m->DestroyAd();
    DestroyImmediate(m->gameObject());
    Frames(1);
  }
}

TEST_F(CPViewTest, ATapRestartsTheBannersRefresh) {
  CrossPromotionManager* m = MakeManager(AdType::Banner);
  proxy.ints["cross_promotion_refresh_rate_banner"] = 30;
  m->Initialize({ReadyAd(AdType::Banner, "a"), ReadyAd(AdType::Banner, "b"), ReadyAd(AdType::Banner, "c")}, &proxy);
  auto* banner = dynamic_cast<BannerCPView*>(m->InstantiateAd());
  Frames(2);
  std::vector<int> changedAt;  // whole seconds
  CrossPromotionAdPtr last = banner->ad();
  for (int f = 0; f < 60 * 60; ++f) {
    if (f == 20 * 60) banner->m_button->onClick.Invoke();
    Frames(1);
    // Integer division gives whole seconds: frames 1260 to 1319 all count as 21, which leaves room
    // for the two frames run before the loop.
    if (banner->ad() != last) changedAt.push_back(f / 60), last = banner->ad();
  }
  // The tap's page opens a second later with a new ad; the timed change
  // then comes 30 s after that, not at 30 s.
  EXPECT_EQ(changedAt, (std::vector<int>{21, 51}));
}

TEST_F(CPViewTest, SeveralTapsOnTheBannerOpenThePageOnce) {
  CrossPromotionManager* m = MakeManager(AdType::Banner);
  m->Initialize({ReadyAd(AdType::Banner, "a"), ReadyAd(AdType::Banner, "b")}, &proxy);
  auto* banner = dynamic_cast<BannerCPView*>(m->InstantiateAd());
  Frames(2);
  // Two replacements before the first tap: if each left one more listener on the button, a single
  // tap would be traced several times.
  banner->ReplaceAd();
  banner->ReplaceAd();
  Button* button = banner->m_button.get();
  ASSERT_NE(button, nullptr);
  button->onClick.Invoke();
  Frames(10);
  // This tap comes 10 frames after the first, while the page is still waiting out its second. The
  // 90 frames that follow would also see this tap's own second through, so a second click would
  // show in the count.
  button->onClick.Invoke();
  Seconds(1.5f);
  EXPECT_EQ(TraceCount("click dest="), 1);
}

TEST_F(CPViewTest, WithoutAutoResetTheBannerClosesOnceEveryAdWasShown) {
  CrossPromotionManager* m = MakeManager(AdType::Banner);
  proxy.ints["cross_promotion_auto_reset"] = 0;
  m->Initialize({ReadyAd(AdType::Banner, "a")}, &proxy);
  auto* banner = dynamic_cast<BannerCPView*>(m->InstantiateAd());
  Frames(2);
  ASSERT_TRUE(banner->isActiveBanner());
  // The one ad is already on show, so with the reset off there is nothing to change to and the
  // view closes within this call.
  banner->ReplaceAd();
  EXPECT_TRUE(banner->closed());
  EXPECT_EQ(TraceCount("view closed type=Banner"), 1);
  EXPECT_EQ(m->currentView(), nullptr);
}

TEST_F(CPViewTest, TheInterstitialLayoutFollowsSizeScreenAndPicture) {
  struct Case {
    int size;
    ScreenOrientation screen;
    int w, h;
    // The layout's name joins the size (0 Small, 1 Medium, 2 Big) with the way the screen is held;
    // the part inside it goes by the picture alone. A 300 x 600 picture is taller than wide and
    // takes Vertical even on a landscape screen, while a square one counts as Horizontal.
    std::string layout, part;
  } cases[] = {
      {2, ScreenOrientation::LandscapeLeft, 300, 600, "BigHorizontal", "Vertical"},
      {0, ScreenOrientation::Portrait, 500, 500, "SmallVertical", "Horizontal"},
      {1, ScreenOrientation::LandscapeRight, 640, 320, "MediumHorizontal", "Horizontal"},
  };
  for (const auto& c : cases) {
    Screen::setOrientation(c.screen);
    proxy.ints["cross_promo_interstial_mode"] = c.size;
    CrossPromotionManager* m = MakeManager();
    auto ad = ReadyAd(AdType::Interstitial, "i", c.w, c.h);
    m->Initialize({ad}, &proxy);
    auto* view = dynamic_cast<InterstitialCPView*>(m->InstantiateAd());
    ASSERT_NE(view, nullptr);
    Frames(2);
    ASSERT_NE(view->icon(), nullptr) << c.layout;
    GameObject* part = view->icon()->transform()->parent()->gameObject();
    EXPECT_EQ(part->name(), c.part);
    EXPECT_EQ(part->transform()->parent()->gameObject()->name(), c.layout);
    EXPECT_TRUE(part->activeInHierarchy());
    EXPECT_EQ(ad->crossPromotionMode(), c.size);
    m->DestroyAd();
    DestroyImmediate(m->gameObject());
    Frames(1);
  }
}

TEST_F(CPViewTest, AnInterstitialWithoutAPictureClosesItself) {
  CrossPromotionManager* m = MakeManager();
  proxy.ints["cross_promo_interstial_mode"] = 7;  // no such layout
  // The list holds no bubble ad, and still the default Bubble view opens when the interstitial
  // gives up.
  m->Initialize({ReadyAd(AdType::Interstitial, "i")}, &proxy);
  ASSERT_NE(m->InstantiateAd(), nullptr);
  Frames(2);
  EXPECT_EQ(TraceCount("view closed type=Interstitial"), 1);
  ASSERT_NE(m->currentView(), nullptr) << "the default view follows";
  EXPECT_EQ(m->currentView()->adType(), AdType::Bubble);
}

TEST_F(CPViewTest, FadesRunOnUnscaledTimeAndANewFadeStartsWhereTheLastStopped) {
  GameObject* go = GameObject::Create("background");
  go->AddComponent<RectTransform>();
  auto* image = go->AddComponent<Image>();
  image->setColor({0, 0, 0, 0});
  auto* bg = go->AddComponent<BackgroundController>();
  bg->m_Image = image;
  Frames(1);
  EXPECT_FALSE(image->raycastTarget());
  // At this scale the 0.5 s below would be 0.000005 s of scaled time, and the alpha would hardly
  // leave 0.
  Time::setTimeScale(0.00001f);
  bg->FadeIn(1.0f, 0.6f);
  EXPECT_TRUE(bg->isActive);
  EXPECT_TRUE(image->raycastTarget());
  Seconds(0.5f);
  const float mid = image->color().a;
  // Half of a one-second fade to 0.6 is 0.3. A frame moves the alpha by 0.01, so the tolerance is
  // three frames.
  EXPECT_NEAR(mid, 0.3f, 0.03f);
  bg->FadeOut(1.0f);
  EXPECT_FALSE(image->raycastTarget());
  Frames(1);
  // A fade out that began from the full 0.6 would jump above mid here.
  EXPECT_LE(image->color().a, mid);
  Seconds(1.2f);
  EXPECT_FLOAT_EQ(image->color().a, 0.0f);
  bg->FadeIn(1.0f, 0.6f);
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(image->color().a, 0.6f);
}

TEST_F(CPViewTest, CollidersFitTheirRectByAnchors) {
  struct Case {
    Vector2 anchorMin, anchorMax;
    // On an axis that is not stretched the offset is (anchor - 0.5) times the parent's size: (0 -
    // 0.5) * 200 = -100 at the left edge, (1 - 0.5) * 100 = 50 at the top. A stretched axis has
    // offset 0.
    Vector2 offset;
  } cases[] = {
      {{0, 0}, {0, 1}, {-100, 0}}, {{1, 0}, {1, 1}, {100, 0}}, {{0.5f, 0}, {0.5f, 1}, {0, 0}},
      {{0, 0}, {1, 0}, {0, -50}},  {{0, 1}, {1, 1}, {0, 50}},  {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}},
  };
  GameObject* parent = GameObject::Create("Parent");
  auto* prt = parent->AddComponent<RectTransform>();
  prt->setSizeDelta({200, 100});
  for (const auto& c : cases) {
    GameObject* go = GameObject::Create("Rect", parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->setAnchorMin(c.anchorMin);
    rt->setAnchorMax(c.anchorMax);
    const bool stretchX = c.anchorMin.x != c.anchorMax.x, stretchY = c.anchorMin.y != c.anchorMax.y;
    // A size delta is added to the span between the anchors, so a stretched axis needs 0 to come
    // out at the parent's size and the other axis needs the whole size. Every row's rect is thus
    // 200 x 100.
    rt->setSizeDelta({stretchX ? 0.0f : 200.0f, stretchY ? 0.0f : 100.0f});
    auto* fit = go->AddComponent<CrossPromotion::ColliderAutoResizeUI>();
    fit->m_rectTransform = rt;
    fit->m_collider = go->AddComponent<BoxCollider2D>();
    fit->AutoResizeCollider();
    EXPECT_EQ(fit->m_collider->offset(), c.offset);
    EXPECT_EQ(fit->m_collider->size(), Vector2(200, 100));
  }
}

// A view's own touch handling presses a button where a touch went down and
// ended on it, with the first finger only.
TEST_F(CPViewTest, ManualTouchesPressOnlyWhereDownAndUpMeet) {
  CrossPromotionManager* m = MakeManager();
  Screen::setOrientation(ScreenOrientation::LandscapeLeft);
  proxy.ints["cross_promo_interstial_mode"] = 2;
  m->Initialize({ReadyAd(AdType::Interstitial, "i", 600, 300), ReadyAd(AdType::Bubble, "b")}, &proxy);
  auto* view = dynamic_cast<InterstitialCPView*>(m->InstantiateAd());
  Frames(3);
  ASSERT_NE(view->closeButton(), nullptr);
  int info = 0, close = 0;
  // These listeners stand beside the view's own, which is why the info panel can still be checked
  // at the end.
  view->infoButton()->onClick.AddListener([&] { ++info; });
  view->closeButton()->onClick.AddListener([&] { ++close; });
  auto centre = [](Component* c) {
    Vector3 p = c->transform()->position();
    return Vector2(p.x, p.y);
  };
  const Vector2 infoAt = centre(view->infoButton()), closeAt = centre(view->closeButton());

  InputInjector::TouchBegin(1, infoAt);
  Frames(1);
  InputInjector::TouchEnd(1, closeAt);
  Frames(1);
  InputInjector::TouchBegin(1, infoAt);
  Frames(1);
  InputInjector::TouchEnd(1, {640, 20});  // on nothing
  Frames(1);
  EXPECT_EQ(info + close, 0);

  InputInjector::TouchBegin(1, infoAt);
  // Both fingers go down and up on a button of their own in the same frames, so what sets them
  // apart is which came first.
  InputInjector::TouchBegin(2, closeAt);
  Frames(1);
  InputInjector::TouchEnd(1, infoAt);
  InputInjector::TouchEnd(2, closeAt);
  Frames(1);
  EXPECT_EQ(info, 1) << "the first finger counts";
  EXPECT_EQ(close, 0);
  EXPECT_NE(m->infoPanel(), nullptr);
}

}  // namespace
}  // namespace cptest
