/*
 * Gives the garage screens their shared actions as free functions that keep no state of their own.
 * Each looks up the manager, store or sound player when called and mostly does nothing if it is
 * absent. The two ways into a race meet in LoadRace, which the lobby receives as its callback, and
 * the purchase questions hand their answer to a callback.
 */
#include "game/ui/MenuScreenActions.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/Configuration.h"
#include "game/store/MyStore.h"
#include "game/store/PushiapManager.h"
#include "game/store/StoreUi.h"
#include "game/ui/GarageBackground.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UILoading.h"
#include "game/ui/UISoundController.h"
#include "game/ui/UiSearchingPlayers.h"
#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

namespace menuscreen {

namespace {

// The tutorial state of a player who has finished the menu tutorial.
constexpr int kTutorialFinished = 3;
// Every caller gives the lobby a wait of 5 to 8 seconds.
constexpr float kSearchMinSeconds = 5.0f;
constexpr float kSearchMaxSeconds = 8.0f;
}  // namespace

void ButtonSound() {
  if (UISoundController* sounds = UISoundController::Instance()) sounds->playButtonSound();
}

void ScrollSound() {
  if (UISoundController* sounds = UISoundController::Instance()) sounds->playScrollSound();
}

void BuySound() {
  if (UISoundController* sounds = UISoundController::Instance()) sounds->playBuySound();
}

// At most one loop runs: 2 calls moveRight twice, -1 calls moveLeft once, 0 does nothing.
void MoveBackdrop(int steps) {
  GarageBackground* backdrop = GarageBackground::Find();
  if (!backdrop) return;
  for (; steps > 0; --steps) backdrop->moveRight();
  for (; steps < 0; ++steps) backdrop->moveLeft();
}

// Both parameters are taken by value because the routine goes on after the caller's arguments are
// gone.
Routine AnimAndChangeGui(Ref<Animator> animator, std::string target) {
  float wait = 0.0f;
  if (Animator* a = animator.get()) {
    a->Play("exit");
    // A state lasting 1 s gives a wait of 0.5 s.
    wait = a->GetCurrentAnimatorStateInfo(0).length / 2.0f;
  }
  while (wait > 0.0f) {
    wait -= Time::deltaTime();
    co_await NextFrame();
  }
  // Looked up after the wait, since the manager may have gone in the meantime.
  if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui(target);
}

void LoadRace() {
  GuiManager* gui = GuiManager::Instance();
  if (!gui) return;
  // Added before the load is requested, so the overlay covers the screens while the scene loads in
  // the background.
  GameObject* loading = gui->AddGui("UiLoading");
  if (UILoading* overlay = loading ? loading->GetComponent<UILoading>() : nullptr) overlay->SetTips();
  gui->LoadScene(eScenes::SceneInGame);
}

void GoToQuickmatchLobby() {
  GuiManager* gui = GuiManager::Instance();
  // A missing manager, screen or lobby component all end in the same null lobby, so one check
  // below covers the three.
  GameObject* search = gui ? gui->ChangeGui(Configuration::Instance().GetUiSearchingPlayersName()) : nullptr;
  UiSearchingPlayers* lobby = search ? search->GetComponent<UiSearchingPlayers>() : nullptr;
  if (!lobby) {
    Debug::LogError("no quick-match lobby; the race loads at once");
    LoadRace();
    return;
  }
  lobby->SetProperties(kSearchMinSeconds, kSearchMaxSeconds, LoadRace);
}

double Balance(eCurrency currency) {
  MyStore* store = MyStore::Instance();
  Currency* stock = store ? store->FindCurrency(currency) : nullptr;
  return stock ? stock->stock() : 0.0;
}

// Returns at once; the answer arrives later through the popup, which is why onYes is moved into
// its callback. Answering no, or an empty onYes, does nothing.
void ConfirmPurchase(const std::string& what, int price, std::function<void()> onYes) {
  const std::string title = LanguageSettings::GetString("txtUnlock") + " " + what;
  const std::string text = LanguageSettings::GetString("txtPrice") + " " + storeui::GroupedNumber(price) + "\n" +
                           LanguageSettings::GetString("txtAreYouSure");
  storeui::ShowPopupTexts("UiGenericPopUp", ePopUpType::Desition, title, text, [onYes = std::move(onYes)](bool yes) {
    if (yes && onYes) onYes();
  });
}

void ShowInsufficientCoins(std::function<void()> goStore) {
  const std::string text =
      LanguageSettings::GetString("txtNotEnought") + "\n" + LanguageSettings::GetString("txtGoStore");
  storeui::ShowPopupTexts("UiGenericPopUp", ePopUpType::Desition, LanguageSettings::GetString("txtInsufficientCoins"),
                          text, [goStore = std::move(goStore)](bool yes) {
                            if (yes && goStore) goStore();
                          });
}

// Writes the amount whether or not the button is due. The remote switch defaults to 0, so without
// a value the button stays hidden.
bool RewardButtonDue(bool viewingVideo, engine::Text* quantity) {
  QzoWrapper& ads = QzoWrapper::Instance();
  if (quantity) quantity->setText(std::to_string(PushiapManager::Instance().GetRewardPack()));
  return !viewingVideo && ads.GetIntProperty(RemotePropertyKeys::kButtonRewardMenu, 0) == 1 &&
         Configuration::Instance().GetTutorialState() == kTutorialFinished && ads.IsRewardedAdAvailableToShow();
}

// The amount is returned even when nothing was given, so a caller must look at its own ok before
// counting it as paid.
int PayRewardedCoins(bool ok) {
  const int coins = PushiapManager::Instance().GetRewardPack();
  if (ok) storeui::GiveCoins(coins);
  storeui::ShowVideoResult(ok);
  return coins;
}

}  // namespace menuscreen
