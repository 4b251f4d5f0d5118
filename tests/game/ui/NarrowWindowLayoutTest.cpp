// The game's canvases in narrow, tall and wide windows: the layout is
// scaled by the smaller of the width and height ratios, so it stays inside
// the window; on screens wider than the reference (landscape phones) the
// height decides, as it always did. Checked on the render check's top bar,
// whose title and subtitle share one row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/TextLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Where the text's glyphs land on screen (an overlay canvas's world space
// is screen pixels).
Rect TextOnScreen(const Text& text) {
  const RectTransform* rt = text.rectTransform();
  const auto corners = rt->GetWorldCorners();
  const Rect local = rt->rect();
  const float pixelsPerUnit = (corners[2].x - corners[0].x) / local.width;
  TextLayoutResult layout;
  TextLayout::Layout(FontAtlas::Shared(), TextLayoutInput::From(text, local, pixelsPerUnit, text.color()), layout);
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const TextQuad& q : layout.quads) {
    x0 = std::min(x0, q.min.x);
    y0 = std::min(y0, q.min.y);
    x1 = std::max(x1, q.max.x);
    y1 = std::max(y1, q.max.y);
  }
  auto screen = [&](float x, float y) {
    return Vector2{corners[0].x + (x - local.xMin()) * pixelsPerUnit, corners[0].y + (y - local.yMin()) * pixelsPerUnit};
  };
  const Vector2 min = screen(x0, y0), max = screen(x1, y1);
  return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

class NarrowWindowLayoutTest : public ::testing::Test {
 protected:
  ~NarrowWindowLayoutTest() override { Screen::ResetForTests(); }
};

TEST_F(NarrowWindowLayoutTest, TheTitleRowFitsEveryWindowWithoutOverlapping) {
  struct Case {
    int width, height;
    float scale;  // the canvas scale expected
  };
  const Case cases[] = {
      {1280, 720, 1.0f},    // the reference
      {2340, 1080, 1.5f},   // a landscape phone: by height, as before
      {1920, 1080, 1.5f},   // a wide screen
      {960, 1080, 0.75f},   // half a wide screen: by width
      {640, 1080, 0.5f},    // narrower still
      {1080, 1920, 0.84375f},  // a tall window
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Screen::SetResolution(c.width, c.height);
    World world;
    ASSERT_TRUE(world.loadSceneNow("SceneRenderCheck", LoadSceneMode::Single));
    GameObject* bar = GameObject::Find("Top bar");
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->transform()->parent()->gameObject()->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-4f);

    std::vector<Text*> labels;
    for (Transform* child : bar->transform()->children())
      if (auto* text = child->gameObject()->GetComponent<Text>()) labels.push_back(text);
    ASSERT_EQ(labels.size(), 2u) << "the title and the subtitle";
    const Rect title = TextOnScreen(*labels[0]);
    const Rect subtitle = TextOnScreen(*labels[1]);
    EXPECT_LT(title.xMax(), subtitle.xMin()) << "title ends at " << title.xMax() << ", subtitle starts at "
                                             << subtitle.xMin();
    EXPECT_GE(title.xMin(), 0.0f);
    EXPECT_LE(subtitle.xMax(), static_cast<float>(c.width));
    EXPECT_LE(title.yMax(), static_cast<float>(c.height));
  }
}

}  // namespace
