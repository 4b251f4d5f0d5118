// "Ui/UiCharacterSelection", the garage's rider screen, laid out for
// 1280x720 over the 3D garage: back, the player's name badge, coins and
// store along the top, the male and female tabs over
// the two rider lists along the bottom (one shown at a time), the bike,
// buy (with its price), ticket and next buttons above the lists, and a clear
// drag area in the middle that turns the rider.
#include <memory>
#include <string>

#include "content/ui/GarageTemplates.h"
#include "content/ui/UiBuild.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/ButtonCharacter.h"
#include "game/ui/ScrollCharacter.h"
#include "game/ui/UiCharacterSelection.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace content::ui {

namespace {

constexpr float kExitSeconds = 0.4f;
constexpr float kPageStep = 1.0f / 6.0f;  // six riders across a list

const Color kPanel{0.06f, 0.07f, 0.09f, 0.78f};
const Color kBadge{0.16f, 0.55f, 0.22f, 1.0f};
const Color kCoinYellow{1.0f, 0.84f, 0.10f, 1.0f};
const Color kPage{0.14f, 0.15f, 0.19f, 0.92f};
const Color kTabOn{0.93f, 0.42f, 0.08f, 1.0f};
const Color kTabOff{0.30f, 0.32f, 0.36f, 1.0f};

// The drag area turns the rider on show by hand.
class RiderDragArea : public MonoBehaviour, public IDragHandler, public IEndDragHandler {
 public:
  Ref<UiCharacterSelection> _screen;

  void OnDrag(PointerEventData& event) override {
    if (UiCharacterSelection* s = _screen.get()) s->dragDriver(event);
  }
  void OnEndDrag(PointerEventData&) override {
    if (UiCharacterSelection* s = _screen.get()) s->resetRotation();
  }
};

// The tab states of the screen's animator: "SelectMale" shows the male list
// and flattens the female one, "SelectFemale" the other way round, and the
// chosen tab lights up. Other states leave the lists as they are.
class RiderTabs : public MonoBehaviour {
 public:
  Ref<Animator> _animator;
  Ref<GameObject> _male, _female;
  Ref<Image> _maleTab, _femaleTab;

  void LateUpdate() override {
    Animator* animator = _animator.get();
    if (!animator) return;
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (!state.IsName("SelectMale") && !state.IsName("SelectFemale")) return;
    const bool male = state.IsName("SelectMale");
    if (GameObject* list = _male.get()) list->transform()->setLocalScale({1.0f, male ? 1.0f : 0.0f, 1.0f});
    if (GameObject* list = _female.get()) list->transform()->setLocalScale({1.0f, male ? 0.0f : 1.0f, 1.0f});
    if (Image* tab = _maleTab.get()) tab->setColor(male ? kTabOn : kTabOff);
    if (Image* tab = _femaleTab.get()) tab->setColor(male ? kTabOff : kTabOn);
  }
};

std::shared_ptr<AnimatorController> ScreenController() {
  auto c = std::make_shared<AnimatorController>("UiCharacterSelection");
  c->AddParameter("BuyAnimation", AnimatorControllerParameterType::Trigger);
  c->AddState({.name = "idle", .length = 1.0f, .loop = true});
  c->AddState({.name = "SelectMale", .length = 1.0f, .loop = true});
  c->AddState({.name = "SelectFemale", .length = 1.0f, .loop = true});
  c->AddState({.name = "exit", .length = kExitSeconds});
  c->AddState({.name = "BuyAnimation", .length = 1.0f, .loop = true});
  c->AddAnyStateTransition(
      {.to = "BuyAnimation", .conditions = {{AnimatorConditionMode::If, "BuyAnimation"}}, .canTransitionToSelf = false});
  return c;
}

Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size, int fontSize,
            TextAnchor alignment = TextAnchor::MiddleCenter, const Color& color = colors::kText) {
  GameObject* go = Child(name, parent, anchor, anchor, at, size);
  return AddLabel(*go, fontSize, alignment, color, FontStyle::Bold);
}

// One list of rider pages, in the strip along the bottom.
HorizontalScrollSnap* RiderList(const std::string& name, GameObject& root, UiCharacterSelection& screen) {
  GameObject* view = Child(name, root.transform(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 80.0f}, {0.0f, 150.0f});
  AddImage(*view, kPanel);  // catches the drags between buttons
  view->AddComponent<RectMask2D>();
  GameObject* content = Child("Content", view->transform(), {0.0f, 0.0f}, {0.0f, 1.0f});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->setContent(content->GetComponent<RectTransform>());
  scroll->setVertical(false);
  auto* snap = view->AddComponent<HorizontalScrollSnap>();
  snap->PageStep = kPageStep;
  auto* handler = view->AddComponent<ScrollCharacter>();
  handler->_ucs = &screen;
  Ref<ScrollCharacter> pages(handler);
  snap->OnSelectionPageChangedEvent.AddListener([pages](int) {
    if (ScrollCharacter* h = pages.get()) h->selectCharacter();
  });
  return snap;
}

void BuildLists(GameObject& root, UiCharacterSelection& screen) {
  Transform* t = root.transform();
  screen._hspMale = RiderList("hspMale", root, screen);
  screen._hspFemale = RiderList("hspFemale", root, screen);

  auto* tabs = root.AddComponent<RiderTabs>();
  tabs->_animator = root.GetComponent<Animator>();
  tabs->_male = screen._hspMale->gameObject();
  tabs->_female = screen._hspFemale->gameObject();
  Button* male = AddButton("btnMale", t, "txtMale", {0.0f, 0.0f}, {0.0f, 0.0f}, {110.0f, 180.0f}, {200.0f, 56.0f},
                           kTabOn, Call(&screen, &UiCharacterSelection::SelectMaleDrivers));
  Button* female = AddButton("btnFemale", t, "txtFemale", {0.0f, 0.0f}, {0.0f, 0.0f}, {320.0f, 180.0f},
                             {200.0f, 56.0f}, kTabOff, Call(&screen, &UiCharacterSelection::SelectFemaleDrivers));
  tabs->_maleTab = male->GetComponent<Image>();
  tabs->_femaleTab = female->GetComponent<Image>();

  // One rider's page: the rider's icon; a tap centres it.
  GameObject* page = Child("btnPrefab", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {180.0f, 136.0f});
  AddImage(*page, kPage);
  auto* button = page->AddComponent<ButtonCharacter>();
  page->AddComponent<Button>()->onClick.AddListener(Call(button, &ButtonCharacter::pressButton));
  GameObject* icon = Child("image", page->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {110.0f, 110.0f});
  button->_image = AddImage(*icon, Color::white(), false);
  screen._btnPrefab = page;
}

void BuildActions(GameObject& root, UiCharacterSelection& screen) {
  Transform* t = root.transform();
  const GarageTopBar bar = AddGarageTopBar(root, Call(&screen, &UiCharacterSelection::goBack), Call(&screen, &UiCharacterSelection::goStore),
                                           Call(&screen, &UiCharacterSelection::WatchVideo));
  screen._btnBack = bar.back;
  screen._textCoins = bar.coins;
  screen._btnStore = bar.store;
  screen._buttonVideoReward = bar.video;
  screen._quantity = bar.quantity;

  // Above the lists: buy or unlock in the middle, bike and next on the right.
  Button* buy = AddButton("btnBuy", t, "txtBuy", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 260.0f}, {300.0f, 80.0f},
                          colors::kButton, Call(&screen, &UiCharacterSelection::goBuyDriver));
  screen._btnBuy = buy->gameObject();
  buy->transform()->Find("Text")->GetComponent<RectTransform>()->setAnchoredPosition({0.0f, 12.0f});
  GameObject* badge = Child("priceCoins", buy->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -26.0f},
                            {180.0f, 30.0f});
  AddImage(*badge, kBadge, false);
  AddImage(*Child("coin", badge->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {22.0f, 0.0f}, {26.0f, 26.0f}),
           kCoinYellow, false);
  screen._priceCoins = badge;
  screen._textPrice = Label("textPrice", badge->transform(), {0.5f, 0.5f}, {14.0f, 0.0f}, {140.0f, 30.0f}, 24);

  Button* ticket = AddButton("btnGet", t, "", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 260.0f}, {360.0f, 80.0f}, kBadge,
                             Call(&screen, &UiCharacterSelection::goGetFreeDriver));
  screen._btnGet = ticket->gameObject();
  GameObject* ticketText = FillChild("txtGetDriver", ticket->transform());
  AddLabel(*ticketText, 28, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  screen._txtGetDriver = Localise(*ticketText, "txtGetDriver", true);

  screen._btnMoto = AddButton("btnMoto", t, "txtMotorbike", {1.0f, 0.0f}, {1.0f, 0.0f}, {-390.0f, 260.0f},
                              {220.0f, 80.0f}, colors::kButtonQuiet, Call(&screen, &UiCharacterSelection::goMoto))
                        ->gameObject();
  screen._btnPlay = AddButton("btnPlay", t, "txtPlay", {1.0f, 0.0f}, {1.0f, 0.0f}, {-140.0f, 260.0f},
                              {240.0f, 80.0f}, colors::kButton, Call(&screen, &UiCharacterSelection::goNext))
                        ->gameObject();
}

void BuildScreen(GameObject& root) {
  ScreenRoot(root);
  root.AddComponent<Animator>()->setRuntimeAnimatorController(ScreenController());
  auto* screen = root.AddComponent<UiCharacterSelection>();

  // The drag area first, so every control draws over it.
  GameObject* drag = Child("dragArea", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 80.0f}, {440.0f, 300.0f});
  AddImage(*drag, Color::clear());
  drag->AddComponent<RiderDragArea>()->_screen = screen;

  BuildLists(root, *screen);
  BuildActions(root, *screen);
  AddPlayerNameBadge(root, {0.0f, 1.0f}, {400.0f, -55.0f});
  AddCoinPool(root);
}

const bool registered = Resources::RegisterTemplate("Ui/UiCharacterSelection", BuildScreen);

}  // namespace

}  // namespace content::ui
