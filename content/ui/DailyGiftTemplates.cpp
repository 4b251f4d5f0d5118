// The daily gift: its manager and the server-time client it asks, in the
// menu scene, and the screen "UiDailyGift" with its day item
// "UiDailyGift_Item", laid out for 1280x720. The day pictures are coin
// piles under assets/DailyGift made by tools/placeholder_art.
#include <cmath>
#include <memory>
#include <string>

#include "content/ui/SceneSteps.h"
#include "content/ui/UiBuild.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/resources/Resources.h"
#include "game/core/DailyGiftManager.h"
#include "game/online/DateTimeWebServiceClient.h"
#include "game/ui/UiDailyGift.h"
#include "game/ui/UiDailyGift_Item.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace content::ui {

namespace {

// Registers builders for the gift screen and its day item under resource paths, and adds a
// menu-scene step that creates the manager object. Nothing is built at registration; the builders
// run later, when a template or the scene is asked for. The screen builder creates empty day slots
// and stores the item prefab, loaded through the same path constant the item is registered under.
// Builders hand the widgets they create to the screen and item components through public fields,
// so those components depend on every assignment here.
constexpr const char* kItemPath = "UiParts/UiDailyGift_Item";

const Color kSlotFrame{0.22f, 0.24f, 0.28f, 1.0f};
const Color kTodayFrame{1.0f, 0.78f, 0.10f, 1.0f};
// Opaque, so the frame drawn beneath it shows only as a border.
const Color kSlotInside{0.08f, 0.09f, 0.11f, 1.0f};

// Today's highlight: while the item's animator runs, its frame swells and
// shrinks once per pass of the animator's looping state.
class GiftDayHighlight : public MonoBehaviour {
 public:
  // Serves purely as a clock and an on/off switch: its state time drives the pulse, and disabling
  // it stops the pulse.
  Ref<Animator> _animator;
  Ref<Transform> _frame;

  void LateUpdate() override {
    Animator* animator = _animator.get();
    Transform* frame = _frame.get();
    // With the animator off the frame keeps its last scale; it is not reset to 1.
    if (!animator || !frame || !animator->enabled()) return;
    float phase = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // One sine period per pass, so the loop joins without a jump: phase 0.25 gives 1.06, 0.5 gives
    // 1.0, 0.75 gives 0.94, and 1.25 equals 0.25 again.
    float scale = 1.0f + 0.06f * std::sin(phase * 2.0f * Mathf::PI);
    frame->setLocalScale({scale, scale, 1.0f});
  }
};

// The single state carries no motion of its own; its 1.2 second length sets how long one swell and
// shrink takes.
std::shared_ptr<AnimatorController> HighlightController() {
  auto controller = std::make_shared<AnimatorController>("DailyGiftItem");
  controller->AddState({.name = "highlight", .length = 1.2f, .loop = true});
  return controller;
}

void BuildItem(GameObject& root) {
  // Same size as the day slots made in BuildScreen, so an item centred in a slot fills it; change
  // both together.
  Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {180.0f, 200.0f});
  auto* item = root.AddComponent<UiDailyGift_Item>();
  Transform* t = root.transform();

  GameObject* inactive = FillChild("imgInactive", t);
  AddImage(*inactive, kSlotFrame, false);
  item->_imgInactive = inactive;
  GameObject* active = FillChild("imgActive", t);
  AddImage(*active, kTodayFrame, false);
  item->_imgActive = active;
  // Stretched to the item less 12 units each way: 168 by 188 inside 180 by 200, a 6 unit border.
  // It must come after both frames to draw over them.
  GameObject* inside = Child("Inside", t, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-12.0f, -12.0f});
  AddImage(*inside, kSlotInside, false);

  GameObject* day = Child("textDay", t, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -26.0f}, {0.0f, 40.0f});
  AddLabel(*day, 28, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  item->_textDay = Localise(*day, "txtGiftDay");

  GameObject* coins = Child("imgCoins", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f});
  item->_imgCoins = AddImage(*coins, Color::white(), false);
  GameObject* bike = Child("imgBike", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -8.0f}, {128.0f, 128.0f});
  item->_imgBike = AddImage(*bike, Color::white(), false);
  // Shares the centre with the coin picture, so an item starts out showing coins.
  bike->SetActive(false);

  GameObject* amount = Child("textCoins", t, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 26.0f}, {0.0f, 36.0f});
  AddLabel(*amount, 26, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  item->_textCoins = Localise(*amount, "");

  auto* animator = root.AddComponent<Animator>();
  animator->setRuntimeAnimatorController(HighlightController());
  animator->setEnabled(false);  // today's item switches it on
  auto* highlight = root.AddComponent<GiftDayHighlight>();
  highlight->_animator = animator;
  // Scales the gold frame alone; the inside panel is its sibling and stays still. At 0.94 the
  // frame is 169.2 by 188, just reaching the panel's edges, so a stronger pulse would make the
  // border vanish at its smallest.
  highlight->_frame = active->transform();
}

void BuildScreen(GameObject& root) {
  ScreenRoot(root);
  AddImage(root, colors::kDim);  // covers and blocks the menu behind
  auto* screen = root.AddComponent<UiDailyGift>();
  // The button's callback holds this reference instead of a raw pointer, so a click after the
  // screen is gone does nothing.
  Ref<UiDailyGift> self(screen);
  // File names count from 1 but the list from 0: the sprite for day 1 sits at index 0.
  for (int day = 1; day <= kDailyGiftDays; ++day)
    screen->_giftSprites.push_back(Resources::LoadSprite("DailyGift/Day" + std::to_string(day)));

  GameObject* window = Child("Window", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1160.0f, 680.0f});
  AddImage(*window, colors::kWindow);
  Transform* w = window->transform();

  GameObject* header = Child("Header", w, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -40.0f}, {0.0f, 80.0f});
  AddImage(*header, colors::kHeader, false);
  GameObject* title = FillChild("Title", header->transform());
  AddLabel(*title, 40, TextAnchor::MiddleCenter, colors::kText, FontStyle::Bold);
  Localise(*title, "txtDailyGift", true);
  GameObject* subtitle = Child("Subtitle", w, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -112.0f}, {-80.0f, 48.0f});
  AddLabel(*subtitle, 28, TextAnchor::MiddleCenter);
  Localise(*subtitle, "txtDailyGiftDesc");

  // Today's present, large: a coin pile with its amount, or the bike or
  // rider of the fifth day.
  GameObject* present = Child("Present", w, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -245.0f}, {700.0f, 190.0f});
  GameObject* coinsParent = Child("GiftCoins", present->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-130.0f, 0.0f},
                                  {180.0f, 180.0f});
  GameObject* coinsPicture = FillChild("giftImgCoins", coinsParent->transform());
  screen->_giftImgCoins = AddImage(*coinsPicture, Color::white(), false);
  GameObject* amount = Child("coinsText", present->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {150.0f, 0.0f},
                             {340.0f, 100.0f});
  screen->_coinsText = AddLabel(*amount, 64, TextAnchor::MiddleLeft, Color::yellow(), FontStyle::Bold);
  GameObject* bikeParent = Child("GiftBike", present->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {190.0f, 190.0f});
  GameObject* bikePicture = FillChild("giftImgBike", bikeParent->transform());
  screen->_giftImgBike = AddImage(*bikePicture, Color::white(), false);
  // The parent is switched off, not the picture the screen holds, so showing the bike means
  // activating this parent; enabling the image alone leaves it hidden.
  bikeParent->SetActive(false);

  // The five days, each slot holding its item once the screen runs.
  GameObject* row = Child("giftItemsParent", w, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 205.0f}, {1000.0f, 200.0f});
  // Centres run from -400 to 400 in steps of 200, leaving 20 units between slots 180 wide. The
  // start offset is fixed for five days, so another count would sit off centre or overrun the row.
  for (int day = 0; day < kDailyGiftDays; ++day)
    Child("Day" + std::to_string(day + 1), row->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
          {-400.0f + 200.0f * static_cast<float>(day), 0.0f}, {180.0f, 200.0f});
  screen->_giftItemsParent = row;
  screen->_giftItemPrefab = Resources::Load(kItemPath);

  AddButton("goBack", w, "txtOk", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 55.0f}, {300.0f, 76.0f}, colors::kButton,
            [self] {
              if (UiDailyGift* s = self.get()) s->goBack();
            });
}

// The gift's manager and the server time it is judged on, beside each
// other in the menu scene.
void BuildManager() {
  GameObject* go = GameObject::Create("DailyGiftManager");
  go->AddComponent<DateTimeWebServiceClient>();
  go->AddComponent<DailyGiftManager>();
}

// The lambda runs during static initialisation, and the constant exists only to trigger it. It
// should do no more than register, since other files' globals may not be ready yet.
const bool registered = [] {
  Resources::RegisterTemplate(kItemPath, BuildItem);
  Resources::RegisterTemplate("Ui/UiDailyGift", BuildScreen);
  AddSceneStep("SceneMenu", BuildManager);
  return true;
}();

}  // namespace

}  // namespace content::ui
