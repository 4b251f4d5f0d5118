// "Ui/UiMotoSelection", the garage's bike screen, laid out for 1280x720 over
// the 3D garage: the coins, store and back along the top, the stat bars
// with their upgrade prices on the left, the paint picker on the right, the
// buy, ticket, rider and play buttons above the list of bikes along the
// bottom, and a clear drag area in the middle that turns the bike.
#include <memory>
#include <string>

#include "content/ui/GarageTemplates.h"
#include "content/ui/UiBuild.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/resources/Resources.h"
#include "game/ui/ButtonColor.h"
#include "game/ui/ButtonMoto.h"
#include "game/ui/LevelBar.h"
#include "game/ui/ScrollMoto.h"
#include "game/ui/UiCoinBoost.h"
#include "game/ui/UiCoinPool.h"
#include "game/ui/UiMotoColors.h"
#include "game/ui/UiMotoSelection.h"
#include "game/ui/UiMoto_UpgradesCoins.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace content::ui {

namespace {

constexpr float kExitSeconds = 0.4f;
// A fifth of the 1280-wide list is 256 per bike, which leaves 26 between the 230-wide pages built
// in BuildList. Change the page width and this step together.
constexpr float kPageStep = 0.2f;  // five bikes across the list
// BuildPaints lays the swatches out as two rows of four. A ninth (i = 8) would get the same place
// as the fifth (i = 4), so a higher count needs a new layout too.
constexpr int kColourButtons = 8;

const Color kPanel{0.06f, 0.07f, 0.09f, 0.78f};
const Color kBarBack{0.20f, 0.22f, 0.26f, 1.0f};
const Color kBarMax{0.42f, 0.44f, 0.48f, 1.0f};
const Color kBarNext{0.98f, 0.78f, 0.16f, 1.0f};
const Color kBarLevel{0.93f, 0.42f, 0.08f, 1.0f};
const Color kBadge{0.16f, 0.55f, 0.22f, 1.0f};
const Color kCoinYellow{1.0f, 0.84f, 0.10f, 1.0f};
const Color kPage{0.14f, 0.15f, 0.19f, 0.92f};
const Color kMarker{1.0f, 1.0f, 1.0f, 1.0f};

// The drag area turns the bike on show: a drag turns it by hand, its end
// lets it turn by itself again.
class MotoDragArea : public MonoBehaviour, public IDragHandler, public IEndDragHandler {
 public:
  // Set by BuildScreen right after the component is added; both handlers do nothing while it
  // yields null.
  Ref<UiMotoSelection> _screen;

  void OnDrag(PointerEventData& event) override {
    if (UiMotoSelection* s = _screen.get()) s->dragMoto(event);
  }
  void OnEndDrag(PointerEventData&) override {
    if (UiMotoSelection* s = _screen.get()) {
      s->resetRotation();
      s->enableAutoRot(true);
    }
  }
};

// The "SHOW" animation of a floating coin label: the coin shows and the
// label rises while the state plays, and both go at its end.
class CoinBoostShow : public MonoBehaviour {
 public:
  Ref<UiCoinBoost> _label;
  // The text's resting position. It has to equal the position AddCoinPool gives the text child,
  // because LateUpdate writes it back whenever the label is not showing.
  Vector2 _rest;

  // Polls the animator each frame instead of waiting for an event, so whatever fires the "SHOW"
  // trigger need not know about this component. Without the label, its animator or its coin it
  // does nothing; the text alone may be missing.
  void LateUpdate() override {
    UiCoinBoost* label = _label.get();
    Animator* anim = label ? label->anim.get() : nullptr;
    GameObject* coin = label ? label->coin.get() : nullptr;
    if (!anim || !coin) return;
    const AnimatorStateInfo state = anim->GetCurrentAnimatorStateInfo(0);
    // normalizedTime counts lengths of the state, not seconds, so 1.0 is reached 1.2 s into
    // "SHOW". The second test hides the label at that point even if the animator has not yet moved
    // on to "idle".
    const bool showing = state.IsName("SHOW") && state.normalizedTime < 1.0f;
    coin->SetActive(showing);
    if (GameObject* text = label->text.get()) {
      text->SetActive(showing);
      // The rise is linear, 60 units over the state: 0.6 s into the 1.2 s state the time is 0.5
      // and the text stands 30 above its rest. When not showing it returns to rest, so the next
      // show starts from the bottom.
      text->GetComponent<RectTransform>()->setAnchoredPosition(
          {_rest.x, _rest.y + (showing ? 60.0f * state.normalizedTime : 0.0f)});
    }
  }
};

// "exit" has no transition leading to it and must be played by name. "CharacterSelection" and
// "BuyAnimation" loop and have no transition back to "idle", so the screen stays in either until
// the other trigger fires or code plays another state.
std::shared_ptr<AnimatorController> ScreenController() {
  auto c = std::make_shared<AnimatorController>("UiMotoSelection");
  c->AddParameter("CharacterSelection", AnimatorControllerParameterType::Trigger);
  c->AddParameter("BuyAnimation", AnimatorControllerParameterType::Trigger);
  c->AddState({.name = "idle", .length = 1.0f, .loop = true});
  c->AddState({.name = "exit", .length = kExitSeconds});
  c->AddState({.name = "CharacterSelection", .length = 1.0f, .loop = true});
  c->AddState({.name = "BuyAnimation", .length = 1.0f, .loop = true});
  // A trigger fired while its state is already playing does not restart it, because the transition
  // to itself is switched off.
  c->AddAnyStateTransition({.to = "CharacterSelection",
                            .conditions = {{AnimatorConditionMode::If, "CharacterSelection"}},
                            .canTransitionToSelf = false});
  c->AddAnyStateTransition(
      {.to = "BuyAnimation", .conditions = {{AnimatorConditionMode::If, "BuyAnimation"}}, .canTransitionToSelf = false});
  return c;
}

std::shared_ptr<AnimatorController> CoinController() {
  auto c = std::make_shared<AnimatorController>("UiCoinBoost");
  c->AddParameter("SHOW", AnimatorControllerParameterType::Trigger);
  c->AddState({.name = "idle", .length = 1.0f, .loop = true});
  c->AddState({.name = "SHOW", .length = 1.2f});
  c->AddAnyStateTransition({.to = "SHOW", .conditions = {{AnimatorConditionMode::If, "SHOW"}}});
  // The exit time is a fraction of the state's length, so 1.0 lets "SHOW" play its full 1.2 s.
  // CoinBoostShow relies on this state name and on its normalised time.
  c->AddTransition({.from = "SHOW", .to = "idle", .hasExitTime = true, .exitTime = 1.0f});
  return c;
}

// The one anchor serves as both minimum and maximum, so the position is an offset from that point
// of the parent and the size is absolute. No text is set or localised here; that is left to
// whoever receives the pointer.
Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size, int fontSize,
            TextAnchor alignment = TextAnchor::MiddleCenter, const Color& color = colors::kText,
            FontStyle style = FontStyle::Bold) {
  GameObject* go = Child(name, parent, anchor, anchor, at, size);
  return AddLabel(*go, fontSize, alignment, color, style);
}

// A price badge: a coin and the price, holding the buy button.
GameObject* Badge(const std::string& name, Transform* parent, Vector2 at, Vector2 size, const std::string& textName,
                  Ref<Text>& text) {
  // Hands back two things: the badge as the return value, for showing or hiding the whole, and the
  // price text through the reference, for writing the number.
  GameObject* badge = Child(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
  AddImage(*badge, kBadge, false);
  GameObject* coin = Child("coin", badge->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {22.0f, 0.0f}, {26.0f, 26.0f});
  AddImage(*coin, kCoinYellow, false);
  // The text is 40 narrower than the badge and shifted right by 14, so it begins 34 from the left
  // edge, about where the coin ends (22 + 13 = 35), and stops 6 short of the right edge, whatever
  // the badge's width.
  text = Label(textName, badge->transform(), {0.5f, 0.5f}, {14.0f, 0.0f}, {size.x - 40.0f, size.y}, 24);
  return badge;
}

// One stat row: its bar, its label and the upgrade's price badge, which
// holds its buy button.
struct Stat {
  const char* name;
  const char* labelKey;
  const char* container;
  const char* text;
  const char* buy;
  // The members below point into two different components: the bar and the buy method belong to
  // the screen, the price container and its text to the price component.
  Ref<LevelBar> UiMotoSelection::*bar;
  Ref<GameObject> UiMoto_UpgradesCoins::*containerField;
  Ref<Text> UiMoto_UpgradesCoins::*textField;
  void (UiMotoSelection::*buyMethod)();
};

// Array order is row order, top to bottom. The speed row is the one whose price fields are called
// Engine, so its two sets of names differ on purpose of the table, not of the loop that reads it.
const Stat kStats[] = {
    {"levelSpeed", "txtSpeed", "ContainerEngine", "textEngine", "goBuyUpgradeSpeed", &UiMotoSelection::_levelSpeed,
     &UiMoto_UpgradesCoins::_ContainerEngine, &UiMoto_UpgradesCoins::_textEngine,
     &UiMotoSelection::goBuyUpgradeSpeed},
    {"levelHandling", "txtHandling", "ContainerHandling", "textHandling", "goBuyUpgradeHandling",
     &UiMotoSelection::_levelHandling, &UiMoto_UpgradesCoins::_ContainerHandling, &UiMoto_UpgradesCoins::_textHandling,
     &UiMotoSelection::goBuyUpgradeHandling},
    {"levelBrake", "txtBrake", "ContainerBrake", "textBrake", "goBuyUpgradeBrake", &UiMotoSelection::_levelBrake,
     &UiMoto_UpgradesCoins::_ContainerBrake, &UiMoto_UpgradesCoins::_textBrake, &UiMotoSelection::goBuyUpgradeBrake},
    {"levelNitro", "txtNitro", "ContainerNitro", "textNitro", "goBuyUpgradeNitro", &UiMotoSelection::_levelNitro,
     &UiMoto_UpgradesCoins::_ContainerNitro, &UiMoto_UpgradesCoins::_textNitro, &UiMotoSelection::goBuyUpgradeNitro},
};

void StatRow(const Stat& stat, Transform* panel, int row, UiMotoSelection& screen, UiMoto_UpgradesCoins& prices) {
  // Rows are 80 apart: row 0 is centred 50 below the panel's top and row 3 at 290, ending at 328
  // inside the 340-high panel. A fifth row would not fit. The width of -20 means 20 less than the
  // panel, because the anchors stretch across it.
  GameObject* go = Child(stat.name, panel, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -50.0f - 80.0f * row}, {-20.0f, 76.0f});
  Transform* t = go->transform();
  GameObject* caption = Child("label", t, {0.0f, 1.0f}, {0.0f, 1.0f}, {95.0f, -16.0f}, {180.0f, 30.0f});
  AddLabel(*caption, 22, TextAnchor::MiddleLeft);
  Localise(*caption, stat.labelKey, true);

  auto* bar = go->AddComponent<LevelBar>();
  GameObject* track = Child("bar", t, {0.0f, 0.0f}, {0.0f, 0.0f}, {135.0f, 22.0f}, {250.0f, 16.0f});
  AddImage(*track, kBarBack, false);
  // Makes one layer of the bar at the track's full width of 250 and full height.
  auto barPart = [&](const char* partName, const Color& color) {
    GameObject* part = Child(partName, track->transform(), {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {250.0f, 0.0f});
    // With the pivot on the left edge, a change of width moves just the right end. The position is
    // set again afterwards so that this edge sits at the start of the track.
    part->GetComponent<RectTransform>()->setPivot({0.0f, 0.5f});
    part->GetComponent<RectTransform>()->setAnchoredPosition({0.0f, 0.0f});
    return AddImage(*part, color, false);
  };
  // The order of these three is the drawing order: the current level covers the next level, which
  // covers the maximum. Each longer layer therefore shows only where it reaches past the one in
  // front.
  bar->_imgMaxLevel = barPart("imgMaxLevel", kBarMax);
  bar->_imgNextLevel = barPart("imgNextLevel", kBarNext);
  bar->_imgLevel = barPart("imgLevel", kBarLevel);
  GameObject* value = Child("text", t, {0.0f, 0.0f}, {0.0f, 0.0f}, {295.0f, 22.0f}, {60.0f, 30.0f});
  AddLabel(*value, 22, TextAnchor::MiddleLeft)->setText("{0}");
  bar->_text = value->AddComponent<StringLanguageSettings>();
  screen.*stat.bar = bar;

  // The price field itself is passed by reference, so Badge fills it in directly.
  GameObject* badge = Badge(stat.container, t, {145.0f, 2.0f}, {110.0f, 40.0f}, stat.text, prices.*stat.textField);
  // The buy button is a child of the badge, so hiding the container hides both price and button.
  // Its caption key is empty because the "+" is a fixed sign, added as a separate label that needs
  // no translation.
  Button* button = AddButton(stat.buy, badge->transform(), "", {1.0f, 0.5f}, {1.0f, 0.5f}, {-2.0f, 0.0f},
                             {44.0f, 40.0f}, colors::kButton, Call(&screen, stat.buyMethod));
  AddLabel(*FillChild("plus", button->transform()), 30, TextAnchor::MiddleCenter)->setText("+");
  prices.*stat.containerField = badge;
}

void BuildStats(GameObject& root, UiMotoSelection& screen, UiMoto_UpgradesCoins& prices) {
  GameObject* panel = Child("Stats", root.transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {225.0f, 55.0f}, {410.0f, 340.0f});
  AddImage(*panel, kPanel, false);
  int row = 0;
  // The row number comes from the position in kStats, so a new stat needs a table entry and room
  // in the panel, but no change here.
  for (const Stat& stat : kStats) StatRow(stat, panel->transform(), row++, screen, prices);
}

void BuildPaints(GameObject& root, UiMotoSelection& screen, UiMoto_UpgradesCoins& prices) {
  GameObject* panel = Child("uiMotoColors", root.transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {-190.0f, 55.0f},
                            {340.0f, 340.0f});
  AddImage(*panel, kPanel, false);
  Transform* p = panel->transform();
  auto* picker = panel->AddComponent<UiMotoColors>();
  screen._uiMotoColors = picker;
  GameObject* title = Child("title", p, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -30.0f}, {300.0f, 40.0f});
  AddLabel(*title, 26, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  Localise(*title, "txtPaint", true);

  // The markers sit behind the swatches: a wide ring on the preview and a
  // bar under the worn colour.
  GameObject* grid = Child("Colors", p, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 30.0f}, {300.0f, 160.0f});
  Transform* g = grid->transform();
  // Both markers are created before the swatches and so draw behind them. Around a 60x60 swatch
  // the 76x76 one shows a rim of 8, while the 60x84 one has the swatch's width and sticks out 12
  // above and below.
  picker->_imageColorSelected = AddImage(*Child("imageColorSelected", g, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {76.0f, 76.0f}),
                                         kMarker, false);
  picker->_imageColorBuyed =
      AddImage(*Child("imageColorBuyed", g, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {60.0f, 84.0f}), kBarNext, false);
  for (int i = 0; i < kColourButtons; ++i) {
    // Columns lie at -111, -37, 37 and 111. For example i = 5 gives 5 % 4 = 1, so x is -37, and
    // the second row's y of -38.
    const float x = -111.0f + 74.0f * static_cast<float>(i % 4);
    const float y = i < 4 ? 38.0f : -38.0f;
    // Object names count from 1 while picker->_buttons counts from 0: "Color1" is _buttons[0].
    GameObject* swatch = Child("Color" + std::to_string(i + 1), g, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {60.0f, 60.0f});
    AddImage(*swatch, Color::white());
    auto* button = swatch->AddComponent<ButtonColor>();
    // selectButton needs to know which swatch was tapped, so the handler carries a Ref to it
    // besides the picker's own, which is checked at each click.
    Ref<UiMotoColors> self(picker);
    Ref<ButtonColor> colour(button);
    swatch->AddComponent<Button>()->onClick.AddListener([self, colour] {
      if (UiMotoColors* s = self.get()) s->selectButton(colour.get());
    });
    picker->_buttons.emplace_back(button);
  }

  // The paint's price badge (owned bikes only) holds the buy button and its
  // price, shown while the preview differs from the worn colour.
  GameObject* badge = Child("ContainerPaint", p, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 50.0f}, {300.0f, 64.0f});
  // The container goes to the price component, while the buy button and the price badge inside it
  // go to the picker. Two components thus control visibility at two levels, and a child shows only
  // while its container is active.
  prices._ContainerPaint = badge;
  Button* buy = AddButton("btnBuy", badge->transform(), "txtBuy", {0.0f, 0.5f}, {0.0f, 0.5f}, {75.0f, 0.0f},
                          {150.0f, 60.0f}, colors::kButton, Call(picker, &UiMotoColors::buyPaint));
  picker->_btnBuy = buy->gameObject();
  // The badge has two users: the price component gets the text to write the amount, the picker
  // gets the whole badge object to show or hide.
  Ref<Text> paintPrice;
  GameObject* price = Badge("txtPrice", badge->transform(), {70.0f, 0.0f}, {130.0f, 50.0f}, "textPaint", paintPrice);
  prices._textPaint = paintPrice;
  picker->_txtPrice = price;
}

void BuildList(GameObject& root, UiMotoSelection& screen) {
  // The strip spans the full width and reaches from 5 to 155 above the bottom edge; the action
  // buttons, centred at 210 and 80 high, start at 170.
  GameObject* view = Child("hsp", root.transform(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 80.0f}, {0.0f, 150.0f});
  AddImage(*view, kPanel);  // catches the drags between buttons
  // Clips the pages that are scrolled past the edges of the strip.
  view->AddComponent<RectMask2D>();
  GameObject* content = Child("Content", view->transform(), {0.0f, 0.0f}, {0.0f, 1.0f});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->setContent(content->GetComponent<RectTransform>());
  scroll->setVertical(false);
  auto* snap = view->AddComponent<HorizontalScrollSnap>();
  snap->PageStep = kPageStep;
  screen._hsp = snap;
  auto* handler = view->AddComponent<ScrollMoto>();
  handler->_ums = &screen;
  Ref<ScrollMoto> pages(handler);
  // The page number that the event passes is ignored; the handler is just told that the selection
  // changed. The Ref is looked up at each event, as in the swatch handlers.
  snap->OnSelectionPageChangedEvent.AddListener([pages](int) {
    if (ScrollMoto* h = pages.get()) h->selectMoto();
  });

  // One bike's page: its icon over its name; a tap centres it.
  GameObject* page = Child("btnPrefab", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {230.0f, 136.0f});
  AddImage(*page, kPage);
  auto* button = page->AddComponent<ButtonMoto>();
  page->AddComponent<Button>()->onClick.AddListener(Call(button, &ButtonMoto::pressButton));
  // The icon takes 10 to 90 below the page's top and the name 7 to 41 above its bottom, which
  // leaves 5 between them on the 136-high page.
  GameObject* icon = Child("image", page->transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -50.0f}, {120.0f, 80.0f});
  button->_image = AddImage(*icon, Color::white(), false);
  button->_text = Label("text", page->transform(), {0.5f, 0.0f}, {0.0f, 24.0f}, {220.0f, 34.0f}, 20);
  screen._btnPrefab = page;
}

void BuildActions(GameObject& root, UiMotoSelection& screen, UiMoto_UpgradesCoins& prices) {
  Transform* t = root.transform();
  // The bar's objects are created by the shared helper and then copied into the screen's fields,
  // since the helper knows nothing of UiMotoSelection.
  const GarageTopBar bar = AddGarageTopBar(root, Call(&screen, &UiMotoSelection::goBack), Call(&screen, &UiMotoSelection::goStore),
                                           Call(&screen, &UiMotoSelection::WatchVideo));
  screen._btnBack = bar.back;
  screen._textCoins = bar.coins;
  screen._btnStore = bar.store;
  screen._buttonVideoReward = bar.video;
  screen._quantity = bar.quantity;

  // Above the list: buy or unlock in the middle, rider and play on the right.
  Button* buy = AddButton("btnBuy", t, "txtBuy", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 210.0f}, {300.0f, 80.0f},
                          colors::kButton, Call(&screen, &UiMotoSelection::goBuyMoto));
  screen._btnBuy = buy->gameObject();
  // Depends on AddButton naming its caption child "Text"; the result of Find is used unchecked.
  // The caption moves up by 12 to make room for the cost badge below it.
  buy->transform()->Find("Text")->GetComponent<RectTransform>()->setAnchoredPosition({0.0f, 12.0f});
  // As a child of the buy button, the cost disappears together with it.
  prices._ContainerBike = Badge("ContainerBike", buy->transform(), {0.0f, -26.0f}, {180.0f, 30.0f}, "textBikeCost",
                                prices._textBikeCost);

  // Shares the buy button's centre and height and is wider (360 against 300). Being created later,
  // it covers the buy button completely if both are active.
  Button* ticket = AddButton("btnGet", t, "", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 210.0f}, {360.0f, 80.0f},
                             kBadge, Call(&screen, &UiMotoSelection::goGetFreeBike));
  screen._btnGet = ticket->gameObject();
  // The button gets an empty caption key and a text child of its own, because the screen keeps the
  // localisation component that Localise returns for this text.
  GameObject* ticketText = FillChild("txtGetBike", ticket->transform());
  AddLabel(*ticketText, 28, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  screen._txtGetBike = Localise(*ticketText, "txtGetBike", true);

  screen._btnCharacter = AddButton("btnCharacter", t, "txtRider", {1.0f, 0.0f}, {1.0f, 0.0f}, {-390.0f, 210.0f},
                                   {220.0f, 80.0f}, colors::kButtonQuiet,
                                   Call(&screen, &UiMotoSelection::goCharacter))
                             ->gameObject();
  screen._btnPlay = AddButton("btnPlay", t, "txtPlay", {1.0f, 0.0f}, {1.0f, 0.0f}, {-140.0f, 210.0f},
                              {240.0f, 80.0f}, colors::kButton, Call(&screen, &UiMotoSelection::goPlay))
                        ->gameObject();
}

// Both components are added before the helpers run, as these store objects and bind handlers on
// them. The order of the helper calls is also the drawing order, with the coin pool last so that
// its labels float over the rest.
void BuildScreen(GameObject& root) {
  ScreenRoot(root);
  auto* screen = root.AddComponent<UiMotoSelection>();
  auto* prices = root.AddComponent<UiMoto_UpgradesCoins>();
  root.AddComponent<Animator>()->setRuntimeAnimatorController(ScreenController());

  // The drag area first, so every control draws over it.
  GameObject* drag = Child("dragArea", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 60.0f}, {440.0f, 320.0f});
  // Fully transparent, yet needed: pointer events reach an object through a graphic, so without
  // the image the drag handlers would not be called.
  AddImage(*drag, Color::clear());
  drag->AddComponent<MotoDragArea>()->_screen = screen;

  BuildStats(root, *screen, *prices);
  BuildPaints(root, *screen, *prices);
  BuildList(root, *screen);
  BuildActions(root, *screen, *prices);
  AddPlayerNameBadge(root, {0.0f, 1.0f}, {400.0f, -55.0f});
  AddCoinPool(root);
}

// Registers the template during static initialisation; the constant exists just to make that call
// happen.
const bool registered = Resources::RegisterTemplate("Ui/UiMotoSelection", BuildScreen);

}  // namespace

// Defined outside the unnamed namespace so that other garage screens can call it. Each callback is
// moved into its button, and the objects are returned for the caller to keep.
GarageTopBar AddGarageTopBar(GameObject& root, std::function<void()> back, std::function<void()> store,
                             std::function<void()> watchVideo) {
  Transform* t = root.transform();
  GarageTopBar bar{};
  bar.back = AddButton("btnBack", t, "txtBack", {0.0f, 1.0f}, {0.0f, 1.0f}, {130.0f, -55.0f}, {220.0f, 76.0f},
                       colors::kButtonQuiet, std::move(back))
                 ->gameObject();

  GameObject* coins = Child("Coins", t, {1.0f, 1.0f}, {1.0f, 1.0f}, {-360.0f, -55.0f}, {250.0f, 70.0f});
  AddImage(*coins, kPanel, false);
  AddImage(*Child("coin", coins->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {35.0f, 0.0f}, {40.0f, 40.0f}),
           kCoinYellow, false);
  // Right-aligned, so a growing amount extends towards the coin. In the 250-wide panel the text
  // box begins 55 from the left, exactly where the coin ends (35 + 20).
  bar.coins =
      Label("textCoins", coins->transform(), {0.5f, 0.5f}, {20.0f, 0.0f}, {180.0f, 60.0f}, 32, TextAnchor::MiddleRight);
  bar.store = AddButton("btnStore", t, "txtStore", {1.0f, 1.0f}, {1.0f, 1.0f}, {-125.0f, -55.0f}, {210.0f, 76.0f},
                        colors::kButton, std::move(store))
                  ->gameObject();

  Button* video = AddButton("buttonVideoReward", t, "txtWatchRewarded", {1.0f, 1.0f}, {1.0f, 1.0f},
                            {-240.0f, -140.0f}, {460.0f, 64.0f}, colors::kButtonQuiet, std::move(watchVideo));
  bar.video = video->gameObject();
  // A child of the video button, so the quantity is shown and hidden with it.
  bar.quantity = Label("quantity", video->transform(), {1.0f, 0.5f}, {-40.0f, 0.0f}, {70.0f, 50.0f}, 26,
                       TextAnchor::MiddleRight, kCoinYellow);
  return bar;
}

void AddCoinPool(GameObject& root) {
  GameObject* go = Child("uiCoinPool", root.transform(), {0.0f, 0.0f}, {1.0f, 1.0f});
  auto* pool = go->AddComponent<UiCoinPool>();
  // One controller is shared by the four labels, but each has its own Animator, so they can be at
  // different points of "SHOW" at the same time.
  auto controller = CoinController();
  for (int i = 0; i < 4; ++i) {
    GameObject* boost = Child("CoinBoost" + std::to_string(i), go->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                              {220.0f, 60.0f});
    auto* label = boost->AddComponent<UiCoinBoost>();
    GameObject* coin = Child("coin", boost->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {20.0f, 0.0f}, {40.0f, 40.0f});
    AddImage(*coin, kCoinYellow, false);
    label->coin = coin;
    GameObject* text = Child("text", boost->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {20.0f, 0.0f}, {170.0f, 50.0f});
    AddLabel(*text, 34, TextAnchor::MiddleLeft, kCoinYellow, FontStyle::Bold);
    // The text starts hidden. The coin is not switched off here; CoinBoostShow does that at its
    // first update while the animator is not in "SHOW".
    text->SetActive(false);
    label->text = text;
    label->anim = boost->AddComponent<Animator>();
    label->anim->setRuntimeAnimatorController(controller);
    auto* show = boost->AddComponent<CoinBoostShow>();
    show->_label = label;
    // The same values as the text child's position above; change both together, or the label jumps
    // at its first update.
    show->_rest = {20.0f, 0.0f};
    pool->coinBoosts.emplace_back(label);
  }
}

}  // namespace content::ui
