/*
 * Checks free scrolling and page snapping, both by direct calls and by simulated finger drags.
 * ScrollTest builds a view, its content and a ScrollRect, and collects the reported positions in
 * `notices`; SnapTest adds a snap component with pages on top and collects page changes in
 * `pages`. The screen stays at 1280x720, so a finger pixel equals a canvas unit and distances can
 * be compared directly. build() or buildSnap() has to run first, since the fixture's pointers are
 * null until then.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/ui/VerticalScrollSnap.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::CountedButton;
using uitest::MakeButton;
using uitest::MakeRect;

namespace {

class ScrollTest : public uitest::UiScene {
 protected:
  // A 400x200 scroll view at the screen centre with a 1000x200 content
  // starting at its left edge.
  void build() {
    canvas = MakeCanvas();
    view = MakeRect("Scroll", canvas->rectTransform(), {0, 0}, {400, 200});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    content = MakeRect("Content", view, {0, 0}, {1000, 200});
    // Anchors and pivot both sit at the middle of the left edge, so anchored x is the distance
    // between the content's and the view's left edges: 0 at the start, negative once scrolled.
    content->setAnchorMin({0, 0.5f});
    content->setAnchorMax({0, 0.5f});
    content->setPivot({0, 0.5f});
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->setContent(content);
    scroll->setVertical(false);
    // Added last, after the content and axes are set, so that setup calls are not counted among
    // the notices.
    scroll->onValueChanged.AddListener([this](Vector2 p) { notices.push_back(p); });
  }

  Canvas* canvas = nullptr;
  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  std::vector<Vector2> notices;
};

TEST_F(ScrollTest, NormalizedPositionMapsContentEdgesAndNotifies) {
  build();
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-5f);
  scroll->setHorizontalNormalizedPosition(0.5f);
  // Content of 1000 in a view of 400 hides 600. Position 0.5 shifts the content 300 to the left of
  // the view's edge at -200.
  EXPECT_NEAR(content->GetCanvasRect().xMin(), -200 - 300, 1e-3f) << "half of the 600 hidden units";
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NEAR(notices[0].x, 0.5f, 1e-5f);

  // Both axes are set in one call, which raises a single notice.
  scroll->setNormalizedPosition({1, 0});
  EXPECT_NEAR(content->GetCanvasRect().xMax(), 200, 1e-3f) << "right edges line up";
  EXPECT_EQ(notices.size(), 2u);
  scroll->setHorizontalNormalizedPosition(1.0f);
  EXPECT_EQ(notices.size(), 2u) << "no move, no notice";

  // Moving the content from outside is noticed at the end of the frame.
  content->setAnchoredPosition({-300, 0});
  // Writing the anchored position bypasses the ScrollRect, so the third notice is there only after
  // a frame has run. -300 of 600 reads as 0.5.
  world.Frame(1.0f / 60);
  ASSERT_EQ(notices.size(), 3u);
  EXPECT_NEAR(notices[2].x, 0.5f, 1e-5f);
}

TEST_F(ScrollTest, DragMovesContentWithTheFingerAndStopsAtTheEdges) {
  build();
  CountedButton item;
  MakeButton(item, "Item", content, {100, 0}, {80, 80});
  item.rect->setAnchorMin({0, 0.5f});
  item.rect->setAnchorMax({0, 0.5f});
  UiTestDriver ui(world);

  // Starting on a button inside the content: the scroll view takes the drag.
  ui.DragScreen({640 - 100, 360}, {640 - 250, 360}, 5);
  EXPECT_NEAR(content->GetCanvasRect().xMin(), -200 - 150, 1e-3f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.25f, 1e-5f);
  EXPECT_EQ(item.clicks, 0);
  ASSERT_FALSE(notices.empty());
  EXPECT_NEAR(notices.back().x, 0.25f, 1e-5f);

  // Far past the end: clamped.
  ASSERT_TRUE(ui.Drag("Canvas/Scroll", {0.9f, 0.5f}, {-2.0f, 0.5f}, 4));
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-5f);
  // 750 pixels to the right exceeds the whole range of 600, so the content goes from its far end
  // back to 0 and stops there.
  ui.DragScreen({640 - 150, 360}, {640 + 600, 360}, 4);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-5f);

  // Vertical movement does nothing on a horizontal-only view.
  ui.DragScreen({640, 300}, {640, 420}, 4);
  EXPECT_NEAR(content->GetCanvasRect().center().y, 0.0f, 1e-3f);
}

// A horizontal list of `n` 120x120 pages over a 400x200 viewport.
class SnapTest : public ScrollTest {
 protected:
  // build() leaves the view horizontal, so a vertical list has to switch both axes before the snap
  // component is added. Pages are created under the canvas and handed over by AddChild, after
  // which the tests find them under the content.
  template <class Snap> Snap* buildSnap(int n, bool vertical = false) {
    build();
    if (vertical) {
      scroll->setHorizontal(false);
      scroll->setVertical(true);
    }
    auto* snap = view->gameObject()->AddComponent<Snap>();
    snap->OnSelectionPageChangedEvent.AddListener([this](int p) { pages.push_back(p); });
    for (int i = 0; i < n; ++i) {
      auto* page = MakeRect("Page" + std::to_string(i), canvas->rectTransform(), {0, 0}, {120, 120});
      page->gameObject()->AddComponent<Image>();
      snap->AddChild(page->gameObject());
    }
    return snap;
  }
  std::vector<int> pages;
};

TEST_F(SnapTest, PagesAreLaidOutAndGoToScreenNotifiesAtOnce) {
  auto* snap = buildSnap<HorizontalScrollSnap>(4);
  EXPECT_EQ(snap->pageCount(), 4);
  EXPECT_EQ(snap->CurrentPage(), 0);
  EXPECT_EQ(snap->CurrentPageObject()->name(), "Page0");
  // Each page takes a slot as wide as the view: four slots of 400 make 1600, although the pages
  // themselves remain 120 wide.
  EXPECT_NEAR(content->GetCanvasRect().width, 3 * 400 + 400, 1e-3f);
  EXPECT_NEAR(content->Find("Page0")->gameObject()->GetComponent<Image>()->rectTransform()->GetCanvasRect().center().x,
              0.0f, 1e-3f)
      << "page 0 centred in the view";

  snap->GoToScreen(2);
  EXPECT_EQ(pages, (std::vector<int>{2})) << "raised before GoToScreen returns";
  EXPECT_EQ(snap->CurrentPageObject()->name(), "Page2");
  auto* page2 = dynamic_cast<RectTransform*>(content->Find("Page2"));
  EXPECT_NEAR(page2->GetCanvasRect().center().x, 0.0f, 1e-3f);
  EXPECT_NEAR(page2->GetCanvasRect().width, 120.0f, 1e-3f) << "pages keep their size";

  struct Step {
    void (*act)(ScrollSnapBase*);
    int page;
    size_t notices;
  };
  // The steps build on each other, starting from page 2 with one notice already recorded.
  // `notices` is the running total, so a repeated number means the step was silent; the jump from
  // page 2 to 0 adds one notice, not two.
  const Step steps[] = {
      {[](ScrollSnapBase* s) { s->GoToScreen(2); }, 2, 1},  // same page: silent
      {[](ScrollSnapBase* s) { s->NextScreen(); }, 3, 2},
      {[](ScrollSnapBase* s) { s->NextScreen(); }, 3, 2},  // already last
      {[](ScrollSnapBase* s) { s->GoToScreen(99); }, 3, 2},  // clamped
      {[](ScrollSnapBase* s) { s->PreviousScreen(); }, 2, 3},
      {[](ScrollSnapBase* s) { s->GoToScreen(-5); }, 0, 4},
      {[](ScrollSnapBase* s) { s->PreviousScreen(); }, 0, 4},
  };
  for (const auto& s : steps) {
    s.act(snap);
    EXPECT_EQ(snap->CurrentPage(), s.page);
    EXPECT_EQ(pages.size(), s.notices);
  }

  // Hands back the removed pages. Having no current page left is not reported as a page change, so
  // the total stays at 4.
  auto removed = snap->RemoveAllChildren();
  EXPECT_EQ(removed.size(), 4u);
  EXPECT_EQ(snap->pageCount(), 0);
  EXPECT_EQ(snap->CurrentPageObject(), nullptr);
  EXPECT_EQ(pages.size(), 4u);
}

TEST_F(SnapTest, StartingScreenAppliesAtStart) {
  auto* snap = buildSnap<HorizontalScrollSnap>(3);
  // Set after the pages are added and before the first frame, which is when it takes effect and
  // raises its one notice.
  snap->StartingScreen = 1;
  world.Frame(1.0f / 60);
  EXPECT_EQ(snap->CurrentPage(), 1);
  EXPECT_EQ(pages, (std::vector<int>{1}));
}

TEST_F(SnapTest, ReleasedDragSnapsToTheNearestPage) {
  auto* snap = buildSnap<HorizontalScrollSnap>(4);
  // Lets the component start before the first drag, so that the starting page is not applied in
  // the middle of one.
  world.Frame(1.0f / 60);
  UiTestDriver ui(world);
  struct Case {
    float dx;  // finger movement in pixels (scale 1)
    int page;
  };
  // Each drag starts from the page the previous one settled on. Slots are 400 wide, so the
  // threshold is 200: from page 1, -610 reaches 1 + 1.525 = 2.525 and rounds to 3; from page 3,
  // +390 reaches 2.025 and gives 2; from page 2, +1000 would pass the start and stops at 0.
  const Case cases[] = {
      {-150, 0},  // less than half a page: back
      {-210, 1},  // past half: next
      {-610, 3},  // one and a half pages and a bit
      {+390, 2},
      {+1000, 0},
  };
  for (const auto& c : cases) {
    const int before = snap->CurrentPage();
    ui.DragScreen({640, 360}, {640 + c.dx, 360}, 6);
    EXPECT_EQ(snap->CurrentPage(), c.page) << "from " << before << " by " << c.dx;
    // Four pages have three steps between them, so page p rests at p / 3.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.page / 3.0f, 1e-4f) << "settled on the page";
  }
  // The first drag fell back to page 0 and is missing here: returning to the same page raises
  // nothing.
  EXPECT_EQ(pages, (std::vector<int>{1, 3, 2, 0}));

  // With horizontal scrolling off the list stays put.
  scroll->setHorizontal(false);
  // 300 pixels is past the half-page threshold, so this drag would change the page if the axis
  // were still on.
  ui.DragScreen({640, 360}, {640 - 300, 360}, 6);
  EXPECT_EQ(snap->CurrentPage(), 0);
}

TEST_F(SnapTest, VerticalListRunsTopToBottom) {
  auto* snap = buildSnap<VerticalScrollSnap>(3, true);
  world.Frame(1.0f / 60);
  // Vertical position 1 is the top of the content, so the list starts at 1 where a horizontal one
  // starts at 0.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f) << "page 0 at the top";
  auto* page1 = dynamic_cast<RectTransform*>(content->Find("Page1"));
  EXPECT_NEAR(page1->GetCanvasRect().center().y, -200.0f, 1e-3f) << "one view height below";
  UiTestDriver ui(world);
  // A slot is 200 high here, so 120 pixels passes the halfway mark of 100 and moves on one page.
  ui.DragScreen({640, 300}, {640, 420}, 6);  // pushing up shows the next page
  EXPECT_EQ(snap->CurrentPage(), 1);
  EXPECT_NEAR(page1->GetCanvasRect().center().y, 0.0f, 1e-3f);
  EXPECT_EQ(pages, (std::vector<int>{1}));
}

}  // namespace
