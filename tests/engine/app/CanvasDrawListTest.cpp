// The UI draw list built from canvases, checked geometrically (no GL).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/CanvasDrawListBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"

using namespace engine;

namespace {

// Holds a canvas on an 800x600 screen, helpers that hang nodes and images below it, and measures
// for the triangles that come out. One canvas unit is two pixels and the centre is at (400, 300),
// with y upwards, so canvas point (x, y) lands on (400 + 2x, 300 + 2y). The expected rects below
// follow from that.
class CanvasDrawListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetResolution(800, 600);
    GameObject* go = GameObject::Create("Canvas");
    go->AddComponent<RectTransform>();
    canvas = go->AddComponent<Canvas>();
    // Laid out for 400x300, drawn twice as large.
    auto* scaler = go->AddComponent<CanvasScaler>();
    // 800 / 400 and 600 / 300 both give 2, so the scale is the same whether width or height
    // decides.
    scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({400, 300});
  }
  // Screen is static state, so the resolution would otherwise carry over into other tests.
  void TearDown() override { Screen::ResetForTests(); }

  // A rect of `size` canvas units centred at `position` from the parent's
  // centre.
  GameObject* node(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->setAnchoredPosition(position);
    rt->setSizeDelta(size);
    return go;
  }
  Image* image(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
               const Color& color = Color::white()) {
    auto* img = node(name, parent, position, size)->AddComponent<Image>();
    img->setColor(color);
    return img;
  }
  // Returns the fixture's one list, which each call builds anew. References to batches or vertices
  // taken from an earlier call must not be used after the next one.
  const UiDrawList& build() {
    builder.Build(list);
    return list;
  }
  // Bounds and area of the triangles of one batch.
  struct Shape {
    Rect bounds;
    float area = 0.0f;
    Vector2 centroid;
  };
  Shape shape(const UiBatch& b) const { return shape(b.firstIndex, b.indexCount); }
  // Walks the indices in threes, so `indexCount` must be a multiple of 3. Reads `list`, so build()
  // has to come first.
  Shape shape(uint32_t firstIndex, uint32_t indexCount) const {
    Shape s;
    // Starts inside out, so the first corner sets both ends. With no indices the bounds stay
    // inside out and the area is 0.
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    Vector2 weighted;
    for (uint32_t i = firstIndex; i < firstIndex + indexCount; i += 3) {
      const Vector2 a = list.vertices()[list.indices()[i]].position;
      const Vector2 c = list.vertices()[list.indices()[i + 1]].position;
      const Vector2 d = list.vertices()[list.indices()[i + 2]].position;
      for (const Vector2& p : {a, c, d}) {
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
      }
      // Half the cross product of two edges; fabs makes the winding irrelevant. Corners (0,0),
      // (200,0), (200,100) give 200 x 100 / 2 = 10000, and two such triangles fill a 200x100 rect.
      // Overlapping triangles count twice, so an area that matches also speaks against overlap.
      const float area = std::fabs((c.x - a.x) * (d.y - a.y) - (d.x - a.x) * (c.y - a.y)) * 0.5f;
      s.area += area;
      // The mean of the three corners, weighted by the area, so large triangles pull the centroid
      // more than thin ones.
      weighted = weighted + (a + c + d) * (area / 3.0f);
    }
    s.bounds = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    // Triangles without area would otherwise divide by zero.
    s.centroid = s.area > 0.0f ? weighted * (1.0f / s.area) : Vector2::zero();
    return s;
  }

  World world;
  Canvas* canvas = nullptr;
  CanvasDrawListBuilder builder{FontAtlas::Shared()};
  UiDrawList list;
};

// Compares position and size apart, within a hundredth of a pixel; `what` names the case in the
// failure text.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
  EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
  EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

TEST_F(CanvasDrawListTest, ImagesCoverTheirRectInScreenPixelsInTreeOrder) {
  auto texture = Texture2D::Create(64, 32);
  // 100x50 units become 200x100 pixels about (400, 300), so the rect starts at (300, 250).
  Image* back = image("Back", canvas->transform(), {0, 0}, {100, 50}, {1, 0, 0, 1});
  // Placed from the centre of "Back": 10 units are 20 pixels, so its centre is (420, 300) and its
  // 40 pixels run from x 400 to 440.
  Image* icon = image("Icon", back->transform(), {10, 0}, {20, 20});
  icon->setSprite(Sprite::Create(texture, {16, 0, 32, 16}));
  // This one and the next two must leave nothing in the list: an inactive object, a disabled image
  // and a fully transparent colour.
  image("Hidden", canvas->transform(), {0, 0}, {10, 10})->gameObject()->SetActive(false);
  image("Off", canvas->transform(), {0, 0}, {10, 10})->setEnabled(false);
  image("Clear", canvas->transform(), {0, 0}, {10, 10}, Color::clear());

  const UiDrawList& l = build();
  // Two batches because the two visible images use different textures.
  ASSERT_EQ(l.batches().size(), 2u);
  // Plain colour comes from the font atlas's white patch.
  EXPECT_EQ(l.batches()[0].texture, FontAtlas::Shared().texture().get());
  EXPECT_EQ(l.vertices()[0].uv, FontAtlas::Shared().whiteUv());
  ExpectRect(shape(l.batches()[0]).bounds, {300, 250, 200, 100}, "back, scaled x2 about the centre");
  EXPECT_EQ(l.vertices()[0].color.r, 255);
  EXPECT_EQ(l.vertices()[0].color.g, 0);
  EXPECT_EQ(l.batches()[1].texture, texture.get());
  ExpectRect(shape(l.batches()[1]).bounds, {400, 280, 40, 40}, "icon, drawn after its parent");
  // The sprite's rect as texture coordinates.
  float u0 = 1, u1 = 0, v1 = 0;
  // Goes through the index list, as the batches share one vertex array and `firstIndex` counts
  // indices, not vertices.
  for (uint32_t i = 0; i < 6; ++i) {
    const Vector2 uv = l.vertices()[l.indices()[l.batches()[1].firstIndex + i]].uv;
    u0 = std::min(u0, uv.x);
    u1 = std::max(u1, uv.x);
    v1 = std::max(v1, uv.y);
  }
  // The sprite covers x 16..48 of 64 and y 0..16 of 32, which gives u 0.25..0.75 and v up to 0.5.
  EXPECT_FLOAT_EQ(u0, 0.25f);
  EXPECT_FLOAT_EQ(u1, 0.75f);
  EXPECT_FLOAT_EQ(v1, 0.5f);
}

TEST_F(CanvasDrawListTest, FilledImagesShowTheirShare) {
  struct Case {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vector2 size;       // canvas units (screen is twice as large)
    float areaShare;    // of the whole rect
    Rect bounds;        // screen pixels, around centre (400, 300)
  };
  // Area and bounds are both needed. Three quarters of a ring and half a corner sweep touch all
  // four sides, so only their area tells them from a full image; the left and right quarters have
  // the same area and differ only in bounds. The right quarter is 50 of 200 pixels, so it starts
  // at 500 - 50 = 450.
  const Case cases[] = {
      {"left quarter", Image::FillMethod::Horizontal, 0, true, 0.25f, {100, 50}, 0.25f, {300, 250, 50, 100}},
      {"right quarter", Image::FillMethod::Horizontal, 1, true, 0.25f, {100, 50}, 0.25f, {450, 250, 50, 100}},
      {"bottom half", Image::FillMethod::Vertical, 0, true, 0.5f, {100, 50}, 0.5f, {300, 250, 200, 50}},
      {"top half", Image::FillMethod::Vertical, 1, true, 0.5f, {100, 50}, 0.5f, {300, 300, 200, 50}},
      {"half a ring from the bottom, clockwise", Image::FillMethod::Radial360, 0, true, 0.5f, {100, 100}, 0.5f,
       {300, 200, 100, 200}},
      {"half a ring from the bottom, anticlockwise", Image::FillMethod::Radial360, 0, false, 0.5f, {100, 100}, 0.5f,
       {400, 200, 100, 200}},
      {"three quarters of a ring", Image::FillMethod::Radial360, 0, true, 0.75f, {100, 100}, 0.75f,
       {300, 200, 200, 200}},
      {"half a fan from the bottom edge", Image::FillMethod::Radial180, 0, true, 0.5f, {100, 50}, 0.5f,
       {300, 250, 100, 100}},
      {"half a corner sweep", Image::FillMethod::Radial90, 0, true, 0.5f, {100, 100}, 0.5f, {300, 200, 200, 200}},
  };
  for (const Case& c : cases) {
    Image* img = image("Fill", canvas->transform(), {0, 0}, c.size);
    img->setType(Image::Type::Filled);
    img->setFillMethod(c.method);
    img->setFillOrigin(c.origin);
    img->setFillClockwise(c.clockwise);
    img->setFillAmount(c.amount);
    const UiDrawList& l = build();
    ASSERT_EQ(l.batches().size(), 1u) << c.name;
    const Shape s = shape(l.batches()[0]);
    // Twice the size both ways is four times the area: the left quarter has 0.25 x 100 x 50 x 4 =
    // 5000 square pixels.
    EXPECT_NEAR(s.area, c.areaShare * c.size.x * c.size.y * 4.0f, 1.0f) << c.name;
    ExpectRect(s.bounds, c.bounds, c.name);
    // Leaves the canvas empty, so the next case again finds one batch, and the check after the
    // loop finds none.
    DestroyImmediate(img->gameObject());
  }
  Image* empty = image("Empty", canvas->transform(), {0, 0}, {10, 10});
  empty->setType(Image::Type::Filled);
  empty->setFillAmount(0.0f);
  // An amount of 0 gives no batch at all, not one without area.
  EXPECT_TRUE(build().empty());
}

TEST_F(CanvasDrawListTest, MasksClipWhatIsBelowThem) {
  Image* view = image("View", canvas->transform(), {0, 0}, {100, 50});
  view->gameObject()->AddComponent<RectMask2D>();
  GameObject* inner = image("Inner", view->transform(), {40, 0}, {60, 60})->gameObject();
  inner->AddComponent<Mask>()->setShowMaskGraphic(false);
  // 400x400 pixels, larger than both masks.
  image("Deep", inner->transform(), {0, 0}, {200, 200});

  const UiDrawList& l = build();
  ASSERT_EQ(l.batches().size(), 2u) << "view and deep; the inner mask hides its own image";
  // A mask clips what is below it, not the image on its own object.
  EXPECT_FALSE(l.batches()[0].clipped);
  const UiBatch& deep = l.batches()[1];
  // In y the view decides: it spans 250..350 and lies within the inner mask's 240..360.
  ASSERT_TRUE(deep.clipped);
  // The view spans x 300..500 and the inner mask 420..540: their overlap.
  ExpectRect(deep.clip, {420, 250, 80, 100}, "clip of both masks");

  // A mask scrolled out of its parent's window draws nothing below it.
  inner->GetComponent<RectTransform>()->setAnchoredPosition({400, 0});
  EXPECT_EQ(build().batches().size(), 1u);
}

TEST_F(CanvasDrawListTest, GroupAlphaMultipliesAndCanBeIgnored) {
  GameObject* panel = node("Panel", canvas->transform(), {0, 0}, {100, 100});
  auto* group = panel->AddComponent<CanvasGroup>();
  group->setAlpha(0.5f);
  image("Dim", panel->transform(), {0, 0}, {10, 10}, {1, 1, 1, 0.5f});
  GameObject* own = node("Own", panel->transform(), {0, 0}, {10, 10});
  // The new group keeps its default alpha, so the panel's 0.5 must not reach "Bright".
  own->AddComponent<CanvasGroup>()->setIgnoreParentGroups(true);
  image("Bright", own->transform(), {0, 0}, {10, 10});

  const UiDrawList& l = build();
  // Four vertices an image: 0 to 3 belong to "Dim" and 4 to 7 to "Bright".
  ASSERT_EQ(l.vertices().size(), 8u);
  // A quarter of 255 is 63.75, rounded to 64.
  EXPECT_EQ(l.vertices()[0].color.a, 64);  // 0.5 x 0.5
  EXPECT_EQ(l.vertices()[4].color.a, 255);

  // At alpha 0 the vertices of "Dim" are left out, not drawn transparent.
  group->setAlpha(0.0f);
  EXPECT_EQ(build().vertices().size(), 4u) << "only the group that ignores its parents";
}

TEST_F(CanvasDrawListTest, TextAndLinesAreDrawnInsideTheirRects) {
  auto* text = node("Label", canvas->transform(), {0, 0}, {200, 40})->AddComponent<Text>();
  text->setText("Hi there");
  text->setFontSize(20);
  text->setAlignment(TextAnchor::MiddleCenter);
  auto* line = node("Line", canvas->transform(), {0, -100}, {100, 20})->AddComponent<UILineRenderer>();
  // Points count from the rect's lower left corner. The rect's bottom is at 300 - 200 - 20 = 80
  // pixels, so y = 10 lies at 100, and 4 units of thickness cover 96 to 104.
  line->setPoints({{0, 10}, {100, 10}});
  line->setLineThickness(4.0f);

  const UiDrawList& l = build();
  ASSERT_EQ(l.batches().size(), 1u) << "text and plain colour share the atlas";
  EXPECT_EQ(l.batches()[0].texture, FontAtlas::Shared().texture().get());
  EXPECT_EQ(l.batches()[0].indexCount, 8u * 6u) << "seven glyphs (the space draws nothing) and the line";
  // The label comes first in the tree, so its seven quads take the first 42 indices and the line
  // the six after them.
  const Shape glyphs = shape(0, 7 * 6);
  EXPECT_GT(glyphs.bounds.x, 200.0f);
  EXPECT_LT(glyphs.bounds.xMax(), 600.0f);
  // Looser than elsewhere, because the visible glyph shapes need not fill the text's line box
  // evenly.
  EXPECT_NEAR(glyphs.bounds.center().x, 400.0f, 4.0f);
  EXPECT_NEAR(glyphs.bounds.center().y, 300.0f, 10.0f);
  ExpectRect(shape(7 * 6, 6).bounds, {300, 96, 200, 8}, "a band 4 units thick along y = 10");
}

TEST_F(CanvasDrawListTest, CanvasesDrawBottomFirstAndCameraCanvasesAreProjected) {
  image("Low", canvas->transform(), {0, 0}, {10, 10}, {1, 0, 0, 1});
  GameObject* topObject = GameObject::Create("Top canvas");
  topObject->AddComponent<RectTransform>();
  Canvas* top = topObject->AddComponent<Canvas>();
  // Higher than the order of the fixture's canvas, so "High" has to come after "Low".
  top->setSortingOrder(5);
  image("High", top->transform(), {0, 0}, {10, 10}, {0, 0, 1, 1});

  GameObject* camObject = GameObject::Create("UI camera");
  auto* camera = camObject->AddComponent<Camera>();
  // In shares of the screen: x from 0.5 x 800 = 400 to 800, over the full height.
  camera->setRect({0.5f, 0.0f, 0.5f, 1.0f});  // the right half of the screen
  GameObject* camCanvasObject = GameObject::Create("Camera canvas");
  camCanvasObject->AddComponent<RectTransform>();
  Canvas* camCanvas = camCanvasObject->AddComponent<Canvas>();
  camCanvas->setRenderMode(RenderMode::ScreenSpaceCamera);
  camCanvas->setWorldCamera(camera);
  Image* fill = image("Fill", camCanvas->transform(), {0, 0}, {0, 0}, {0, 1, 0, 1});
  auto* rt = fill->GetComponent<RectTransform>();
  // Anchors at the parent's opposite corners with a size of 0 make the image as large as its
  // canvas, so its corners show where the canvas lands.
  rt->setAnchorMin({0, 0});
  rt->setAnchorMax({1, 1});

  const UiDrawList& l = build();
  ASSERT_EQ(l.batches().size(), 1u);  // all plain colour, so one batch
  // With a single batch the order can only be read from the vertices. Each image has four and its
  // own colour: green "Fill" from 0, red "Low" from 4, blue "High" from 8.
  ASSERT_EQ(l.vertices().size(), 12u);
  // Camera canvases sit below overlays; then by sorting order.
  EXPECT_EQ(l.vertices()[0].color.g, 255);
  EXPECT_EQ(l.vertices()[4].color.r, 255);
  EXPECT_EQ(l.vertices()[8].color.b, 255);
  // Bounds of the first four vertices, those of "Fill". They must match the camera's half of the
  // screen, not the whole of it.
  Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (int i = 0; i < 4; ++i) {
    lo = Vector2::Min(lo, l.vertices()[static_cast<size_t>(i)].position);
    hi = Vector2::Max(hi, l.vertices()[static_cast<size_t>(i)].position);
  }
  EXPECT_NEAR(lo.x, 400.0f, 0.5f);
  EXPECT_NEAR(hi.x, 800.0f, 0.5f);
  EXPECT_NEAR(lo.y, 0.0f, 0.5f);
  EXPECT_NEAR(hi.y, 600.0f, 0.5f);
}

}  // namespace
