/*
 * Thin helpers between the store screens and the game's services, which look up each service at
 * the time of the call and cope when it is absent. The popup functions feed into one another, from
 * keys to texts to ShowPopupTexts, where the screen is opened. Answers travel as callbacks that
 * are moved along.
 */
#include "game/store/StoreUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads/QzoWrapper.h"
#include "game/services/FirebaseManager.h"
#include "game/services/WyqAnalyticsController.h"
#include "game/store/MyStore.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UIGenericPopUp.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/LanguageUtils.h"

using namespace engine;

namespace storeui {

UIGenericPopUp* ShowPopupTexts(const std::string& screen, ePopUpType type, const std::string& title,
                               const std::string& description, std::function<void(bool)> answer) {
  GuiManager* gui = GuiManager::Instance();
  GameObject* go = gui ? gui->AddGui(screen) : nullptr;
  UIGenericPopUp* popup = go ? go->GetComponent<UIGenericPopUp>() : nullptr;
  // Covers a missing GuiManager, a screen that did not open and a template without the popup
  // component. The answer is then dropped without being called, so a caller that must go on has to
  // check for null.
  if (!popup) {
    Debug::LogError("cannot show the popup \"" + screen + "\" (" + title + ")");
    return nullptr;
  }
  popup->SetProperties(type, title, description, std::move(answer));
  return popup;
}

UIGenericPopUp* ShowPopup(const std::string& screen, ePopUpType type, std::string_view titleKey,
                          std::string_view descriptionKey, std::function<void(bool)> answer) {
  return ShowPopupTexts(screen, type, LanguageSettings::GetString(titleKey),
                        LanguageSettings::GetString(descriptionKey), std::move(answer));
}

UIGenericPopUp* ShowPopup(ePopUpType type, std::string_view titleKey, std::string_view descriptionKey,
                          std::function<void(bool)> answer) {
  return ShowPopup("UiGenericPopUp", type, titleKey, descriptionKey, std::move(answer));
}

void GiveCoins(int coins) {
  if (MyStore* store = MyStore::Instance()) store->GiveCoins(coins, eCurrency::coin1);
}

void GrantPack(eStoreId pack, std::function<void(bool)> answer) {
  MyStore* store = MyStore::Instance();
  if (!store) {
    Debug::LogError("no store to grant " + std::string(ToString(pack)));
    // Answers at once, inside this call, so the caller is not left waiting. The callback must not
    // be empty: calling an empty std::function throws.
    answer(false);
    return;
  }
  store->GrantPack(pack, std::move(answer));
}

void ShowVideoResult(bool rewarded, std::function<void(bool)> answer) {
  ShowPopup(ePopUpType::Notification, "txtPackRewarded", rewarded ? "txtRewardedOK" : "txtRewardedError",
            std::move(answer));
}

void ShowRewardedVideo(const Ref<Component>& owner, int coins, std::function<void(bool)> answer) {
  // The video ends later, so owner, coins and answer are held by value in the callback. While the
  // owner exists no coins are paid here; paying them is up to the answer. Paying in both places
  // would double the reward.
  QzoWrapper::Instance().ShowRewardedAd("ShowRewardedAd", [owner, coins, answer = std::move(answer)](bool ok) {
    if (owner.get()) {
      answer(ok);
    } else if (ok) {
      GiveCoins(coins);
    }
  });
}

void SendEvent(const std::string& name) {
  if (FirebaseAnalyticsManager* analytics = FirebaseManager::AnalyticsOrNull()) analytics->SendEvent(name);
}

void ButtonPress(const std::string& name) {
  if (WyqAnalyticsController* analytics = WyqAnalyticsController::Instance()) analytics->ButtonPress(name);
}

std::string GroupedNumber(int value) {
  return LanguageUtils::ConvertNumberToCurrency(value, LanguageSettings::currenLanguage());
}

std::string Countdown(TimeSpan left) {
  // Zero and negative spans end here, so the units below are never negative. In the last minute
  // the text is already "0h 0m ", as seconds are not shown; 90 minutes give "1h 30m ".
  if (left.TotalMinutes() <= 0.0) return "0h 0m ";
  std::string text = left.Days() > 0 ? std::to_string(left.Days()) + "d " : "";
  return text + std::to_string(left.Hours()) + "h " + std::to_string(left.Minutes()) + "m ";
}

}  // namespace storeui
