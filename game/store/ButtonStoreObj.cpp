/*
 * Fills in a store button for one pack and runs its purchase or video. createButton first sets the
 * look shared by all packs, then adjusts it by kind, so later steps override earlier ones. Buy and
 * WatchVideo clear the store screen's active flag, which every button checks, and the answer
 * callbacks set it again. A path that clears the flag must therefore end in one that restores it,
 * or the store stops taking presses.
 */
#include "game/store/ButtonStoreObj.h"

#include "engine/core/GameObject.h"
#include "engine/format/StringFormat.h"
#include "game/ads/QzoWrapper.h"
#include "game/core/Configuration.h"
#include "game/core/TimeConfiguration.h"
#include "game/store/MyStore.h"
#include "game/store/PushiapManager.h"
#include "game/store/StoreUi.h"
#include "game/store/UiPushIap.h"
#include "game/store/UiStore.h"
#include "game/ui/GuiManager.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace {

void Show(const Ref<GameObject>& object, bool on) {
  if (GameObject* go = object.get()) go->SetActive(on);
}
// Switches the image's whole game object, so its children go with it. An empty reference is
// skipped, so a button may leave parts unassigned.
void Show(const Ref<Image>& image, bool on) {
  if (Image* i = image.get()) i->gameObject()->SetActive(on);
}
void SetText(const Ref<Text>& text, const std::string& value) {
  if (Text* t = text.get()) t->setText(value);
}

bool IsMember() {
  MyStore* store = MyStore::Instance();
  return store && store->IsMemberOfSubscription();
}

void GoToBikes() {
  if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("UiMotoSelection");
}

}  // namespace

// The flag lives on the screen, not on the button, so one press holds back the whole row.
void ButtonStoreObj::ActiveStore(bool active) {
  if (UiStore* store = FindObjectOfType<UiStore>()) store->active = active;
}

bool ButtonStoreObj::IsStoreActive() {
  UiStore* store = FindObjectOfType<UiStore>();
  return !store || store->active;
}

void ButtonStoreObj::RefreshStore() {
  if (UiStore* store = FindObjectOfType<UiStore>()) store->Refresh();
}

void ButtonStoreObj::createButton(const std::string& name, eStoreId pack, UiStore* screen, int index) {
  using enum eStoreId;
  gameObject()->setName(name);
  Show(_button, true);
  Show(_buttonVideo, false);
  Show(_offerNotice, false);
  _itemType = pack;
  // Shown in yellow for every pack at first; the multiplier and the subscription hide it below,
  // and starter packs turn it red.
  if (Image* box = _quantityContainer.get()) {
    box->gameObject()->SetActive(true);
    box->setSprite(_quantityYellow);
  }
  _coins = PushiapManager::Instance().GetPackCoins(pack);

  // These two have icons of their own, switched on in the switch below, so the common icon and the
  // amount box are hidden.
  if (pack == MultiplicadorCoins || pack == Subscription) {
    Show(_icon, false);
    Show(_removeAdsIcon, false);
    Show(_quantityContainer, false);
  } else {
    const auto number = static_cast<size_t>(pack);
    if (Image* icon = _icon.get()) {
      // The pack's number is the index: with 5 icons, number 4 takes the last one and number 7
      // gets no sprite. Renumbering eStoreId would shift the icons.
      icon->setSprite(number < _iconList.size() ? _iconList[number] : nullptr);
      icon->gameObject()->SetActive(true);
    }
    Show(_removeAdsIcon, false);
  }

  SetText(_buy, LanguageSettings::GetString("txtBuy"));
  switch (pack) {
    case PackRewarded:
      SetText(_text, LanguageSettings::GetString("txtPackRewarded"));
      SetText(_watch, LanguageSettings::GetString("txtWatchRewarded"));
      // The buy button gives way to the watch button, which appears only when a video can be
      // shown; otherwise neither is visible.
      Show(_button, false);
      if (QzoWrapper::Instance().IsRewardedAdAvailableToShow()) {
        Show(_buttonVideo, true);
        storeui::SendEvent("Reward_Available");
      } else {
        storeui::SendEvent("Reward_Not_Available");
      }
      break;
    case PackCoins1:
    case PackCoins2:
    case PackCoins3:
    case PackCoins4:
      // The text key is built from the enum number, so a coin pack numbered 2 looks up
      // "txtPackCoins2".
      SetText(_text, LanguageSettings::GetString("txtPackCoins" + std::to_string(static_cast<int>(pack))));
      break;
    case StarterPack1:
    case StarterPack2:
      SetText(_text, LanguageSettings::GetString(pack == StarterPack1 ? "txtStarter1" : "txtStarter2"));
      SetText(_buy, LanguageSettings::GetString("txtMoreInfo"));
      break;
    case Revives: SetText(_text, LanguageSettings::GetString("txtRevivesItem")); break;
    case MultiplicadorCoins:
      SetText(_text, StringLanguageSettings::ToUpper(LanguageSettings::GetString("txtCoinsx2Desc")));
      Show(_x2Icon, true);
      break;
    case Subscription:
      SetText(_text, LanguageSettings::GetString(IsMember() ? "subscription_premium_user" : "subscription_premium_pack"));
      Show(_subscriptionIcon, true);
      SetText(_buy, LanguageSettings::GetString("txtMoreInfo"));
      break;
    default: break;  // the authored text stays
  }

  // Revives show a count of lives put into a translated pattern; other packs show the bare coin
  // number, such as "500".
  if (pack == Revives) {
    SetText(_quantity,
            Format(LanguageSettings::GetString("txtQuantityPackLives"), {PushiapManager::Instance().GetRevivePackLives()}));
  } else {
    SetText(_quantity, std::to_string(_coins));
  }

  _index = index;
  if (pack == StarterPack1 || pack == StarterPack2) {
    _isStarterPack = true;
    // Must come after the yellow sprite set above, which it replaces.
    if (Image* box = _quantityContainer.get()) box->setSprite(_quantityRed);
    _finishTime = Configuration::Instance().Pushiap().GetStoreStarterPackLimitTime();
    Show(_offerNotice, true);
  }
  if (pack == Subscription) _isSuscription = true;
  _uiStore = screen;
}

void ButtonStoreObj::Update() {
  // Overwrites the coin number createButton wrote, so a starter pack's box shows time left:
  // finishing at 12:00, at 11:30 it passes 30 minutes to Countdown.
  if (_isStarterPack) SetText(_quantity, storeui::Countdown(_finishTime - TimeConfiguration::Now()));
}

void ButtonStoreObj::Buy() {
  if (!IsStoreActive()) return;
  ActiveStore(false);
  Ref<ButtonStoreObj> self(this);
  // The offer popup's answer; a store left meanwhile keeps nothing to do.
  auto answer = [self](void (ButtonStoreObj::*method)(bool)) {
    return [self, method](bool bought) {
      if (ButtonStoreObj* button = self.get()) (button->*method)(bought);
    };
  };
  if (_isStarterPack || _isSuscription) {
    UiPushIap* popup =
        _isStarterPack ? UiPushIap::Show(_itemType, answer(&ButtonStoreObj::PushStarterCallback), true)
                       : UiPushIap::Show(eStoreId::Subscription, answer(&ButtonStoreObj::SubscriptionCallback), true);
    // With no popup there is nobody to answer, so the store is released here.
    if (!popup) ActiveStore(true);
  } else {
    // Hidden before the grant is requested, because buyCallback shows it again and may run within
    // that call.
    Show(_button, false);
    storeui::GrantPack(_itemType, [this](bool ok) { buyCallback(ok); });
  }
  storeui::ButtonPress("Buy");
}

void ButtonStoreObj::buyCallback(bool ok) {
  ActiveStore(true);
  // Done for success and failure alike, so a failed purchase can be tried again.
  Show(_button, true);
  if (!ok) {
    storeui::ShowPopup(ePopUpType::Warning, "txtError", "txtErrorDescription");
    return;
  }
  // Membership is read when the answer arrives. For a member, a pack of 500 coins pays 1000 and
  // one of 3 lives adds 6.
  const int times = IsMember() ? 2 : 1;
  if (_itemType == eStoreId::Revives) {
    BikeConfiguration& garage = Configuration::Instance().Bike();
    // Lives are added to those already held, not set to the pack's number.
    garage.SetLives(garage.GetLives() + times * PushiapManager::Instance().GetRevivePackLives());
  } else if (_coins != 0) {
    storeui::GiveCoins(times * _coins);
  }
  RefreshStore();
  storeui::ShowPopup(ePopUpType::Notification, "txtBuySucces", "txtBuyDescription");
}

// Grants nothing itself; a purchase only leads on to the bike selection.
void ButtonStoreObj::PushStarterCallback(bool bought) {
  ActiveStore(true);
  if (bought) GoToBikes();
}

void ButtonStoreObj::SubscriptionCallback(bool bought) {
  ActiveStore(true);
  if (!bought) return;
  // Stored before the screen changes, so the selection screen can already read it when it opens.
  Configuration::Instance().Bike().setLastViewedBike(eBike::HusqvarnaVitpilen);
  GoToBikes();
}

void ButtonStoreObj::WatchVideo() {
  if (!IsStoreActive()) return;
  ActiveStore(false);
  // Set before the video starts, since onAdRewardedClosed pays only while it is set.
  _viewingVideoReward = true;
  Show(_buttonVideo, false);
  storeui::ShowRewardedVideo(this, _coins, [this](bool ok) { onAdRewardedClosed(ok); });
  storeui::ButtonPress("WatchVideo");
}

void ButtonStoreObj::onAdRewardedClosed(bool ok) {
  // No video is pending, so this answer only releases the store. The flag is cleared below before
  // paying, which keeps a repeated answer from paying twice.
  if (!_viewingVideoReward) {
    ActiveStore(true);
    return;
  }
  _viewingVideoReward = false;
  // Pays the plain amount; the member's doubling applies only in buyCallback.
  if (ok) storeui::GiveCoins(_coins);
  Ref<ButtonStoreObj> self(this);
  // The store stays held until this popup is answered, and RewardedAdPopupCallback then releases
  // it.
  storeui::ShowVideoResult(ok, [self](bool accepted) {
    if (ButtonStoreObj* button = self.get()) button->RewardedAdPopupCallback(accepted);
  });
}

// The popup's answer makes no difference, as the coins are already paid by now.
void ButtonStoreObj::RewardedAdPopupCallback(bool) {
  ActiveStore(true);
  RefreshStore();
}
