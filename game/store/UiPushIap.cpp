/*
 * Runs one offer from opening to answer: Show adds the screen and SetPack stores the pack, then
 * Start lays out the body, buttons, title and icon that fit it. A press on buy, watch or a
 * duration button clears `_active`, which blocks further presses until a result arrives. Grant
 * results go through buyCallback or buySuscriptionCallback to ConfirmCallback, video results
 * through onAdRewardedClosed to RewardedAdPopupCallback. A route that finishes the offer ends in
 * Remove and Report, with `_bought` as the answer.
 */
#include "game/store/UiPushIap.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/format/StringFormat.h"
#include "engine/input/Input.h"
#include "game/ads/QzoWrapper.h"
#include "game/core/Configuration.h"
#include "game/store/MyStore.h"
#include "game/store/PushiapManager.h"
#include "game/store/StarterPackLabels.h"
#include "game/store/StoreUi.h"
#include "game/ui/GuiManager.h"
#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

namespace {

// Does nothing for an unset reference. The member functions must call it as `::Show`, because
// UiPushIap::Show hides the plain name.
void Show(const Ref<GameObject>& object, bool on) {
  if (GameObject* go = object.get()) go->SetActive(on);
}

bool IsStarterPack(eStoreId pack) { return pack == eStoreId::StarterPack1 || pack == eStoreId::StarterPack2; }

// The popup's title key of a pack; "" for none.
std::string TitleKey(eStoreId pack) {
  switch (pack) {
    case eStoreId::PackRewarded: return "txtPackRewarded";
    case eStoreId::PackCoins1: return "txtPackCoins1";
    case eStoreId::PackCoins2: return "txtPackCoins2";
    case eStoreId::PackCoins3: return "txtPackCoins3";
    case eStoreId::PackCoins4: return "txtPackCoins4";
    case eStoreId::StarterPack1: return "txtStarter1";
    case eStoreId::StarterPack2: return "txtStarter2";
    default: return "";
  }
}

}  // namespace

UiPushIap* UiPushIap::Show(eStoreId pack, Callback callback, bool fromBtn) {
  GuiManager* gui = GuiManager::Instance();
  GameObject* go = gui ? gui->AddGui(kScreenName) : nullptr;
  UiPushIap* popup = go ? go->GetComponent<UiPushIap>() : nullptr;
  // Covers a missing manager, a screen that was not added and a screen without this component. The
  // callback is dropped uncalled then, so the opener has to check for the null result.
  if (!popup) {
    Debug::LogError("UiPushIap: cannot open the offer of " + std::string(ToString(pack)));
    return nullptr;
  }
  popup->SetPack(pack, std::move(callback), fromBtn);
  return popup;
}

void UiPushIap::SetPack(eStoreId pack, Callback callback, bool fromBtn) {
  PushIapConfiguration& timing = Configuration::Instance().Pushiap();
  // A pushed starter pack and a pushed ordinary pack are recorded through different setters, a
  // subscription through neither. The two flags choose the layout in BuildContent, so SetPack has
  // to run before Start.
  if (IsStarterPack(pack)) {
    if (!fromBtn) timing.SetStarterPackPushed();
    _isStarterPack = true;
  } else if (pack == eStoreId::Subscription) {
    _isSuscription = true;
  } else if (!fromBtn) {
    timing.SetPushIapShowed();
  }
  _callback = std::move(callback);
  _packType = pack;
}

void UiPushIap::Start() { BuildContent(); }

void UiPushIap::BuildContent() {
  _active = true;
  for (const auto* body : {&_bodyPushiap, &_bodyStarterpack, &_bodySuscription, &_bodyRemoveAds, &_bodyX2Coins})
    ::Show(*body, false);
  ::Show(_buttonWatch, false);
  ::Show(_buttonsPremiumPack, false);
  ::Show(_buttonBuy, true);

  if (_isStarterPack) {
    ::Show(_bodyStarterpack, true);
    if (GameObject* body = _bodyStarterpack.get())
      if (auto* labels = body->GetComponent<StarterPackLabels>()) labels->SetPack(_packType);
    // Returning here leaves `_coins` at 0, which is why buyCallback pays no separate coins for a
    // starter pack.
    return;
  }
  MyStore* store = MyStore::Instance();
  if (_isSuscription) {
    ::Show(_buttonBuy, false);
    ::Show(_buttonsPremiumPack, !(store && store->IsMemberOfSubscription()));
    ::Show(_bodySuscription, true);
    return;
  }

  // Offers that cannot be taken as they stand become the first coin pack.
  if (_packType == eStoreId::RemoveAds && !Configuration::Instance().GetAdsEnabled()) _packType = eStoreId::PackCoins1;
  // The swap has to come before the title, coins and icon are worked out: a rewarded pack with no
  // ad ready turns into PackCoins1, so it gets the title key txtPackCoins1, that pack's coins and
  // icon, and keeps the buy button.
  if (_packType == eStoreId::PackRewarded) {
    if (QzoWrapper::Instance().IsRewardedAdAvailableToShow()) {
      storeui::SendEvent("Reward_Available");
    } else {
      _packType = eStoreId::PackCoins1;
      storeui::SendEvent("Reward_Not_Available");
    }
  }

  std::string title;
  if (_packType == eStoreId::Subscription) {
    title = "SUSCRIPTION";
  } else if (std::string key = TitleKey(_packType); !key.empty()) {
    title = LanguageSettings::GetString(key);
  }
  if (_title) _title->setText(title);
  if (_packType == eStoreId::PackRewarded) {
    ::Show(_buttonBuy, false);
    ::Show(_buttonWatch, true);
    ::Show(_buttonsPremiumPack, false);
    ::Show(_itemRemoveAds, false);
  }

  _coins = PushiapManager::Instance().GetPackCoins(_packType);
  if (_textCoins) _textCoins->setText(std::to_string(_coins));

  if (_packType == eStoreId::RemoveAds) {
    ::Show(_bodyRemoveAds, true);
  } else if (_packType == eStoreId::MultiplicadorCoins) {
    ::Show(_bodyX2Coins, true);
  } else {
    ::Show(_bodyPushiap, true);
  }

  const std::string_view name = ToString(_packType);
  // An icon is matched by its object name, so renaming an icon object or an enum value makes its
  // picture disappear.
  for (const Ref<GameObject>& icon : _PackIcons)
    if (GameObject* go = icon.get()) go->SetActive(go->name() == name);
}

void UiPushIap::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  GuiManager* gui = GuiManager::Instance();
  if (gui && gui->getIsFrontGui(gameObject())) Close();
}

void UiPushIap::Buy() {
  if (!_active) return;
  _active = false;
  ::Show(_buttonBuy, false);
  // The grant answers before it returns.
  storeui::GrantPack(_packType, [this](bool ok) { buyCallback(ok); });
}

std::function<void(bool)> UiPushIap::ConfirmAnswer() {
  Ref<UiPushIap> self(this);
  return [self](bool accepted) {
    if (UiPushIap* popup = self.get()) popup->ConfirmCallback(accepted);
  };
}

void UiPushIap::buyCallback(bool ok) {
  auto confirm = ConfirmAnswer();
  if (!ok) {
    // A failed grant keeps the offer on screen until the warning is answered; ConfirmCallback then
    // reports false and closes it.
    storeui::ShowPopup(ePopUpType::Warning, "txtError", "txtErrorDescription", confirm);
    return;
  }
  _bought = true;
  if (_isStarterPack) {
    Debug::Log("GiveStarterPack");
    PushiapManager::Instance().GiveStarterPack(_packType);
    const int packs = _packType == eStoreId::StarterPack1 ? 1 : 2;
    storeui::ShowPopupTexts("UiGenericPopUp", ePopUpType::Notification, LanguageSettings::GetString("txtBuySucces"),
                            Format(LanguageSettings::GetString("txtBuyStarterConfirm"), {packs, packs}), confirm);
  }
  // A starter pack's coins came with its contents.
  if (_coins != 0) storeui::GiveCoins(_coins);
  // On success the offer closes now without waiting for the result popup, so a starter pack's
  // `confirm` later meets an empty reference or `_removed`.
  ConfirmCallback(false);
}

void UiPushIap::ConfirmCallback(bool) {
  // A result popup answered after the offer closed finds nothing to do.
  if (_removed) return;
  _active = true;
  Report();
  Remove();
}

void UiPushIap::Close() {
  if (!_active) return;
  _active = false;
  Remove();
  // Report still reads `_callback` and `_bought` after Remove, so the object has to outlive this
  // call.
  Report();
}

void UiPushIap::BuySubscriptionWeekly() { BuySubscription(eStoreId::weeklys); }
void UiPushIap::BuySubscriptionMonthly() { BuySubscription(eStoreId::monthly); }
void UiPushIap::BuySubscriptionAnnually() { BuySubscription(eStoreId::annually); }

void UiPushIap::BuySubscription(eStoreId subscription) {
  if (!_active) return;
  _active = false;
  // The chosen duration is granted, not `_packType`. Unlike a coin pack, a success also waits for
  // its popup to be answered before ConfirmCallback closes the offer.
  storeui::GrantPack(subscription, [this](bool ok) { buySuscriptionCallback(ok); });
}

void UiPushIap::buySuscriptionCallback(bool ok) {
  auto confirm = ConfirmAnswer();
  if (ok) {
    _bought = true;
    storeui::ShowPopup(ePopUpType::Notification, "subscription_premium_pack", "subscription_premium_user", confirm);
  } else {
    storeui::ShowPopup(ePopUpType::Warning, "txtError", "txtErrorDescription", confirm);
  }
}

void UiPushIap::WatchVideo() {
  if (!_active) return;
  _active = false;
  _videoReward = true;
  ::Show(_buttonWatch, false);
  storeui::ShowRewardedVideo(this, _coins, [this](bool ok) { onAdRewardedClosed(ok); });
}

void UiPushIap::onAdRewardedClosed(bool ok) {
  // One watch accepts one answer: the flag set by WatchVideo is cleared before paying, so a
  // repeated answer gives no second set of coins.
  if (!_videoReward) return;
  _videoReward = false;
  if (ok) storeui::GiveCoins(_coins);
  Ref<UiPushIap> self(this);
  storeui::ShowVideoResult(ok, [self](bool accepted) {
    if (UiPushIap* popup = self.get()) popup->RewardedAdPopupCallback(accepted);
  });
}

void UiPushIap::RewardedAdPopupCallback(bool accepted) {
  // Close does nothing while `_active` is false, so the flag has to be restored first.
  _active = true;
  if (accepted) {
    Close();
    return;
  }
  // A declined result keeps the offer open, and the watch button returns only if another ad is
  // ready.
  if (QzoWrapper::Instance().IsRewardedAdAvailableToShow()) {
    ::Show(_buttonWatch, true);
    storeui::SendEvent("Reward_Available");
  } else {
    storeui::SendEvent("Reward_Not_Available");
  }
}

void UiPushIap::Report() {
  // Moving the callback out before the call means that a callback which closes the offer again
  // finds none left to run. The reset is needed because a moved-from std::function has an
  // unspecified value.
  if (auto callback = std::move(_callback)) {
    _callback = nullptr;
    callback(_bought);
  }
}

void UiPushIap::Remove() {
  _removed = true;
  if (GuiManager* gui = GuiManager::Instance()) {
    gui->DestroyGui(gameObject());
  } else {
    Destroy(gameObject());
  }
}
