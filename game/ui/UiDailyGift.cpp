/*
 * Fills the gift screen once from the values Init stored, so Init has to run before Start. Start
 * finds the icon of the rider or bike, picks the coin or the bike layout for the large picture,
 * and puts one item under each day slot. The back key and the button both end in goBack, which
 * asks the screen manager to close the screen once.
 */
#include "game/ui/UiDailyGift.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "game/core/DailyGiftManager.h"
#include "game/core/PrefabsList.h"
#include "game/riding/CarController.h"
#include "game/riding/CarDriver.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UISoundController.h"
#include "game/ui/UiDailyGift_Item.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/LanguageUtils.h"

using namespace engine;

namespace {

constexpr int kFifthDay = static_cast<int>(eDailyGift::day5);

// Switches the parent, so that whatever surrounds the picture goes with it; a component without a
// parent is switched itself.
void ShowParent(Component* component, bool on) {
  if (!component) return;
  Transform* parent = component->transform()->parent();
  GameObject* shown = parent ? parent->gameObject() : component->gameObject();
  shown->SetActive(on);
}

}  // namespace

void UiDailyGift::Init(eDailyGift day, int coins, GameObject* bike, GameObject* driver) {
  _gift = day;
  _coins = coins;
  _bike = bike;
  _driver = driver;
}

// A day outside the list gives no sprite instead of reading past its end.
SpritePtr UiDailyGift::GiftSprite(int day) const {
  return day >= 0 && day < static_cast<int>(_giftSprites.size()) ? _giftSprites[static_cast<size_t>(day)] : nullptr;
}

void UiDailyGift::Start() {
  // The rider wins when both are given.
  SpritePtr icon;
  if (PrefabsList* registry = PrefabsList::Instance()) {
    // A rider object without a CarDriver counts as no rider, and the bike is tried next.
    if (auto* rider = _driver ? _driver->GetComponent<CarDriver>() : nullptr) {
      icon = registry->GetCharacterIcon(rider->DriverType());
    } else if (auto* controller = _bike ? _bike->GetComponent<CarController>() : nullptr) {
      icon = registry->GetBikeIcon(controller->BikeType());
    }
  }

  const int day = static_cast<int>(_gift);
  // A fifth day without an icon falls back to the coin layout.
  if (day == kFifthDay && icon) {
    ShowParent(_giftImgCoins.get(), false);
    ShowParent(_giftImgBike.get(), true);
    if (Image* large = _giftImgBike.get()) large->setSprite(icon);
    if (Text* amount = _coinsText.get()) amount->setText("");
  } else {
    ShowParent(_giftImgCoins.get(), true);
    if (Image* large = _giftImgCoins.get()) large->setSprite(GiftSprite(day));
    ShowParent(_giftImgBike.get(), false);
    if (Text* amount = _coinsText.get())
      amount->setText(LanguageUtils::ConvertNumberToCurrency(_coins, LanguageSettings::currenLanguage()));
  }

  GameObject* slots = _giftItemsParent.get();
  GameObject* prefab = _giftItemPrefab.get();
  if (!slots || !prefab) return;
  const std::vector<Transform*> days = slots->transform()->children();
  for (size_t i = 0; i < days.size(); ++i) {
    const int k = static_cast<int>(i);
    GameObject* item = Instantiate(prefab, days[i]);
    item->setName(prefab->name());
    item->transform()->setLocalPosition(Vector3::zero());
    item->transform()->setLocalRotation(Quaternion::identity());
    item->SetActive(true);
    auto* values = item->GetComponent<UiDailyGift_Item>();
    if (!values) continue;
    const bool isBike = k == kFifthDay && icon != nullptr;
    // Slots count from 0, captions from 1. With day at 2, slots 0 and 1 are given, slot 2 is today
    // with caption 3, and later slots are still to come.
    values->SetValues(k + 1, DailyGiftManager::GetGiftCoins(k), isBike ? icon : GiftSprite(k), k == day, k < day,
                      isBike);
  }
}

void UiDailyGift::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  GuiManager* gui = GuiManager::Instance();
  if (gui && gui->getIsFrontGui(gameObject())) goBack();
}

void UiDailyGift::goBack() {
  if (_closed) return;
  if (UISoundController* sounds = UISoundController::Instance()) sounds->playScrollSound();
  GuiManager* gui = GuiManager::Instance();
  // Without a manager _closed stays false, so a later tap can try again.
  if (!gui) return;
  _closed = true;
  gui->DestroyGui(gameObject());
}
