// "Ui/UiMenuMap", the mode map, laid out for 1280x720: a map seven pieces
// wide (a start road, fields, forest, city, canyon, coast and a harbour at
// night) that scrolls sideways under the title; the story levels stand on a
// winding path across it; the panel of the chosen mode on the right; the
// four mode buttons along the bottom with play on the right; back and the
// rewarded video at the top.
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "content/ui/UiBuild.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UILineRenderer.h"
#include "game/ui/ScrollRectEnsureVisible.h"
#include "game/ui/UiMenuMap.h"
#include "game/ui/UiMenuMap_LevelButtonsManager.h"
#include "game/ui/UiMenuMap_ModesButtonsManager.h"
#include "game/ui/UiMenuMap_Panels.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace content::ui {
namespace {

// Builds the whole mode map screen in code: BuildScreen puts UiMenuMap on the root, and a helper
// for each area creates its objects and stores them in the fields of the screen, panel and manager
// components. Siblings are drawn in the order they are created, so the map is built first, then
// the panels, the mode buttons and the actions. Taps go to handlers on those components, while
// MenuMapPanelStates reads the root's animator after each update and hides the panels that do not
// belong to its state. Places and sizes are offsets from anchors, so most depend on their
// neighbours' numbers.
constexpr float kPieceWidth = 900.0f;
// Fifteen anchors fit the map: the last stands at x 900 + 140 + 370 * 14 = 6220, and seven pieces
// end at 6300. A sixteenth at the same spacing would stand at 6590, past the harbour's edge.
constexpr int kAnchors = 15;
constexpr float kShowSeconds = 0.3f;
// Used as the length of the EXIT_LEVEL state, the one state besides the showing ones that a
// trigger can start on the screen's animator.
constexpr float kExitSeconds = 0.35f;

const Color kPanel{0.06f, 0.07f, 0.09f, 0.85f};
const Color kMark{1.0f, 0.78f, 0.10f, 1.0f};
const Color kOff{0.30f, 0.32f, 0.36f, 1.0f};
const Color kDisabled{0.35f, 0.35f, 0.38f, 1.0f};
const Color kAvailable{0.93f, 0.42f, 0.08f, 1.0f};
const Color kCompleted{0.16f, 0.62f, 0.25f, 1.0f};
const Color kPathOpen{1.0f, 0.85f, 0.25f, 1.0f};
const Color kPathClosed{0.55f, 0.55f, 0.58f, 0.8f};
const Color kRoad{0.22f, 0.22f, 0.24f, 1.0f};

// One map piece: its ground, a band of road and a few shapes of its land.
struct Piece {
  const char* name;
  Color ground;
  Color shape;
  // Shared by all six shapes of the piece. The tallest, 150 in the city, reaches down to -20 - 75
  // = -95 from the middle, still clear of the road, whose top edge is at -177.
  Vector2 shapeSize;
};
// The index is the piece's place from the left, and BuildStoryLevel also picks its road swatches
// by index, so reordering the rows changes both. Raising kPieces without adding a row would leave
// a null name, which BuildPieces appends to a string.
const std::array<Piece, ScrollRectEnsureVisible::kPieces> kPieceLooks = {{
    {"Road", {0.42f, 0.55f, 0.30f, 1.0f}, {0.30f, 0.30f, 0.32f, 1.0f}, {60.0f, 30.0f}},
    {"Fields", {0.62f, 0.70f, 0.28f, 1.0f}, {0.85f, 0.75f, 0.30f, 1.0f}, {140.0f, 80.0f}},
    {"Forest", {0.18f, 0.40f, 0.20f, 1.0f}, {0.08f, 0.28f, 0.12f, 1.0f}, {50.0f, 90.0f}},
    {"City", {0.45f, 0.47f, 0.52f, 1.0f}, {0.62f, 0.65f, 0.72f, 1.0f}, {70.0f, 150.0f}},
    {"Canyon", {0.72f, 0.42f, 0.22f, 1.0f}, {0.55f, 0.28f, 0.14f, 1.0f}, {160.0f, 110.0f}},
    {"Coast", {0.20f, 0.50f, 0.75f, 1.0f}, {0.92f, 0.85f, 0.60f, 1.0f}, {180.0f, 50.0f}},
    {"Harbour", {0.10f, 0.12f, 0.25f, 1.0f}, {0.95f, 0.80f, 0.35f, 1.0f}, {40.0f, 120.0f}},
}};

// Shows only the panel of the animator's state: the screen switches a
// panel on, the state of the chosen mode hides the others.
class MenuMapPanelStates : public MonoBehaviour {
 public:
  Ref<Animator> _animator;
  // The options panel serves two modes, endless and the race against the computer, so five showing
  // states share four panels.
  Ref<GameObject> _story, _options, _multiplayer, _level;

  // Runs after the frame's Update calls, so a panel switched on there can be hidden again before
  // the frame ends. It only ever switches panels off; showing one is left to others. In a state
  // not listed here, such as idle or EXIT_LEVEL, it returns early and the panels stay as they are,
  // so the chosen panel remains during the exit.
  void LateUpdate() override {
    Animator* animator = _animator.get();
    if (!animator) return;
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    const GameObject* keep = nullptr;
    if (state.IsName("SHOW_HISTORY")) keep = _story.get();
    else if (state.IsName("SHOW_ENDLESS") || state.IsName("SHOW_RACEIA")) keep = _options.get();
    else if (state.IsName("SHOW_MULTIPLAYER")) keep = _multiplayer.get();
    else if (state.IsName("SHOW_LEVEL")) keep = _level.get();
    else return;
    // When the reference for the current state is empty, keep is null and every panel that is
    // still active gets hidden. The activeSelf test avoids switching off a panel that is off
    // already.
    for (const Ref<GameObject>* panel : {&_story, &_options, &_multiplayer, &_level})
      if (GameObject* p = panel->get(); p && p != keep && p->activeSelf()) p->SetActive(false);
  }
};

// Builds a controller in which each trigger has a parameter and a state of the same name, so
// firing "SHOW_LEVEL" leads to the state "SHOW_LEVEL" from wherever the animator stands. The names
// must match what the components fire and what MenuMapPanelStates tests with IsName.
std::shared_ptr<AnimatorController> Controller(const char* name, std::initializer_list<const char*> triggers,
                                               float exitSeconds) {
  auto c = std::make_shared<AnimatorController>(name);
  c->AddState({.name = "idle", .length = 1.0f, .loop = true});
  for (const char* trigger : triggers) {
    c->AddParameter(trigger, AnimatorControllerParameterType::Trigger);
    // Compared as a std::string because == on two char pointers would compare addresses, not
    // letters. Only the exit state plays once with its own length; the others loop, so they hold
    // until another trigger comes.
    const bool exit = std::string(trigger) == "EXIT_LEVEL";
    c->AddState({.name = trigger, .length = exit ? exitSeconds : kShowSeconds, .loop = !exit});
    // Reaching a state from any other saves writing a transition for each pair of modes. With
    // canTransitionToSelf off, a trigger for the state already playing does not restart it.
    c->AddAnyStateTransition(
        {.to = trigger, .conditions = {{AnimatorConditionMode::If, trigger}}, .canTransitionToSelf = false});
  }
  return c;
}

// The anchor serves as both the lower and the upper one, so the label keeps its size whatever the
// parent's size. It returns the Text for callers that write a changing value; KeyLabel returns the
// object, for words that are translated and then shown or hidden as a whole.
Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size, int fontSize,
            TextAnchor alignment = TextAnchor::MiddleCenter, const Color& color = colors::kText,
            FontStyle style = FontStyle::Bold) {
  GameObject* go = Child(name, parent, anchor, anchor, at, size);
  return AddLabel(*go, fontSize, alignment, color, style);
}

GameObject* KeyLabel(const std::string& name, Transform* parent, const std::string& key, Vector2 at, Vector2 size,
                     int fontSize, const Color& color = colors::kText) {
  GameObject* go = Child(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
  AddLabel(*go, fontSize, TextAnchor::MiddleCenter, color, FontStyle::Bold);
  Localise(*go, key, true);
  return go;
}

// The image is added with false as its last argument, so the box is only a look: taps on it reach
// the button or map underneath.
GameObject* Box(const std::string& name, Transform* parent, Vector2 at, Vector2 size, const Color& color) {
  GameObject* go = Child(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
  AddImage(*go, color, false);
  return go;
}

// ---- the map ----

void BuildPieces(Transform* content, ScrollRectEnsureVisible& scroll) {
  for (int i = 0; i < ScrollRectEnsureVisible::kPieces; ++i) {
    const Piece& look = kPieceLooks[static_cast<size_t>(i)];
    // The anchors pin the piece to the content's left edge and stretch it over the full height, so
    // a height of 0 means no difference from the parent. The half places its middle: piece 0 at
    // 450, piece 6 at 5850, with no gap between neighbours.
    GameObject* piece = Child(std::string("Piece") + std::to_string(i) + look.name, content, {0.0f, 0.0f},
                              {0.0f, 1.0f}, {kPieceWidth * (static_cast<float>(i) + 0.5f), 0.0f},
                              {kPieceWidth, 0.0f});
    AddImage(*piece, look.ground, false);
    Transform* t = piece->transform();
    // A road winds through every piece; the land's shapes stand around it.
    GameObject* road = Child("road", t, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, -200.0f}, {0.0f, 46.0f});
    // The band spans the full width at the same height in each piece, so the seven roads join into
    // one across the map.
    AddImage(*road, kRoad, false);
    for (int s = 0; s < 6; ++s) {
      // The six shapes stand at x -360, -215, -70, 75, 220 and 365 from the piece's middle.
      const float x = -360.0f + 145.0f * static_cast<float>(s);
      // Even shapes form an upper row at 170; odd ones vary through s % 3, giving 10, 40 and -20
      // for s = 1, 3 and 5.
      const float y = (s % 2 == 0) ? 170.0f : 40.0f - 30.0f * static_cast<float>(s % 3);
      Box("shape" + std::to_string(s), t, {x, y}, look.shapeSize, look.shape);
    }
    scroll.mapPieces[static_cast<size_t>(i)] = piece;
  }
}

// The level button's template: three state looks, three mode icons, the
// highlight behind and the number.
GameObject* BuildLevelButton(Transform* parent) {
  GameObject* go = Child("LevelButton", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {84.0f, 84.0f});
  auto* level = go->AddComponent<UiMenuMap_LevelButton>();
  Transform* t = go->transform();
  // Created first so that it lies behind the state looks. At 104 against their 84 it shows as a
  // frame 10 wide on each side.
  level->_img_bgSelected = Box("img_bgSelected", t, {}, {104.0f, 104.0f}, kMark);
  // The three state looks cover the same square, so the one created last would hide the others if
  // all were active; the level's state is readable only when a single one is on.
  level->_imgDisabled = Box("imgDisabled", t, {}, {84.0f, 84.0f}, kDisabled);
  level->_imgAvailable = Box("imgAvailable", t, {}, {84.0f, 84.0f}, kAvailable);
  level->_imgCompleted = Box("imgCompleted", t, {}, {84.0f, 84.0f}, kCompleted);
  // The looks let taps through, so the button needs an image of its own to be hit. A clear one
  // takes the taps without being seen and works whichever look is on.
  AddImage(*go, Color::clear());
  go->AddComponent<Button>()->onClick.AddListener(Call(level, &UiMenuMap_LevelButton::OnPress));
  auto icon = [&](const char* name, const char* text) {
    GameObject* mark = Box(name, t, {0.0f, -30.0f}, {44.0f, 22.0f}, colors::kWindow);
    AddLabel(*FillChild("Text", mark->transform()), 16, TextAnchor::MiddleCenter)->setText(text);
    return mark;
  };
  level->_imgMode_Race = icon("imgMode_Race", "VS");
  level->_imgMode_EndlessOneWay = icon("imgMode_EndlessOneWay", ">>");
  level->_imgMode_EndlessTwoWay = icon("imgMode_EndlessTwoWay", "<>");
  return go;
}

void BuildLevels(Transform* content, UiMenuMap& screen, Transform* root) {
  GameObject* holder = Child("StoryLevels", content, {0.0f, 0.0f}, {0.0f, 0.0f}, {}, {0.0f, 0.0f});
  // A holder of no size with its pivot in the corner makes the children's offsets plain map
  // coordinates, measured from the content's lower left. The lines and the anchors rely on this to
  // share one origin.
  holder->GetComponent<RectTransform>()->setPivot({0.0f, 0.0f});
  auto* manager = holder->AddComponent<UiMenuMap_LevelButtonsManager>();
  screen._StoryLevelsButtonsManager = manager;
  screen._ButtonsStoryLevels = holder;

  // The path lines first, so the buttons draw over them. Their holder sits
  // 50 below and left of the anchors' origin: the manager places each line
  // 50 up and right, on the anchors' origin.
  GameObject* lines = Child("Lines", holder->transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, {-50.0f, -50.0f}, {0.0f, 0.0f});
  auto line = [&](const char* name, const Color& color) {
    GameObject* go = Child(name, lines->transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, {}, {0.0f, 0.0f});
    go->GetComponent<RectTransform>()->setPivot({0.0f, 0.0f});
    auto* renderer = go->AddComponent<UILineRenderer>();
    renderer->setColor(color);
    renderer->setLineThickness(10.0f);
    // The path crosses much of the map; taking touches would make it catch drags meant for the map
    // behind it.
    renderer->setRaycastTarget(false);
    return renderer;
  };
  // The closed path is created before the open one, so where both run along the same stretch the
  // open colour lies on top.
  manager->_lineInactiveLevels = line("lineInactiveLevels", kPathClosed);
  manager->_lineActiveLevels = line("lineActiveLevels", kPathOpen);

  // One anchor per level along a winding path from the fields to the
  // harbour.
  GameObject* anchors = Child("Positions", holder->transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, {}, {0.0f, 0.0f});
  anchors->GetComponent<RectTransform>()->setPivot({0.0f, 0.0f});
  for (int i = 0; i < kAnchors; ++i) {
    // Starts 140 into the second piece and moves 370 a level, so level 1 stands at x 1040 and
    // level 2 at 1410.
    const float x = kPieceWidth * 1.0f + 140.0f + 370.0f * static_cast<float>(i);
    // The sine keeps the height between 180 and 420. The angle is in radians: level 1 gets 300 and
    // level 2 gets 300 + 120 * sin(1.1), about 407.
    const float y = 300.0f + 120.0f * std::sin(static_cast<float>(i) * 1.1f);
    // The names count from 1, Position1 to Position15, while i counts from 0. The anchors have no
    // size and no image, as only their places matter.
    Child("Position" + std::to_string(i + 1), anchors->transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, {x, y}, {0.0f, 0.0f});
  }
  manager->_PositionsParent = anchors;

  // The template hangs on the screen's root, not on the map, and is switched off at once;
  // otherwise it would show as an extra level button in the middle of the screen.
  GameObject* prefab = BuildLevelButton(root);
  prefab->SetActive(false);
  manager->_buttonPrefab = prefab;
}

// Nests a wide content object in a view that fills the screen. The view clips it and takes the
// drags, and the ScrollRect moves the content sideways.
void BuildMap(GameObject& root, UiMenuMap& screen) {
  GameObject* view = Child("Map", root.transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  AddImage(*view, colors::kWindow);  // catches the drags
  view->AddComponent<RectMask2D>();
  GameObject* content = Child("Content", view->transform(), {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f},
                              {kPieceWidth * ScrollRectEnsureVisible::kPieces, 0.0f});
  auto* contentRect = content->GetComponent<RectTransform>();
  // With the pivot on the left edge, an anchored position of 0 sets the start of the road on the
  // view's left edge. In a view 1280 wide the 6300 of map can then slide 5020 to the left.
  contentRect->setPivot({0.0f, 0.5f});
  contentRect->setAnchoredPosition({0.0f, 0.0f});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->setContent(contentRect);
  scroll->setVertical(false);
  auto* center = view->AddComponent<ScrollRectEnsureVisible>();
  center->MaskTransform = view->GetComponent<RectTransform>();
  center->_dragueable = content->transform();
  screen._Scroll_Center = center;
  Ref<ScrollRectEnsureVisible> pieces(center);
  // The listener keeps a Ref instead of the raw pointer and tests it on each call, so a scroll
  // event that arrives when the component is gone does nothing.
  scroll->onValueChanged.AddListener([pieces](Vector2 at) {
    if (ScrollRectEnsureVisible* s = pieces.get()) s->LoadDynamicallyMap(at.x, at.y);
  });

  // The pieces come before the levels because both are children of the content: built the other
  // way round, the grounds would cover the path and its buttons.
  BuildPieces(content->transform(), *center);
  // The item the map centres on for a mode: the start of the road.
  GameObject* modes = Child("ModesMapCenter", content->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {520.0f, 0.0f},
                            {200.0f, 200.0f});
  // It has no image, so it never shows; only its rectangle counts. At x 520 it lies inside the
  // first piece, which ends at 900.
  screen._ModesMapCenter = modes->GetComponent<RectTransform>();
  BuildLevels(content->transform(), screen, root.transform());
}

// ---- the panels ----

GameObject* PanelWindow(const std::string& name, Transform* parent) {
  // All four panels take this same rectangle, so two active at once would overlap. It is 360 wide
  // around -200, leaving 20 to the right edge. On a height of 720 it covers 190 to 590, between
  // the play button's top at 105 and the header's bottom at 610.
  GameObject* panel = Child(name, parent, {1.0f, 0.5f}, {1.0f, 0.5f}, {-200.0f, 30.0f}, {360.0f, 400.0f});
  // Unlike the boxes, this image takes touches, so a drag that starts on the panel does not scroll
  // the map behind it.
  AddImage(*panel, kPanel);
  return panel;
}

// A row of marks with arrows: exactly one mark shows at a time.
struct Row {
  GameObject* group;
  std::vector<GameObject*> marks;
};
// Stacks one label per key in the middle of the row and returns them in the order of the keys.
// Callers read the marks by number, so a changed key list needs the same change where the marks
// are assigned. Nothing is hidden here: all marks start active, and the owning panel has to choose
// the one that shows.
Row ArrowRow(const std::string& name, Transform* panel, float y, std::initializer_list<const char*> keys,
             std::function<void()> prev, std::function<void()> next) {
  GameObject* group = Child(name, panel, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {340.0f, 60.0f});
  Row row{group, {}};
  for (const char* key : keys) {
    // Drops the "txt" prefix to name the object: "txtEasy" gives "Easy". A key shorter than three
    // letters would make substr throw.
    std::string markName = std::string(key).substr(3);
    row.marks.push_back(KeyLabel(markName, group->transform(), key, {}, {200.0f, 50.0f}, 24, kMark));
  }
  // An empty function means that the row has no such arrow, so the choice between two values can
  // do with "Next" alone.
  if (prev)
    AddButton("Prev", group->transform(), "", {0.0f, 0.5f}, {0.0f, 0.5f}, {30.0f, 0.0f}, {50.0f, 50.0f},
              colors::kButtonQuiet, std::move(prev))
        ->gameObject();
  if (next)
    AddButton("Next", group->transform(), "", {1.0f, 0.5f}, {1.0f, 0.5f}, {-30.0f, 0.0f}, {50.0f, 50.0f},
              colors::kButtonQuiet, std::move(next));
  // Finds the arrows by name after both had their chance to be created; one that was left out
  // yields null and is skipped.
  for (const char* arrow : {"Prev", "Next"})
    if (Transform* button = group->transform()->Find(arrow))
      AddLabel(*FillChild("Text", button), 28, TextAnchor::MiddleCenter)->setText(arrow[0] == 'P' ? "<" : ">");
  return row;
}

UiMenuMap_Panel_Configurations* BuildConfigurations(Transform* parent) {
  GameObject* panel = PanelWindow("Panel_Configurations", parent);
  auto* options = panel->AddComponent<UiMenuMap_Panel_Configurations>();
  Transform* t = panel->transform();
  using P = UiMenuMap_Panel_Configurations;
  // This row and the endless row below share the place at y -50, since each belongs to a different
  // mode. Their groups are handed over separately so that one can be hidden while the other shows.
  Row level = ArrowRow("IaLevels", t, -50.0f, {"txtEasy", "txtNormal", "txtHard", "txtExtreme"},
                       Call(options, &P::OnIALevelPrev), Call(options, &P::OnIALevelNext));
  options->_IaLevels_group = level.group;
  options->_IaLevels_Easy = level.marks[0];
  options->_IaLevels_Normal = level.marks[1];
  options->_IaLevels_Hard = level.marks[2];
  options->_IaLevels_Extreme = level.marks[3];
  // Hangs on the difficulty row's group, so it disappears together with that row. Its middle lies
  // 20 below the row's lower edge, in the gap above the weather.
  options->_IaLevels_Coins =
      Label("IaLevels_Coins", level.group->transform(), {0.5f, 0.0f}, {0.0f, -20.0f}, {200.0f, 34.0f}, 24,
            TextAnchor::MiddleCenter, kMark);
  Row endless = ArrowRow("EndlessType", t, -50.0f, {"txtOneWay", "txtTwoWay"}, {}, Call(options, &P::OnEndlesstNext));
  options->_EndlessType_group = endless.group;
  options->_EndlessType_OneWay = endless.marks[0];
  options->_EndlessType_TwoWay = endless.marks[1];
  Row weather = ArrowRow("Weather", t, -180.0f, {"txtCleared", "txtCloudy", "txtSnowy", "txtStormy"},
                         Call(options, &P::OnWeatherPrev), Call(options, &P::OnWeatherNext));
  options->_weather_Clear = weather.marks[0];
  options->_weather_Fog = weather.marks[1];
  options->_weather_Snow = weather.marks[2];
  options->_weather_Storm = weather.marks[3];
  Row day = ArrowRow("DayNight", t, -290.0f, {"txtDay", "txtNight"}, {}, Call(options, &P::OnDayNightNext));
  options->_Day = day.marks[0];
  options->_Night = day.marks[1];
  return options;
}

UiMenuMap_Panel_Multiplayer* BuildMultiplayer(Transform* parent) {
  GameObject* panel = PanelWindow("Panel_Multiplayer", parent);
  auto* multiplayer = panel->AddComponent<UiMenuMap_Panel_Multiplayer>();
  Button* quick = AddButton("SelectQuickmatch", panel->transform(), "txtQuickmatch", {0.5f, 0.5f}, {0.5f, 0.5f},
                            {0.0f, 40.0f}, {300.0f, 90.0f}, colors::kButtonQuiet,
                            Call(multiplayer, &UiMenuMap_Panel_Multiplayer::SelectQuickmatch));
  // Stretched along the button's lower edge: 8 high with its middle 4 up, it forms an underline
  // that follows the button's width.
  GameObject* mark = Child("imgQuickmatchSelected", quick->transform(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 4.0f},
                           {0.0f, 8.0f});
  AddImage(*mark, kMark, false);
  multiplayer->_imgQuickmatchSelected = mark;
  // This text is set directly and has no key, so it reads the same in every language.
  Label("Opponents", panel->transform(), {0.5f, 0.5f}, {0.0f, -60.0f}, {300.0f, 40.0f}, 26)->setText("1 VS 4");
  return multiplayer;
}

UiMenuMap_Panel_StoryMode* BuildStoryMode(Transform* parent) {
  GameObject* panel = PanelWindow("Panel_StoryMode", parent);
  auto* story = panel->AddComponent<UiMenuMap_Panel_StoryMode>();
  Transform* t = panel->transform();
  KeyLabel("title", t, "txtStory", {0.0f, 130.0f}, {300.0f, 50.0f}, 32);
  story->_progress = Label("progress", t, {0.5f, 0.5f}, {0.0f, 50.0f}, {300.0f, 60.0f}, 44, TextAnchor::MiddleCenter,
                           kMark);
  GameObject* track = Box("track", t, {0.0f, -30.0f}, {UiMenuMap_Panel_StoryMode::kLineWidth, 13.0f}, kOff);
  GameObject* line = Child("progressLine", track->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {}, {0.0f, 13.0f});
  // With the pivot on the left, widening the line extends it to the right only. It starts with a
  // width of 0, so the track looks empty until the panel sets the progress.
  line->GetComponent<RectTransform>()->setPivot({0.0f, 0.5f});
  line->GetComponent<RectTransform>()->setAnchoredPosition({0.0f, 0.0f});
  AddImage(*line, kMark, false);
  story->_progressLine = line->GetComponent<RectTransform>();
  // The two end marks stand 250 apart and the arrow begins on the first. These are fixed numbers:
  // a change of kLineWidth alters the track above but does not move them.
  story->_arrowOrigin = Child("arrowOrigin", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {-125.0f, -60.0f}, {})->transform();
  story->_arrowEnd = Child("arrowEnd", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {125.0f, -60.0f}, {})->transform();
  GameObject* arrow = Box("arrow", t, {-125.0f, -60.0f}, {20.0f, 20.0f}, kMark);
  story->_arrow = arrow->transform();
  return story;
}

UiMenuMap_Panel_StoryLevel* BuildStoryLevel(Transform* parent, UiMenuMap_Panel_Configurations* options) {
  GameObject* panel = PanelWindow("Panel_StoryLevel", parent);
  auto* level = panel->AddComponent<UiMenuMap_Panel_StoryLevel>();
  // The level panel works with the options panel too, which is why BuildScreen has to build the
  // options first.
  level->_Panel_Configurations = options;
  Transform* t = panel->transform();
  // Builds one line of caption, value and unit, and returns both the row and the value's text. In
  // the 320 of the row the caption takes 0 to 160, the value 170 to 290 and the unit 290 to 320;
  // as the value is aligned right, its last digit stands next to the unit.
  auto figure = [&](const char* name, const char* key, float y, const char* unit) {
    GameObject* row = Child(name, t, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {320.0f, 44.0f});
    GameObject* caption = Child("label", row->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {80.0f, 0.0f}, {160.0f, 40.0f});
    AddLabel(*caption, 22, TextAnchor::MiddleLeft);
    Localise(*caption, key, true);
    Text* value = Label("value", row->transform(), {1.0f, 0.5f}, {-90.0f, 0.0f}, {120.0f, 40.0f}, 24,
                        TextAnchor::MiddleRight, kMark);
    Label("unit", row->transform(), {1.0f, 0.5f}, {-15.0f, 0.0f}, {30.0f, 40.0f}, 20, TextAnchor::MiddleLeft)
        ->setText(unit);
    return std::pair<GameObject*, Text*>{row, value};
  };
  level->_textDistanceMts = figure("Distance", "txtDistance", -40.0f, "m").second;
  // Time and opponents share the line at y -90, so only one of them can be readable at once. Their
  // rows are kept as well as their texts, so that the caption goes away with the value.
  auto time = figure("Time", "txtTimeValue", -90.0f, "s");
  level->_Time = time.first;
  level->_textTime = time.second;
  auto opponents = figure("Opponents", "txtOpponents", -90.0f, "");
  level->_Opponents = opponents.first;
  level->_textOpponents = opponents.second;
  level->_textReward = figure("Reward", "txtRewardTitle", -140.0f, "").second;

  GameObject* icons = Child("Icons", t, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 130.0f}, {340.0f, 160.0f});
  Transform* i = icons->transform();
  auto mark = [&](const char* name, const char* key, Vector2 at) {
    return KeyLabel(name, i, key, at, {150.0f, 34.0f}, 20, kMark);
  };
  // Marks that exclude each other share a place: day and night on the left, the four kinds of
  // weather on the right.
  level->_weatherDay = mark("weatherDay", "txtDay", {-85.0f, 55.0f});
  level->_weatherNight = mark("weatherNight", "txtNight", {-85.0f, 55.0f});
  level->_weatherClear = mark("weatherClear", "txtCleared", {85.0f, 55.0f});
  level->_weatherStorm = mark("weatherStorm", "txtStormy", {85.0f, 55.0f});
  level->_weatherFog = mark("weatherFog", "txtCloudy", {85.0f, 55.0f});
  level->_weatherSnow = mark("weatherSnow", "txtSnowy", {85.0f, 55.0f});
  // Each difficulty is a whole object with its own number of stars, all at one place. The stars
  // stand at -40, 0 and 40, filled from the left, so a single star is not centred.
  auto stars = [&](const char* name, int count) {
    GameObject* go = Child(name, i, {0.5f, 0.5f}, {0.5f, 0.5f}, {-85.0f, 0.0f}, {150.0f, 34.0f});
    for (int s = 0; s < count; ++s)
      Box("star" + std::to_string(s), go->transform(), {-40.0f + 40.0f * static_cast<float>(s), 0.0f},
          {26.0f, 26.0f}, kMark);
    return go;
  };
  level->_difficultyLevel1 = stars("difficultyLevel1", 1);
  level->_difficultyLevel2 = stars("difficultyLevel2", 2);
  level->_difficultyLevel3 = stars("difficultyLevel3", 3);
  // The swatch takes the ground colour of a map piece, so the panel matches the map. Pieces 0 and
  // 5 have no swatch, which is why the indices skip from 4 to 6.
  auto road = [&](const char* name, size_t piece) {
    return Box(name, i, {85.0f, -10.0f}, {120.0f, 50.0f}, kPieceLooks[piece].ground);
  };
  level->_imgCampo = road("imgCampo", 1);
  level->_imgBosque = road("imgBosque", 2);
  level->_imgCiudad = road("imgCiudad", 3);
  level->_imgCanyon = road("imgCanyon", 4);
  level->_imgTokio = road("imgTokio", 6);
  return level;
}

// ---- the mode buttons and the actions ----

UiMenuMap_ModesButtons* ModeButton(const std::string& name, Transform* parent, const std::string& key, float x,
                                   std::function<void()> onClick) {
  // The button itself is clear: its look comes from the three boxes added below, which let taps
  // through to it.
  Button* button = AddButton(name, parent, "", {0.0f, 0.0f}, {0.0f, 0.0f}, {x, 60.0f}, {210.0f, 80.0f},
                             Color::clear(), std::move(onClick));
  Transform* t = button->transform();
  auto* modes = button->gameObject()->AddComponent<UiMenuMap_ModesButtons>();
  // At 222 by 92 behind a box of 210 by 80, this leaves a frame of 6 on each side.
  modes->_Selected = Box("Selected", t, {0.0f, 0.0f}, {222.0f, 92.0f}, kMark);
  modes->_Active = Box("Active", t, {}, {210.0f, 80.0f}, colors::kButton);
  modes->_Inactive = Box("Inactive", t, {}, {210.0f, 80.0f}, kDisabled);
  // Added after the boxes so that the words are drawn over whichever look is on.
  KeyLabel("Text", t, key, {}, {200.0f, 70.0f}, 26);
  return modes;
}

void BuildModes(GameObject& root, UiMenuMap& screen) {
  GameObject* bar = Child("ModesButtons", root.transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, {}, {0.0f, 0.0f});
  bar->GetComponent<RectTransform>()->setPivot({0.0f, 0.0f});
  auto* manager = bar->AddComponent<UiMenuMap_ModesButtonsManager>();
  auto* animator = bar->AddComponent<Animator>();
  animator->setRuntimeAnimatorController(
      Controller("UiMenuMap_ModesButtons", {"ENDLESS", "RACEIA", "MULTIPLAYER", "HISTORY"}, kExitSeconds));
  manager->_Animator = animator;
  Transform* t = bar->transform();
  Ref<UiMenuMap> self(&screen);
  // The buttons are 210 wide and 220 apart, which leaves 10 between them: their middles stand at
  // 130, 350, 570 and 790.
  manager->_ButtonEndless = ModeButton("ButtonEndless", t, "txtEndless", 130.0f, Call(&screen, &UiMenuMap::OnEndlessSelected));
  manager->_ButtonRaceIA = ModeButton("ButtonRaceIA", t, "txtTraining", 350.0f, Call(&screen, &UiMenuMap::OnRaceIASelected));
  manager->_ButtonMultiplayer =
      ModeButton("ButtonMultiplayer", t, "txtMultiplayer", 570.0f, Call(&screen, &UiMenuMap::OnMultiplayerSelected));
  // This handler takes an argument, so it is wrapped by hand. The Ref does the guarding: a tap
  // after the screen is gone finds null and does nothing.
  manager->_ButtonStoryMode = ModeButton("ButtonStoryMode", t, "txtStory", 790.0f, [self] {
    if (UiMenuMap* s = self.get()) s->OnStoryModeSelected(true);
  });
  screen._ModesButtonsManager = manager;

  // The cover over the buttons while a first-play mode is imposed.
  GameObject* cover = Child("blockmodes", root.transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, {460.0f, 60.0f},
                            {900.0f, 96.0f});
  // The cover is created after the buttons and its image takes touches, so it gets the taps meant
  // for them. Centred on 460 and 900 wide, it spans 10 to 910, around the buttons' 25 to 895;
  // moving or adding a mode button means resizing it.
  AddImage(*cover, Color{0.0f, 0.0f, 0.0f, 0.35f});
  auto* block = cover->AddComponent<UiMenumap_blockmodes>();
  cover->AddComponent<Button>()->onClick.AddListener(Call(block, &UiMenumap_blockmodes::ShowModesLockedPopup));
}

void BuildActions(GameObject& root, UiMenuMap& screen) {
  Transform* t = root.transform();
  GameObject* header = Child("Header", t, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -55.0f}, {0.0f, 110.0f});
  // Only darkens the strip behind the title; drags that start there still reach the map.
  AddImage(*header, kPanel, false);
  GameObject* title = Child("textTitle", header->transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -35.0f},
                            {600.0f, 54.0f});
  AddLabel(*title, 40, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  screen._textTitle = Localise(*title, "", true);
  GameObject* desc = Child("textDesc", header->transform(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 22.0f},
                           {600.0f, 36.0f});
  AddLabel(*desc, 26, TextAnchor::MiddleCenter, kMark);
  screen._textDesc = Localise(*desc, "");

  AddButton("ButtonBack", t, "txtBack", {0.0f, 1.0f}, {0.0f, 1.0f}, {130.0f, -55.0f}, {220.0f, 76.0f},
            colors::kButtonQuiet, Call(&screen, &UiMenuMap::goBack));
  Button* video = AddButton("buttonVideoReward", t, "txtWatchRewarded", {1.0f, 1.0f}, {1.0f, 1.0f},
                            {-240.0f, -55.0f}, {440.0f, 76.0f}, colors::kButtonQuiet,
                            Call(&screen, &UiMenuMap::WatchVideo));
  screen._buttonVideoReward = video->gameObject();
  screen._quantity = Label("quantity", video->transform(), {1.0f, 0.5f}, {-40.0f, 0.0f}, {70.0f, 50.0f}, 26,
                           TextAnchor::MiddleRight, kMark);
  // Placed from the right edge, from 280 to 20 inside it, while the mode buttons are placed from
  // the left. With the cover ending at 910, the two would meet on a canvas narrower than 1190.
  screen._ButtonPlay = AddButton("ButtonPlay", t, "txtPlay", {1.0f, 0.0f}, {1.0f, 0.0f}, {-150.0f, 60.0f},
                                 {260.0f, 90.0f}, colors::kButton, Call(&screen, &UiMenuMap::OnPlay))
                           ->gameObject();
}

// Order matters in three ways: later siblings draw over the map, the level panel needs the
// finished options panel, and the panels must exist before the states component can refer to them.
void BuildScreen(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<UiMenuMap>();
  auto* animator = root.AddComponent<Animator>();
  animator->setRuntimeAnimatorController(Controller(
      "UiMenuMap", {"SHOW_HISTORY", "SHOW_ENDLESS", "SHOW_RACEIA", "SHOW_MULTIPLAYER", "SHOW_LEVEL", "EXIT_LEVEL"},
      kExitSeconds));

  BuildMap(root, *screen);
  GameObject* panels = FillChild("Panels", root.transform());
  panels->GetComponent<RectTransform>();
  UiMenuMap_Panel_Configurations* options = BuildConfigurations(panels->transform());
  screen->_Panel_Configurations = options;
  screen->_Panel_Multiplayer = BuildMultiplayer(panels->transform());
  screen->_Panel_StoryMode = BuildStoryMode(panels->transform());
  screen->_Panel_StoryLevel = BuildStoryLevel(panels->transform(), options);
  // All panels start hidden. MenuMapPanelStates cannot do this, because it leaves the panels alone
  // while the animator is in idle.
  for (GameObject* panel : {screen->_Panel_Multiplayer->gameObject(), screen->_Panel_StoryMode->gameObject(),
                            screen->_Panel_StoryLevel->gameObject(), options->gameObject()})
    panel->SetActive(false);
  auto* states = root.AddComponent<MenuMapPanelStates>();
  states->_animator = animator;
  states->_story = screen->_Panel_StoryMode->gameObject();
  states->_options = options->gameObject();
  states->_multiplayer = screen->_Panel_Multiplayer->gameObject();
  states->_level = screen->_Panel_StoryLevel->gameObject();

  BuildModes(root, *screen);
  BuildActions(root, *screen);
}

// The variable exists for its initialiser, which registers the template during static
// initialisation; BuildScreen itself runs later, with the root it is given.
const bool registered = Resources::RegisterTemplate("Ui/UiMenuMap", BuildScreen);

}  // namespace
}  // namespace content::ui
