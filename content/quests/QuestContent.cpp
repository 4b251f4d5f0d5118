// The quests in the game's scenes and screens: the quest list (from
// QuestTable.h) in the menu and the race, the race's quest events, the
// quest screen "UiQuest" with its items, the completion notice
// "UiQuestComplete" and the HUD's quest notices, laid out for 1280x720.
#include "content/quests/QuestContent.h"

#include <memory>
#include <string>

#include "content/quests/QuestTable.h"
#include "content/ui/SceneSteps.h"
#include "content/ui/UiBuild.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/format/NumberFormat.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalScrollSnap.h"
#include "game/quests/QuestEventsManager.h"
#include "game/quests/QzoQuestManager.h"
#include "game/ui/ButtonQuestObj.h"
#include "game/ui/UiHudQuest.h"
#include "game/ui/UiQuest.h"
#include "game/ui/UiQuestComplete.h"
#include "game/ui/UiScript.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace content {

// One quest per table row, in table order, each with a single goal event. The quests are made anew
// on every call, so the menu's manager and the race's do not share Quest objects.
std::vector<std::shared_ptr<Quest>> BuildQuestList() {
  std::vector<std::shared_ptr<Quest>> quests;
  for (const QuestRow& row : kQuestTable) {
    auto quest = std::make_shared<Quest>();
    quest->_id = std::string(row.id);
    EventQuest goal;
    goal._eventKey = std::string(row.event);
    goal._pointsToComplete = row.points;
    goal._isIncrementalEvent = row.incremental;
    quest->_events.push_back(goal);
    // The cast is unchecked, so the table's startDay has to be a value of Quest::eDay.
    quest->_startDay = static_cast<Quest::eDay>(row.startDay);
    quest->_durationHours = row.hours;
    quest->_maxTimesRepeated = 0;
    quest->_keyStringName = std::string(row.titleKey);
    quest->_keyStringDescription = std::string(row.descriptionKey);
    // The picture is found by the quest's id, so changing an id in the table means renaming its
    // picture too.
    quest->_iconSprite = Resources::LoadSprite("Quests/" + std::string(row.id));
    quest->_reward = std::string(row.reward);
    quests.push_back(std::move(quest));
  }
  return quests;
}

namespace {

using namespace ui;

const Color kItemBack{0.16f, 0.17f, 0.21f, 1.0f};
const Color kNoticeBack{0.08f, 0.09f, 0.11f, 0.85f};
const Color kGold{1.0f, 0.80f, 0.20f, 1.0f};

constexpr float kItemHeight = 130.0f;
constexpr float kListHeight = 4.0f * kItemHeight;  // four items at once

void BuildQuestManager() {
  GameObject::Create("QzoQuestManager")->AddComponent<QzoQuestManager>()->_quests = BuildQuestList();
}

void BuildQuestEvents() { GameObject::Create("QuestEventsManager")->AddComponent<QuestEventsManager>(); }

// One quest of the list: icon on the left, title and description, the
// reward, the time left with the state caption, and the claim button.
void BuildItem(GameObject& root, ButtonQuestObj& item) {
  AddImage(root, kItemBack, false);
  Transform* t = root.transform();

  GameObject* icon = Child("icon", t, {0.0f, 0.5f}, {0.0f, 0.5f}, {70.0f, 0.0f}, {104.0f, 104.0f});
  item._icon = AddImage(*icon, Color::white(), false);

  GameObject* title = Child("title", t, {0.0f, 1.0f}, {0.0f, 1.0f}, {420.0f, -30.0f}, {560.0f, 44.0f});
  AddLabel(*title, 30, TextAnchor::MiddleLeft, colors::kText, FontStyle::Bold);
  item._title = Localise(*title, "");
  GameObject* description = Child("description", t, {0.0f, 0.0f}, {0.0f, 0.0f}, {420.0f, 42.0f}, {560.0f, 70.0f});
  AddLabel(*description, 22, TextAnchor::UpperLeft);
  item._description = Localise(*description, "");

  GameObject* prize = Child("prize", t, {1.0f, 1.0f}, {1.0f, 1.0f}, {-330.0f, -32.0f}, {200.0f, 44.0f});
  // Number and unit share the 200-wide prize box: the number ends right-aligned at 120 and the
  // unit starts at 124, so they stay together whether the number is short or long.
  GameObject* prizeValue = Child("prizeValue", prize->transform(), {0.0f, 0.0f}, {0.6f, 1.0f});
  item._prizeValueText = AddLabel(*prizeValue, 30, TextAnchor::MiddleRight, kGold, FontStyle::Bold);
  GameObject* prizeLabel = Child("prizeText", prize->transform(), {0.62f, 0.0f}, {1.0f, 1.0f});
  item._prizeText = AddLabel(*prizeLabel, 22, TextAnchor::MiddleLeft, kGold);
  Localise(*prizeLabel, "txtCoins");

  GameObject* time = Child("timeContainer", t, {1.0f, 0.0f}, {1.0f, 0.0f}, {-330.0f, 36.0f}, {200.0f, 40.0f});
  GameObject* remaining = FillChild("remainingTime", time->transform());
  item._remainingTime = AddLabel(*remaining, 26, TextAnchor::MiddleCenter);
  item._timeContainer = time;

  GameObject* state = Child("state", t, {1.0f, 0.5f}, {1.0f, 0.5f}, {-110.0f, 0.0f}, {200.0f, 44.0f});
  item._state = AddLabel(*state, 26, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);

  Ref<ButtonQuestObj> self(&item);
  Button* button = AddButton("button", t, "", {1.0f, 0.5f}, {1.0f, 0.5f}, {-110.0f, 0.0f}, {190.0f, 70.0f},
                             Color::white(), [self] {
                               if (ButtonQuestObj* b = self.get()) b->ButtonClick();
                             });
  GameObject* caption = FillChild("accept", button->transform());
  item._accept = AddLabel(*caption, 28, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  item._button = button->gameObject();
  // The pictures give the button its look; [1] is the claim's.
  item._buttonColor = {Resources::LoadSprite("Quests/ButtonAccept"), Resources::LoadSprite("Quests/ButtonClaim")};
}

void BuildQuestScreen(GameObject& root) {
  ScreenRoot(root);
  AddImage(root, colors::kDim);
  auto* screen = root.AddComponent<UiQuest>();
  // The click keeps a Ref, not a pointer, and tests it when pressed, so a press after the screen
  // has gone does nothing.
  Ref<UiQuest> self(screen);

  Window window = AddWindow("Window", root.transform(), {1180.0f, 690.0f}, colors::kWindow);
  window.title->setText("");
  Localise(*window.title->gameObject(), "txtQuests", true);
  Transform* w = window.object->transform();
  AddButton("goBack", w, "txtBack", {0.0f, 1.0f}, {0.0f, 1.0f}, {130.0f, -40.0f}, {200.0f, 64.0f},
            colors::kButtonQuiet, [self] {
              if (UiQuest* s = self.get()) s->goBack();
            });

  // Positions are those of the centre, so half the height is added to put the lower edge 30 above
  // the window's: centre at 30 + 260 = 290, view from 30 to 550. That leaves 140 of the window's
  // 690 for the title and the back button.
  GameObject* view = Child("vsp", w, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 30.0f + kListHeight / 2.0f},
                           {1120.0f, kListHeight});
  AddImage(*view, Color::clear());  // catches the drags between items
  view->AddComponent<RectMask2D>();
  GameObject* content = Child("Content", view->transform(), {0.0f, 0.0f}, {1.0f, 0.0f});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->setContent(content->GetComponent<RectTransform>());
  scroll->setHorizontal(false);
  auto* snap = view->AddComponent<VerticalScrollSnap>();
  // 130 / 520 = 0.25: one step is one item, a quarter of the view. It follows the number of items
  // shown at once; five would give 0.2.
  snap->PageStep = kItemHeight / kListHeight;
  screen->_vsp = snap;

  // The pattern for list items hangs under the root, not under Content, so it is not itself part
  // of the list, and it is switched off once built so that it is not drawn. It is 122 high against
  // an item step of 130, leaving 8 between neighbours.
  GameObject* item = Child("itemPrefab", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                           {1100.0f, kItemHeight - 8.0f});
  BuildItem(*item, *item->AddComponent<ButtonQuestObj>());
  item->SetActive(false);
  screen->_itemPrefab = item;
}

// No transition is added, so "Show" does not pass into the exit state by itself; code has to play
// it. The exit's name and length come from UiQuestComplete, so both sides use the same values.
std::shared_ptr<AnimatorController> NoticeController() {
  auto controller = std::make_shared<AnimatorController>("UiQuestComplete");
  controller->AddState({.name = "Show", .length = 0.3f});
  controller->AddState({.name = UiQuestComplete::kExitState, .length = UiQuestComplete::kExitSeconds});
  return controller;
}

// The notice slides in while "Show" plays and out while "Exit" plays.
class NoticeSlide : public MonoBehaviour {
 public:
  Ref<Animator> _animator;
  Ref<RectTransform> _panel;

  void LateUpdate() override {
    Animator* animator = _animator.get();
    RectTransform* panel = _panel.get();
    if (!animator || !panel) return;
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    // normalizedTime can run on past 1 after the state's end; the limit holds the panel at its end
    // position.
    const float t = std::min(state.normalizedTime, 1.0f);
    // out is 0 at rest and 1 when hidden; a state other than the exit counts as sliding in.
    const float out = state.IsName(UiQuestComplete::kExitState) ? t : 1.0f - t;
    // y goes from 90, where the 110-high panel's lower edge is 35 above the screen's top, to -70,
    // where its upper edge is 15 below it. Halfway through "Show", at 0.15 s, out is 0.5 and y is
    // 10.
    panel->setAnchoredPosition({0.0f, -70.0f + 160.0f * out});
  }
};

void BuildNotice(GameObject& root) {
  ScreenRoot(root);
  auto* notice = root.AddComponent<UiQuestComplete>();
  // The same -70 as the rest position in NoticeSlide, which overwrites it; change both together.
  GameObject* panel = Child("Panel", root.transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -70.0f}, {560.0f, 110.0f});
  AddImage(*panel, kNoticeBack, false);
  GameObject* icon = Child("icon", panel->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {60.0f, 0.0f}, {90.0f, 90.0f});
  notice->_icon = AddImage(*icon, Color::white(), false);
  // Stretched anchors make the size an offset: 560 - 140 = 420 wide, shifted by 60, so the text
  // spans 130 to 550 and clears the icon, which ends at 105.
  GameObject* caption = Child("caption", panel->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {60.0f, 0.0f},
                              {-140.0f, 0.0f});
  AddLabel(*caption, 30, TextAnchor::MiddleCenter, kGold, FontStyle::Bold);
  Localise(*caption, "txtQuestComplete", true);

  auto* animator = root.AddComponent<Animator>();
  animator->setRuntimeAnimatorController(NoticeController());
  notice->_animator = animator;
  auto* slide = root.AddComponent<NoticeSlide>();
  slide->_animator = animator;
  slide->_panel = panel->GetComponent<RectTransform>();
}

// One HUD notice: icon and text on a dark strip.
GameObject* HudNotice(const std::string& name, Transform* parent, float y, Ref<Image>& icon, Ref<Text>& text) {
  // Hung from the top right corner: the centre is 190 in and the strip 360 wide, which leaves 10
  // at the edge. The icon and text go back through the references, straight into the caller's
  // fields.
  GameObject* box = Child(name, parent, {1.0f, 1.0f}, {1.0f, 1.0f}, {-190.0f, y}, {360.0f, 60.0f});
  AddImage(*box, kNoticeBack, false);
  GameObject* picture = Child("icon", box->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {32.0f, 0.0f}, {50.0f, 50.0f});
  icon = AddImage(*picture, Color::white(), false);
  GameObject* label = Child("text", box->transform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {34.0f, 0.0f}, {-80.0f, 0.0f});
  text = AddLabel(*label, 24, TextAnchor::MiddleLeft);
  return box;
}

// The scripted runs' "quest-event NAME N": feeds the scene's quests as the
// debug menu does.
std::string CheckQuestEvent(const UiScriptStep& step) {
  // An empty string accepts the step. The test asks whether ParseInt gave a number, not what it
  // is, so 0 passes.
  return step.args.size() == 2 && ParseInt(step.args[1]) ? "" : "needs an event name and a whole number of points";
}

Routine RunQuestEvent(UiScriptRunner& runner, const UiScriptStep& step) {
  QzoQuestManager* quests = QzoQuestManager::Instance();
  if (!quests) {
    runner.Fail(step, "no quest list in this scene");
    // Ends the step as failed in a scene without a quest manager. This co_return also makes the
    // function a coroutine, as nothing else in it does.
    co_return;
  }
  // The number is dereferenced without a test, which relies on CheckQuestEvent having accepted the
  // step.
  quests->IncrementEvent(step.args[0], *ParseInt(step.args[1]));
}

const bool registered = [] {
  UiScript::AddVerb({"quest-event", "quest-event NAME N", CheckQuestEvent, RunQuestEvent});
  // The menu gets the quest list alone; the race also gets the object for its quest events.
  AddSceneStep("SceneMenu", BuildQuestManager);
  AddSceneStep("SceneInGame", BuildQuestManager);
  AddSceneStep("SceneInGame", BuildQuestEvents);
  Resources::RegisterTemplate("Ui/UiQuest", BuildQuestScreen);
  Resources::RegisterTemplate("Ui/UiQuestComplete", BuildNotice);
  return true;
}();

}  // namespace

void AddQuestHud(GameObject& hudRoot) {
  auto* hud = hudRoot.AddComponent<UiHudQuest>();
  Transform* t = hudRoot.transform();
  // Strips 60 high with centres 70 apart leave a gap of 10: this one spans 80 to 140 below the
  // top, the next 150 to 210.
  hud->_endsInContainer = HudNotice("endsIn", t, -110.0f, hud->_endsInIcon, hud->_endsInText);
  hud->_completedContainer = HudNotice("completed", t, -180.0f, hud->_completedIcon, hud->_completedText);
}

}  // namespace content
