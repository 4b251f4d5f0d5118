/*
 * Checks which object a screen point hits and which pointer notices follow from it. Raycasts are
 * tested directly against overlapping rects, canvases, groups and masks, while presses and drags
 * go through UiTestDriver or InputInjector and are observed by CountedButton and by Recorder,
 * which logs notices in the order they arrive. Targets are mostly placed around the screen centre
 * (640, 360) with y pointing up, so the order of siblings and the state of covering objects decide
 * who gets the input. Objects created later under the same parent lie on top, which makes the
 * order of the MakeRect calls part of each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using uitest::CountedButton;
using uitest::MakeButton;
using uitest::MakeRect;

namespace {

class EventSystemTest : public uitest::UiScene {};

// Records the pointer notices a component receives.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  std::vector<std::string> log;
  // These are written by OnDrag alone, so they keep their initial values until a drag has really
  // begun.
  Vector2 lastPress, lastPosition;
  void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
  void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
  // Both points are copied out during the call, as the event data is only lent to the handler by
  // reference.
  void OnDrag(PointerEventData& e) override {
    log.push_back("drag");
    lastPress = e.pressPosition;
    lastPosition = e.position;
  }
  void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

TEST_F(EventSystemTest, TopMostTargetWinsAcrossSiblingsChildrenAndCanvases) {
  Canvas* back = MakeCanvas("Back");
  Canvas* front = MakeCanvas("Front");
  // Top and A overlap around (490, 360); the higher order puts the whole front canvas above
  // everything in the back one.
  front->setSortingOrder(5);
  auto* a = MakeRect("A", back->rectTransform(), {0, 0}, {400, 400});
  a->gameObject()->AddComponent<Image>();
  // A covers x 440 to 840 and B covers 540 to 940, both from y 160 to 560. They share x 540 to
  // 840, and a point at x = 490 is in A only.
  auto* b = MakeRect("B", back->rectTransform(), {100, 0}, {400, 400});
  b->gameObject()->AddComponent<Image>();
  auto* bChild = MakeRect("BChild", b, {0, 0}, {100, 100});
  bChild->gameObject()->AddComponent<Image>();
  auto* top = MakeRect("Top", front->rectTransform(), {-150, 0}, {100, 100});
  top->gameObject()->AddComponent<Image>();
  // The label's centre is at 640 - 150 = 490 and 360 + 150 = 510, the point used below to show
  // that a hit passes through it to A.
  auto* label = MakeRect("Label", a, {-150, 150}, {50, 50});
  label->gameObject()->AddComponent<Text>()->setRaycastTarget(false);

  EventSystem& es = EventSystem::current();
  struct Case {
    Vector2 screen;
    const char* expected;  // nullptr: nothing
  };
  const Case cases[] = {
      {{490, 200}, "A"},     // only A
      {{690, 510}, "B"},     // A and B overlap: the later sibling
      {{740, 360}, "BChild"},  // a child draws over its parent
      {{490, 360}, "Top"},   // the higher canvas wins over A
      {{490, 510}, "A"},     // the label over A is not a raycast target
      {{100, 100}, nullptr},
  };
  for (const auto& c : cases) {
    RaycastResult r = es.Raycast(c.screen);
    if (!c.expected) {
      EXPECT_FALSE(r.isValid()) << c.screen.x << "," << c.screen.y;
    } else {
      ASSERT_TRUE(r.isValid()) << c.expected;
      EXPECT_EQ(r.gameObject->name(), c.expected);
    }
  }
  // RaycastAll also returns what lies beneath: both B and A contain this point.
  EXPECT_EQ(es.RaycastAll({690, 510}).size(), 2u);

  front->setSortingOrder(-1);  // overlays are ordered by sortingOrder
  EXPECT_EQ(es.Raycast({490, 360}).gameObject.get(), a->gameObject());
  top->gameObject()->SetActive(false);
  // The front canvas is raised again first, so the only thing that can keep Top from being hit is
  // that it is inactive.
  front->setSortingOrder(5);
  EXPECT_EQ(es.Raycast({490, 360}).gameObject.get(), a->gameObject()) << "inactive objects are not hit";
}

TEST_F(EventSystemTest, ClicksReachOnlyInteractableUncoveredButtons) {
  struct Case {
    const char* what;
    // Each setup changes one thing about the button or its cover. The cases about the button
    // itself hide the cover first, or it would swallow the press and they would pass for the wrong
    // reason.
    std::function<void(CountedButton&, RectTransform* cover)> setup;
    int clicks;
  };
  const Case cases[] = {
      {"plain button", [](CountedButton&, RectTransform* c) { c->gameObject()->SetActive(false); }, 1},
      {"not interactable",
       [](CountedButton& b, RectTransform* c) {
         c->gameObject()->SetActive(false);
         b.button->setInteractable(false);
       },
       0},
      {"disabled component",
       [](CountedButton& b, RectTransform* c) {
         c->gameObject()->SetActive(false);
         b.button->setEnabled(false);
       },
       0},
      {"group not interactable",
       [](CountedButton& b, RectTransform* c) {
         c->gameObject()->SetActive(false);
         // The group is added to the panel around the button, so this tests that the state is
         // inherited from a parent.
         b.rect->parent()->gameObject()->AddComponent<CanvasGroup>()->setInteractable(false);
       },
       0},
      {"covered by a later image", [](CountedButton&, RectTransform*) {}, 0},
      {"cover lets raycasts through",
       [](CountedButton&, RectTransform* c) { c->gameObject()->AddComponent<CanvasGroup>()->setBlocksRaycasts(false); },
       1},
      {"cover not a raycast target",
       [](CountedButton&, RectTransform* c) { c->gameObject()->GetComponent<Image>()->setRaycastTarget(false); }, 1},
      {"cover's group ignores a blocking parent group",
       [](CountedButton&, RectTransform* c) {
         // The parent group lets raycasts through, which alone would uncover the button. The
         // cover's own group ignores its parents and blocks again, so no click arrives.
         c->parent()->gameObject()->AddComponent<CanvasGroup>()->setBlocksRaycasts(false);
         auto* g = c->gameObject()->AddComponent<CanvasGroup>();
         g->setIgnoreParentGroups(true);
       },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new World for each case keeps the groups and covers of one case out of the next.
    // MakeCanvas and the driver then work in this world, not in the fixture's.
    World w;
    Canvas* canvas = MakeCanvas();
    auto* panel = MakeRect("Panel", canvas->rectTransform(), {0, 0}, {800, 600});
    CountedButton play;
    MakeButton(play, "ButtonPlay", panel, {0, 0});
    // The overlay is created after the panel and fills the whole screen, so it lies above the
    // button unless a setup changes that.
    auto* coverParent = MakeRect("Overlay", canvas->rectTransform(), {0, 0}, {1280, 720});
    auto* cover = MakeRect("Cover", coverParent, {0, 0}, {1280, 720});
    // The cover is fully transparent but still a raycast target: what counts is the rect and the
    // flag, not what can be seen.
    cover->gameObject()->AddComponent<Image>()->setColor(Color::clear());
    c.setup(play, cover);
    UiTestDriver ui(w);
    // Press answers whether the path was found, not whether the click arrived, so it is true even
    // in the cases that expect no clicks.
    ASSERT_TRUE(ui.Press("Canvas/Panel/ButtonPlay"));
    EXPECT_EQ(play.clicks, c.clicks);
  }
}

TEST_F(EventSystemTest, PressesBubbleToTheButtonAndDragsCancelTheClick) {
  Canvas* canvas = MakeCanvas();
  CountedButton b;
  MakeButton(b, "Button", canvas->rectTransform(), {0, 0}, {300, 100});
  auto* label = MakeRect("Label", b.rect, {0, 0}, {300, 100});
  label->gameObject()->AddComponent<Text>()->setText("Play");  // a raycast target over the button
  UiTestDriver ui(world);

  ASSERT_TRUE(ui.Press("Canvas/Button/Label"));
  EXPECT_EQ(b.clicks, 1) << "the press on the label reaches the button";

  // Released outside: no click.
  ui.DragScreen({640, 360}, {640, 600}, 3);
  EXPECT_EQ(b.clicks, 1);

  // A drag handler above takes the press once the pointer moves far enough.
  auto* rec = canvas->gameObject()->AddComponent<Recorder>();
  canvas->gameObject()->AddComponent<Image>();
  ui.DragScreen({640, 360}, {660, 360}, 4);
  EXPECT_EQ(b.clicks, 1) << "a drag is not a click";
  // The drag covers 20 pixels in four steps of 5. The first step stays under the threshold, so the
  // drag begins on the second and three steps report "drag". There is no "down" or "up", because
  // the button below takes those.
  EXPECT_EQ(rec->log, (std::vector<std::string>{"begin", "drag", "drag", "drag", "end"}));
  EXPECT_EQ(rec->lastPress, Vector2(640, 360));
  EXPECT_EQ(rec->lastPosition, Vector2(660, 360));

  // Small movements stay under the drag threshold and still click.
  ui.DragScreen({640, 360}, {645, 362}, 2);
  EXPECT_EQ(b.clicks, 2);
}

TEST_F(EventSystemTest, MaskClipsHitsAndDownUpClickOrder) {
  Canvas* canvas = MakeCanvas();
  auto* view = MakeRect("View", canvas->rectTransform(), {0, 0}, {200, 200});
  view->gameObject()->AddComponent<Mask>();
  auto* inside = MakeRect("Inside", view, {0, 0}, {100, 100});
  inside->gameObject()->AddComponent<Image>();
  // The view spans x 540 to 740 and this child 890 to 990, so it lies wholly outside its parent
  // and only clipping can hide it from a hit.
  auto* outside = MakeRect("Outside", view, {300, 0}, {100, 100});
  outside->gameObject()->AddComponent<Image>();
  EventSystem& es = EventSystem::current();
  EXPECT_EQ(es.Raycast({640, 360}).gameObject->name(), "Inside");
  EXPECT_FALSE(es.Raycast({640 + 300, 360}).isValid()) << "scrolled out of the viewport";
  // Switching the mask off makes the same point hit, which shows that the mask caused the earlier
  // miss and not the child's position.
  view->gameObject()->GetComponent<Mask>()->setEnabled(false);
  EXPECT_EQ(es.Raycast({640 + 300, 360}).gameObject->name(), "Outside");

  // The first mask stays disabled, so the clipping seen next can come only from the RectMask2D.
  view->gameObject()->AddComponent<RectMask2D>();
  EXPECT_FALSE(es.Raycast({640 + 300, 360}).isValid());

  auto* rec = inside->gameObject()->AddComponent<Recorder>();
  InputInjector::MouseMove({640, 360});
  InputInjector::MouseDown(0);
  // A frame runs while the button is held, so the press can be checked by itself before the
  // release.
  world.Frame(1.0f / 60);
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down"}));
  InputInjector::MouseUp(0);
  world.Frame(1.0f / 60);
  // Up and click arrive in the same frame, with up first; a handler can rely on the press being
  // over when the click comes.
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_TRUE(es.IsPointerOverGameObject(-1));
}

TEST_F(EventSystemTest, DriverReportsMissingPathsAndDestroyedButtonIsSafe) {
  Canvas* canvas = MakeCanvas();
  UiTestDriver ui(world);
  LogCapture cap;
  EXPECT_FALSE(ui.Press("Canvas/Nope"));
  EXPECT_TRUE(cap.contains(LogLevel::Error, "Canvas/Nope"));

  // A click handler that destroys its own button at once.
  CountedButton b;
  MakeButton(b, "Close", canvas->rectTransform(), {0, 0});
  GameObject* go = b.rect->gameObject();
  // The counting listener was added before this one, so the click is counted before the object
  // goes. The remaining event handling must then cope with a target that vanished in the middle of
  // the call.
  b.button->onClick.AddListener([go] { DestroyImmediate(go); });
  ASSERT_TRUE(ui.Press("Canvas/Close"));
  // The count lives in the test's own struct and can be read after the button is destroyed;
  // b.button and b.rect must not be used any more.
  EXPECT_EQ(b.clicks, 1);
  EXPECT_EQ(GameObject::Find("Canvas/Close"), nullptr);
  ui.PressAt({640, 360});  // nothing left to hit
}

// "**" stands for any chain of objects, even none; only active objects
// are found, the first depth first.
TEST_F(EventSystemTest, DriverPathsMatchAnyChainOfObjects) {
  Canvas* canvas = MakeCanvas();
  RectTransform* screen = MakeRect("Screen", canvas->rectTransform());
  RectTransform* panel = MakeRect("Panel", screen);
  RectTransform* ok = MakeRect("Ok", MakeRect("Row", panel));
  RectTransform* hidden = MakeRect("Hidden", screen);
  MakeRect("Ok", hidden);
  // Only the parent is switched off. The "Ok" below it counts as inactive through it and must not
  // be found, even by its full chain.
  hidden->gameObject()->SetActive(false);
  struct Case {
    const char* path;
    GameObject* found;
  };
  const Case cases[] = {
      {"**/Ok", ok->gameObject()},
      {"Canvas/**/Ok", ok->gameObject()},
      {"Canvas/Screen/**/Row/Ok", ok->gameObject()},
      {"Canvas/**/Screen/**", screen->gameObject()},
      {"**/Panel/Ok", nullptr},
      {"Canvas/**/Hidden/Ok", nullptr},
      {"Canvas/Screen/Panel", panel->gameObject()},
  };
  for (const Case& c : cases) EXPECT_EQ(UiTestDriver::Find(c.path), c.found) << c.path;
}

}  // namespace
