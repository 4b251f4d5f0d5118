// "Ui/UiAchievements" and "Ui/UiLeaderboard", the games service's screens in
// the game's own look, for 1280x720: a window with a title and a close
// button over a vertical snap list of achievement rows (picture, name,
// description, points, tick), or over a column of six leaderboard rows
// (rank, name, kilometres; the first row carries the column titles).
#include <string>

#include "content/ui/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalScrollSnap.h"
#include "game/ui/AchievementContainer.h"
#include "game/ui/LeaderboardContainer.h"
#include "game/ui/UiAchievements.h"
#include "game/ui/UiLeaderboard.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace content::ui {

namespace {

const Color kRow{0.16f, 0.18f, 0.23f, 1.0f};
const Color kPoints{0.98f, 0.78f, 0.16f, 1.0f};
const Color kTick{0.16f, 0.75f, 0.24f, 1.0f};
// Sets both the row's size and the list's page step, so a change here keeps the two in agreement.
constexpr float kRowHeight = 96.0f;

// Stacks the rows under the column's top, one row pitch apart, in child
// order (the copies arrive keeping the template's local values).
class RowColumn : public MonoBehaviour {
 public:
  // The rows are 70 high, so a pitch of 80 leaves 10 between them.
  float pitch = 80.0f;
  // Positions are worked out afresh on each call, so rows added or removed later fall into place
  // without a notice. Row 0 lands at -40, row 1 at -120 and row 5 at -440. A child without a
  // RectTransform is not moved but still uses up a slot.
  void LateUpdate() override {
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
      if (auto* rect = t->GetChild(i)->gameObject()->GetComponent<RectTransform>())
        rect->setAnchoredPosition({0.0f, -40.0f - pitch * static_cast<float>(i)});
    }
  }
};

// The one anchor serves as both corners, so the label keeps its fixed size and is placed from that
// point of the row: the left edge for names, the right edge for points.
Text* RowLabel(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size, int fontSize,
               TextAnchor alignment, FontStyle style = FontStyle::Normal, const Color& color = colors::kText) {
  GameObject* go = Child(name, parent, anchor, anchor, at, size);
  return AddLabel(*go, fontSize, alignment, color, style);
}

void BuildAchievements(GameObject& root) {
  ScreenRoot(root);
  // Added ahead of the window so that the close button can be bound to it.
  auto* screen = root.AddComponent<UiAchievements>();
  GameObject* cover = FillChild("Cover", root.transform());
  AddImage(*cover, colors::kDim);
  Window window = AddWindow("Window", root.transform(), {940.0f, 620.0f}, colors::kWindow);
  Localise(*window.title->gameObject(), "txtMenuAchievements", true);
  Transform* w = window.object->transform();
  AddCloseButton("ButtonClose", w, Call(screen, &UiAchievements::goClose));

  // The view is the window less its margins: 940 - 40 = 900 wide and 620 - 120 = 500 high.
  GameObject* view = Child("scroll", w, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -40.0f}, {-40.0f, -120.0f});
  AddImage(*view, Color::clear());
  // Clips the rows to the view, since the content grows taller than the window shows.
  view->AddComponent<RectMask2D>();
  GameObject* content = Child("Content", view->transform(), {0.0f, 1.0f}, {1.0f, 1.0f});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->setContent(content->GetComponent<RectTransform>());
  scroll->setHorizontal(false);
  auto* snap = view->AddComponent<VerticalScrollSnap>();
  // The step is a share of the view's height: 96 / 500 = 0.192, so five rows take 480 of the 500
  // units. The 500 is written out by hand and must follow any change to the window's height or the
  // view's margins.
  snap->PageStep = kRowHeight / 500.0f;  // five rows in view
  screen->_scroll = snap;

  // The row template, the list's first child until the rows are made.
  GameObject* row = Child("btnAchievement", content->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                          {860.0f, kRowHeight - 8.0f});
  auto* item = row->AddComponent<AchievementContainer>();
  item->_bg = AddImage(*row, kRow, false);
  Transform* r = row->transform();
  GameObject* picture = Child("sprite", r, {0.0f, 0.5f}, {0.0f, 0.5f}, {50.0f, 0.0f}, {72.0f, 72.0f});
  item->_sprite = AddImage(*picture, Color::white(), false);
  Text* name = RowLabel("name", r, {0.0f, 0.5f}, {330.0f, 18.0f}, {480.0f, 36.0f}, 26, TextAnchor::MiddleLeft,
                        FontStyle::Bold);
  // The name and description keep the localising component rather than the label, so a row can be
  // given its text by key. The points below keep the bare label.
  item->_name = Localise(*name->gameObject(), "");
  Text* description = RowLabel("description", r, {0.0f, 0.5f}, {330.0f, -20.0f}, {480.0f, 32.0f}, 20,
                               TextAnchor::MiddleLeft);
  item->_description = Localise(*description->gameObject(), "");
  item->_points = RowLabel("points", r, {1.0f, 0.5f}, {-130.0f, 0.0f}, {180.0f, 40.0f}, 26,
                           TextAnchor::MiddleRight, FontStyle::Bold, kPoints);
  GameObject* tick = Child("tick", r, {1.0f, 0.5f}, {1.0f, 0.5f}, {-20.0f, 0.0f}, {30.0f, 30.0f});
  AddImage(*tick, kTick, false);
  // Hidden in the template, so a copy starts without the mark until it is switched on.
  tick->SetActive(false);
  item->_tick = tick;
  // The row already hangs under the content; this call makes it known to the snap list as well.
  snap->AddChild(row);
  screen->_btnAchievement = item;
}

void BuildLeaderboard(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<UiLeaderboard>();
  GameObject* cover = FillChild("Cover", root.transform());
  AddImage(*cover, colors::kDim);
  Window window = AddWindow("Window", root.transform(), {900.0f, 640.0f}, colors::kWindow);
  Localise(*window.title->gameObject(), "txtMenuLeaderboard", true);
  Transform* w = window.object->transform();
  AddCloseButton("ButtonClose", w, Call(screen, &UiLeaderboard::goClose));

  // The body has no height, so its top and centre coincide at -100. RowColumn puts the first row's
  // centre 40 below, at -140, and the sixth at -540, which ends at -575 in a window 640 high.
  GameObject* body = Child("body", w, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -100.0f}, {820.0f, 0.0f});
  body->AddComponent<RowColumn>();
  screen->_body = body;

  // The row template: the copies are laid out by their index below.
  GameObject* row = Child("lbItem", w, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -130.0f}, {820.0f, 70.0f});
  auto* item = row->AddComponent<LeaderboardContainer>();
  item->_bg = AddImage(*row, kRow, false);
  Transform* r = row->transform();
  item->_position = RowLabel("position", r, {0.0f, 0.5f}, {60.0f, 0.0f}, {100.0f, 50.0f}, 28,
                             TextAnchor::MiddleCenter, FontStyle::Bold);
  item->_name = RowLabel("name", r, {0.0f, 0.5f}, {360.0f, 0.0f}, {460.0f, 50.0f}, 26, TextAnchor::MiddleLeft);
  item->_points = RowLabel("points", r, {1.0f, 0.5f}, {-130.0f, 0.0f}, {220.0f, 50.0f}, 26,
                           TextAnchor::MiddleRight, FontStyle::Bold, kPoints);
  // The titles belong to the row but lie above it, from 4 to 40 units over its top edge, so they
  // need no slot in the column.
  GameObject* titles = Child("titles", r, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 22.0f}, {0.0f, 36.0f});
  Transform* tt = titles->transform();
  // The three titles repeat the anchors and x offsets of the row's labels (60, 360 and -130),
  // which keeps them above their columns. Move a label and its title together.
  Localise(*RowLabel("rank", tt, {0.0f, 0.5f}, {60.0f, 0.0f}, {140.0f, 32.0f}, 20, TextAnchor::MiddleCenter)
                ->gameObject(),
           "txtLeaderboardRank");
  Localise(*RowLabel("rider", tt, {0.0f, 0.5f}, {360.0f, 0.0f}, {460.0f, 32.0f}, 20, TextAnchor::MiddleLeft)
                ->gameObject(),
           "txtLeaderboardName");
  Localise(*RowLabel("distance", tt, {1.0f, 0.5f}, {-130.0f, 0.0f}, {220.0f, 32.0f}, 20, TextAnchor::MiddleRight)
                ->gameObject(),
           "txtDistance");
  // Off in the template, so that a copy shows column titles only when they are switched on for it.
  titles->SetActive(false);
  item->_titles = titles;
  screen->_lbItem = item;
}

// Runs at program start and ties each template name to its builder; the value is not used.
const bool registered = [] {
  Resources::RegisterTemplate("Ui/UiAchievements", BuildAchievements);
  Resources::RegisterTemplate("Ui/UiLeaderboard", BuildLeaderboard);
  return true;
}();

}  // namespace

}  // namespace content::ui
