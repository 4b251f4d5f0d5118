/*
 * Checks rect layout, reparenting, coordinate conversion and hit testing against worked-out
 * numbers. Scenes come from the UiScene fixture, which starts at 1280x720, so a fresh overlay
 * canvas has scale 1 and one canvas unit per pixel. Canvas coordinates start at the canvas centre
 * while screen pixels start at the lower-left corner, hence the half-screen terms in many
 * expectations. When the screen size or the camera changes under an existing canvas, the tests
 * call Canvas::ForceUpdateCanvases before they read rects again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::MakeRect;

namespace {

// The checks don't stop at the first mismatch, so one wrong rect reports every field that is off,
// each labelled with `what`.
void expectRect(const Rect& r, float x, float y, float w, float h, const char* what) {
  EXPECT_NEAR(r.x, x, 1e-3f) << what;
  EXPECT_NEAR(r.y, y, 1e-3f) << what;
  EXPECT_NEAR(r.width, w, 1e-3f) << what;
  EXPECT_NEAR(r.height, h, 1e-3f) << what;
}

// The rect's world corners: for an overlay canvas these are screen pixels.
Rect worldRect(const RectTransform* rt) {
  // Corner 0 supplies the minimum and corner 2 the maximum, so the result describes an unrotated
  // rect only.
  auto c = rt->GetWorldCorners();
  return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

class RectTransformTest : public uitest::UiScene {};

TEST_F(RectTransformTest, AnchoredLayoutFollowsScreenThroughTheScaler) {
  struct Case {
    int screenW, screenH;
    float match;
    float scale;  // expected canvas scale factor
  };
  // Width ratio is screenW / 1280 and height ratio screenH / 720. At 2560x1080 they are 2 and 1.5,
  // so match 0 gives 2, match 1 gives 1.5 and match 0.5 gives sqrt(2 * 1.5), about 1.732. At
  // 1920x1080 both are 1.5 and match has no influence.
  const Case cases[] = {
      {1280, 720, 0.5f, 1.0f},
      {1920, 1080, 0.5f, 1.5f},
      {2560, 1080, 0.0f, 2.0f},  // wide phone matched on width
      {2560, 1080, 1.0f, 1.5f},  // ... and on height
      {2560, 1080, 0.5f, std::sqrt(3.0f)},  // blended in log space: 2^((1 + log2 1.5) / 2)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screenW << "x" << c.screenH << " match " << c.match);
    World w;
    // The resolution is set before the canvas exists, so no forced canvas update is needed here.
    Screen::SetResolution(c.screenW, c.screenH);
    Canvas* canvas = MakeCanvas("Canvas", c.match);
    auto* root = canvas->rectTransform();
    // Fatal on purpose: every number below is derived from the scale, so a wrong one would only
    // produce follow-up failures.
    ASSERT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    // Canvas size is the screen divided by the scale: 2560x1080 at scale 2 is 1280x540 units, and
    // its rect starts at (-640, -270).
    const float cw = static_cast<float>(c.screenW) / c.scale;
    const float ch = static_cast<float>(c.screenH) / c.scale;
    expectRect(root->rect(), -cw / 2, -ch / 2, cw, ch, "canvas rect in canvas units");
    expectRect(worldRect(root), 0, 0, static_cast<float>(c.screenW), static_cast<float>(c.screenH),
               "canvas covers the screen");

    // A panel stretched over the canvas with margins.
    auto* panel = MakeRect("Panel", root);
    panel->setAnchorMin({0, 0});
    panel->setAnchorMax({1, 1});
    // Offsets are measured from the anchored corners, so a negative offsetMax moves inward. The
    // margins take 10 + 30 from the width and 20 + 40 from the height: a 1280x720 canvas leaves a
    // 1240x660 panel at (-630, -340).
    panel->setOffsetMin({10, 20});
    panel->setOffsetMax({-30, -40});
    expectRect(panel->GetCanvasRect(), -cw / 2 + 10, -ch / 2 + 20, cw - 40, ch - 60, "stretched panel");

    // A badge pinned to the panel's top-right corner by its own top-right.
    auto* badge = MakeRect("Badge", panel, {-5, -5}, {100, 50});
    badge->setAnchorMin({1, 1});
    badge->setAnchorMax({1, 1});
    // With the pivot in its top-right corner the badge extends left and down from its own origin,
    // so its local rect begins at (-100, -50).
    badge->setPivot({1, 1});
    expectRect(badge->rect(), -100, -50, 100, 50, "rect in own space");
    // Panel margin and badge offset are subtracted in canvas units, scaled to pixels, then shifted
    // by half the screen. At 1920x1080: (640 - 35) * 1.5 + 960 = 1867.5 for the right edge and
    // (360 - 45) * 1.5 + 540 = 1012.5 for the top.
    const float right = (cw / 2 - 30 - 5) * c.scale + c.screenW / 2.0f;
    const float top = (ch / 2 - 40 - 5) * c.scale + c.screenH / 2.0f;
    expectRect(worldRect(badge), right - 100 * c.scale, top - 50 * c.scale, 100 * c.scale, 50 * c.scale,
               "badge in screen pixels");
  }
}

TEST_F(RectTransformTest, ScreenResizeRelaysStretchedChildren) {
  Canvas* canvas = MakeCanvas("Canvas", 1.0f);  // match height: width in canvas units follows the aspect
  auto* bar = MakeRect("Bar", canvas->rectTransform());
  bar->setAnchorMin({0, 1});
  bar->setAnchorMax({1, 1});
  bar->setPivot({0.5f, 1});
  // The horizontal anchors are apart, so a width delta of 0 means the full parent width; the
  // vertical ones coincide, so 60 is the height itself. Hanging from the top at 360, the bar
  // covers 300 to 360.
  bar->setSizeDelta({0, 60});
  bar->setAnchoredPosition({0, 0});
  auto* icon = MakeRect("Icon", bar, {20, 0}, {40, 40});
  icon->setAnchorMin({0, 0.5f});
  icon->setAnchorMax({0, 0.5f});
  expectRect(bar->GetCanvasRect(), -640, 300, 1280, 60, "at 16:9");

  Screen::SetResolution(1560, 720);  // 19.5:9
  // Applies the new screen size without running a frame. Matching on height keeps the scale at 720
  // / 720 = 1, so just the width grows, from 1280 to 1560 units.
  Canvas::ForceUpdateCanvases();
  expectRect(bar->GetCanvasRect(), -780, 300, 1560, 60, "wider screen");
  // The icon's centre is 20 right of the bar's left edge, at -760, and at half the bar's height,
  // 330. Half its size of 40 is then taken off both.
  expectRect(icon->GetCanvasRect(), -780 + 20 - 20, 330 - 20, 40, 40, "child follows its stretched parent");
  expectRect(worldRect(icon), 0, 720 - 30 - 20, 40, 40, "pixels");
}

TEST_F(RectTransformTest, PositionWritesMoveTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas();
  auto* panel = MakeRect("Panel", canvas->rectTransform(), {0, 0}, {400, 300});
  auto* child = MakeRect("Child", panel, {0, 0}, {50, 50});
  child->setAnchorMin({0, 0});
  // Moving the anchors leaves the anchored position at (0, 0), so the child itself moves to the
  // corner of the 400x300 panel.
  child->setAnchorMax({0, 0});  // anchored at the panel's lower-left corner
  EXPECT_EQ(child->localPosition(), Vector3(-200, -150, 0));

  child->setLocalPosition({10, 20, 5});
  // Anchored position is local position minus the anchor point: 10 + 200 and 20 + 150. The z value
  // has no anchored counterpart and passes through.
  EXPECT_EQ(child->anchoredPosition(), Vector2(210, 170));
  EXPECT_FLOAT_EQ(child->localPosition().z, 5.0f);

  // On an overlay canvas world positions are pixels. The panel's centre is local (0, 0), which
  // lies (200, 150) from its lower-left corner.
  child->setPosition({640 + 0, 360 + 0, 0});  // the panel's centre on screen
  EXPECT_EQ(child->anchoredPosition(), Vector2(200, 150));

  // Growing the parent keeps the anchored values: the child stays at the
  // same offset from the corner it is anchored to.
  panel->setSizeDelta({600, 300});
  EXPECT_EQ(child->anchoredPosition(), Vector2(200, 150));
  // The wider panel has its corner at x = -300, so the kept offset of 200 lands at -100; the
  // height is unchanged and y stays 0.
  EXPECT_EQ(child->localPosition(), Vector3(-100, 0, 0));
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredOrWorldValues) {
  Canvas* canvas = MakeCanvas();
  auto* left = MakeRect("Left", canvas->rectTransform(), {-300, 0}, {200, 200});
  auto* right = MakeRect("Right", canvas->rectTransform(), {300, 0}, {400, 200});
  auto* item = MakeRect("Item", left, {0, 0}, {50, 50});
  item->setAnchorMin({0, 0});
  item->setAnchorMax({0, 0});
  item->setAnchoredPosition({30, 40});

  item->transform()->SetParent(right, false);
  EXPECT_EQ(item->anchoredPosition(), Vector2(30, 40)) << "local placement kept";
  // The 400x200 parent has its lower-left corner at (-200, -100); adding the kept (30, 40) gives
  // (-170, -60).
  EXPECT_EQ(item->localPosition(), Vector3(-170, -60, 0));

  Vector3 world = item->position();
  item->transform()->SetParent(left, true);
  EXPECT_EQ(item->position(), world) << "world placement kept";
  // The parents' centres are 600 apart, and the left corner of the 200-wide parent is 100 nearer
  // its centre than that of the 400-wide one. So x becomes 30 + 600 - 100 = 530.
  EXPECT_EQ(item->anchoredPosition(), Vector2(30 + 600 - 100, 40)) << "anchored follows the new parent";

  // A copy made under a parent keeps the template's anchored values, even
  // when the template sits elsewhere.
  GameObject* copy = Instantiate(item->gameObject(), right);
  // The cast also proves that the copy has a RectTransform as its transform, not a plain one.
  auto* crt = dynamic_cast<RectTransform*>(copy->transform());
  ASSERT_NE(crt, nullptr);
  EXPECT_EQ(crt->anchoredPosition(), item->anchoredPosition());
  // The template's anchored (530, 40) is applied to the corner (-200, -100) of the new parent, so
  // the copy does not keep the template's world position.
  EXPECT_EQ(crt->localPosition(), Vector3(-200 + 530, -100 + 40, 0));
  EXPECT_EQ(crt->sizeDelta(), Vector2(50, 50));
}

TEST_F(RectTransformTest, SizeHelpersAndScreenPointConversions) {
  Canvas* canvas = MakeCanvas();
  Screen::SetResolution(1920, 1080);  // scale 1.5
  Canvas::ForceUpdateCanvases();
  auto* panel = MakeRect("Panel", canvas->rectTransform(), {0, 0}, {400, 200});
  panel->setAnchorMin({0.25f, 0.5f});
  panel->setAnchorMax({0.75f, 0.5f});
  panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
  EXPECT_NEAR(panel->rect().width, 500, 1e-3f);
  // The anchors span half of the 1280-unit canvas, 640. Size delta is the difference from that
  // span, so a width of 500 needs -140.
  EXPECT_NEAR(panel->sizeDelta().x, 500 - 640, 1e-3f);

  auto* strip = MakeRect("Strip", panel);
  strip->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
  // The panel's top is at y = 100. An inset of 10 and a height of 30 put the strip between 60 and
  // 90, and its horizontal placement stays as created.
  expectRect(strip->GetCanvasRect(), -50, 100 - 10 - 30, 100, 30, "inset from the top edge");

  // Screen point (pixels) to the panel's own space and back.
  Vector2 local;
  // The point is (150, -30) pixels from the screen centre, where the panel's pivot sits; divided
  // by scale 1.5 that is (100, -20). The overlay canvas needs no camera, so null is passed.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {960 + 150, 540 - 30}, nullptr, local));
  EXPECT_NEAR(local.x, 100, 1e-3f);
  EXPECT_NEAR(local.y, -20, 1e-3f);
  Vector2 back = RectTransformUtility::WorldToScreenPoint(nullptr, panel->TransformPoint({100, -20, 0}));
  EXPECT_NEAR(back.x, 960 + 150, 1e-3f);
  EXPECT_NEAR(back.y, 540 - 30, 1e-3f);

  struct Case {
    Vector2 screen;
    bool inside;
  };
  // The 500x200 panel covers 750x300 pixels, so its edges lie 375 and 150 from the centre. The
  // points sit one pixel either side of the right edge and one above the top.
  const Case hits[] = {{{960, 540}, true}, {{960 + 374, 540}, true}, {{960 + 376, 540}, false},
                       {{960, 540 + 151}, false}};
  for (const auto& h : hits)
    EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(panel, h.screen), h.inside)
        << h.screen.x << "," << h.screen.y;

  // Rotated a quarter turn, the panel is tall instead of wide.
  panel->setLocalEulerAngles({0, 0, 90});
  // The half extents have swapped to 150 across and 375 up, so 300 pixels is inside vertically and
  // outside horizontally.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel, {960, 540 + 300}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, {960 + 300, 540}));
  // A list flattened to zero height covers nothing.
  panel->setLocalEulerAngles({0, 0, 0});
  panel->setLocalScale({1, 0, 1});
  // The tested point is the panel's own pivot, which a rect with any height would contain.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, {960, 540}));
}

namespace camera_canvases {

class CameraCanvasTest : public uitest::UiScene {};

TEST_F(CameraCanvasTest, CameraAndWorldCanvasesMapThroughTheCamera) {
  auto* camGo = GameObject::Create("Cam");
  auto* cam = camGo->AddComponent<Camera>();
  cam->setFieldOfView(60);

  Canvas* screenCanvas = MakeCanvas("Hud");
  screenCanvas->setRenderMode(RenderMode::ScreenSpaceCamera);
  screenCanvas->setPlaneDistance(10);
  screenCanvas->setWorldCamera(cam);
  uitest::CountedButton corner;
  // At 1280x720 the centre (320, 180) from the middle of the canvas is pixel (960, 540), the point
  // expected further down.
  uitest::MakeButton(corner, "Corner", screenCanvas->rectTransform(), {320, 180}, {100, 100});

  auto* worldGo = GameObject::Create("Board");
  auto* worldRt = worldGo->AddComponent<RectTransform>();
  auto* worldCanvas = worldGo->AddComponent<Canvas>();
  worldCanvas->setRenderMode(RenderMode::WorldSpace);
  worldCanvas->setWorldCamera(cam);
  worldRt->setSizeDelta({200, 100});
  worldRt->setLocalPosition({0, 0, 5});
  // Scaled by 0.01, the 200x100 board measures 2x1 world units, 5 units in front of the camera.
  worldRt->setLocalScale({0.01f, 0.01f, 0.01f});
  uitest::CountedButton sign;
  uitest::MakeButton(sign, "Sign", worldRt, {0, 0});
  // Replaces the size MakeButton gave the sign, so that the whole board is clickable.
  uitest::Stretch(sign.rect);

  // The camera canvas sits planeDistance ahead and fills the view.
  EXPECT_NEAR(screenCanvas->rectTransform()->position().z, 10.0f, 1e-4f);
  // At distance 10 a 60 degree field of view is 2 * 10 * tan(30°), about 11.547 units high. Spread
  // over 720 canvas units, that is about 0.016 per unit.
  EXPECT_NEAR(screenCanvas->transform()->localScale().y, 2 * 10 * std::tan(30 * Mathf::Deg2Rad) / 720, 1e-6f);
  Vector2 at = RectTransformUtility::WorldToScreenPoint(cam, corner.rect->position());
  EXPECT_NEAR(at.x, 960, 0.05f);
  EXPECT_NEAR(at.y, 540, 0.05f);

  UiTestDriver ui(world);
  ASSERT_TRUE(ui.Press("Hud/Corner"));
  EXPECT_EQ(corner.clicks, 1);
  // The middle of the screen is outside the Hud's one button, which covers x 910 to 1010, so the
  // press reaches the board behind it.
  ui.PressAt({640, 360});
  EXPECT_EQ(sign.clicks, 1) << "the world canvas is hit through the camera";
  // The board's top edge is at y = 0.5, so 0.6 at the same depth just misses it, and the Hud has
  // no image there either.
  Vector2 above = RectTransformUtility::WorldToScreenPoint(cam, {0, 0.6f, 5});
  EXPECT_FALSE(EventSystem::current().Raycast(above).isValid());

  // Turning the camera carries the camera canvas along.
  camGo->transform()->setRotation(Quaternion::Euler(0, 90, 0));
  // The canvas has to be placed again in front of the turned camera; the button then projects to
  // the same pixel as before.
  Canvas::ForceUpdateCanvases();
  at = RectTransformUtility::WorldToScreenPoint(cam, corner.rect->position());
  EXPECT_NEAR(at.x, 960, 0.05f);
  EXPECT_NEAR(at.y, 540, 0.05f);

  // An overlay draws over both.
  Canvas* overlay = MakeCanvas("Overlay");
  uitest::Stretch(MakeRect("Cover", overlay->rectTransform()));
  overlay->transform()->Find("Cover")->gameObject()->AddComponent<Image>();
  // The Hud button also covers this pixel, so the result depends on the overlay being ranked in
  // front.
  EXPECT_EQ(EventSystem::current().Raycast({960, 540}).gameObject->name(), "Cover");

  std::vector<RenderMode> modes;
  for (Canvas* c : Canvas::allCanvases()) modes.push_back(c->renderMode());
  // The expected order is the one in which this test created the canvases.
  EXPECT_EQ(modes, (std::vector<RenderMode>{RenderMode::ScreenSpaceCamera, RenderMode::WorldSpace,
                                            RenderMode::ScreenSpaceOverlay}));
}

}  // namespace camera_canvases

}  // namespace
