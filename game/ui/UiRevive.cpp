/*
 * Start sets the countdown and the labels, then setButtons picks which offers to show. Each offer
 * handler tests _active and clears it, so one tap is taken at a time. A stored life leads straight
 * to Revive, while the video and the pack set _waiting and come back through onAdRewardedClosed or
 * onPackGranted. Both ask RaceAwaitsRevive first, then end in Revive or in Resume, which restarts
 * the countdown. Close and Revive set _done, after which the handlers, late answers and pauses
 * change nothing.
 */
#include "game/ui/UiRevive.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/Configuration.h"
#include "game/race/Game.h"
#include "game/race/ScoresManager.h"
#include "game/riding/CarController.h"
#include "game/services/WyqAnalyticsController.h"
#include "game/store/MyStore.h"
#include "game/store/ProductIAP.h"
#include "game/store/PushiapManager.h"
#include "game/ui/EndScreenLinks.h"
#include "game/ui/GuiManager.h"
#include "game/ui/localisation/StringLanguageSettings.h"
#include "game/world/Checkpoint.h"

using namespace engine;

namespace {

constexpr int kDefaultReviveSeconds = 5;
// The pack is offered beside the video until it has been offered this many
// times in the app run.
constexpr int kPackOffersBesideVideo = 4;

void Show(const Ref<GameObject>& object, bool on) {
  if (GameObject* go = object.get()) go->SetActive(on);
}

bool Shown(const Ref<GameObject>& object) {
  GameObject* go = object.get();
  return go && go->activeSelf();
}

// Changes x only, so the button keeps its height on the screen. An object without a RectTransform
// is left alone.
void CentreX(const Ref<GameObject>& object) {
  GameObject* go = object.get();
  auto* rect = go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
  if (!rect) return;
  Vector2 p = rect->anchoredPosition();
  p.x = 0.0f;
  rect->setAnchoredPosition(p);
}

void LevelRevive(const std::string& kind) {
  if (WyqAnalyticsController* analytics = WyqAnalyticsController::Instance()) analytics->LevelRevive(kind);
}

}  // namespace

void UiRevive::Start() {
  _totalTime = static_cast<float>(
      QzoWrapper::Instance().GetIntProperty(RemotePropertyKeys::kReviveUiTime, kDefaultReviveSeconds));
  _timer = _totalTime;
  _timerActive = true;

  Game* game = Game::Instance();
  const ::Checkpoint* checkpoint = game ? game->Checkpoint() : nullptr;
  const CarController* bike = game ? game->getPlayerBikeController() : nullptr;
  float km = 0.0f;
  // A checkpoint 1500 units ahead along z gives 1.5.
  if (checkpoint && bike) km = (checkpoint->Position() - bike->transform()->position().z) * 0.001f;
  // The floor of 0.1 also covers a missing checkpoint or bike and a checkpoint level with or
  // behind the bike, which would otherwise read zero or less.
  km = std::max(km, 0.1f);
  if (Text* distance = _distance.get()) distance->setText(endscreens::Number(km, "n1") + " Kmts");

  ScoresManager* scores = ScoresManager::Instance();
  const float multiplier = scores ? scores->BaseScoreMultiplierCheckpoint() : 0.0f;
  const int passed = scores ? scores->Checkpoints() : 0;
  // The + 1 counts the checkpoint still ahead: a multiplier of 0.5 with 2 checkpoints passed gives
  // 0.5 * 3 * 100 = 150.
  const float bonus = multiplier * static_cast<float>(passed + 1) * 100.0f;
  if (StringLanguageSettings* label = _reviveBonus.get()) label->SetAttribute({endscreens::Number(bonus, "n0")});

  if (StringLanguageSettings* cost = _reviveCost.get()) cost->SetIdString("txtUseRevives", {1});
  if (StringLanguageSettings* pack = _revivePackQuantity.get())
    pack->SetIdString("txtQuantityPackLives", {PushiapManager::Instance().GetRevivePackLives()});
  MyStore* store = MyStore::Instance();
  const ProductIAP* product = store ? store->FindProduct(eStoreId::Revives) : nullptr;
  if (Text* price = _txtRevivesPrice.get()) price->setText(product ? product->LocalizedPriceString() : "");

  setButtons();
  _active = true;
}

// With a life in stock only the lives button shows. Without one, the pack stands alone when
// rewarded revives are switched off or no video is ready; otherwise the video shows, with the pack
// beside it while the offer count allows. Calling this has side effects: it can send an event and
// raise the stored offer count.
void UiRevive::setButtons() {
  Configuration& config = Configuration::Instance();
  PushIapConfiguration& offers = config.Pushiap();
  const int lives = config.Bike().GetLives();
  const int pushed = offers.RevivesPushedTimes();
  bool video = false;
  bool pack = false;
  if (lives <= 0) {
    if (!offers.GetShowRewardedRevives()) {
      pack = true;
    } else if (QzoWrapper::Instance().IsRewardedAdAvailableToShow()) {
      offers.ResetReviveRewardedPlayedTimes();
      endscreens::BackendEvent("Reward_Available");
      video = true;
      pack = pushed <= kPackOffersBesideVideo;
    } else {
      endscreens::BackendEvent("Reward_Not_Available");
      pack = true;
    }
    // Packs offered alone count too, so they also use up the offers beside a video.
    if (pack) offers.setRevivesPushedTimes(pushed + 1);
  }
  Show(_ReviveLivesButton, lives > 0);
  Show(_VideoButton, video);
  Show(_BuyLivesButton, pack);
  // A button left without its neighbour moves to the middle. With lives in stock both are hidden,
  // and centring them shows nothing.
  if (!video) CentreX(_BuyLivesButton);
  if (!pack) CentreX(_VideoButton);
}

void UiRevive::Update() {
  GuiManager* gui = GuiManager::Instance();
  if (Input::GetKeyDown(KeyCode::Escape) && gui && gui->getIsFrontGui(gameObject())) Close();
  // Close clears _timerActive, so a back key that closed the screen also ends this frame's work
  // here and the time cannot run out on top of it.
  if (!_timerActive) return;
  _timer -= Time::deltaTime();
  // With 2 of 5 seconds left the ring is filled to 0.4. The test keeps a total of zero from being
  // a divisor.
  if (Image* ring = _imageTimer.get()) ring->setFillAmount(_totalTime > 0.0f ? _timer / _totalTime : 0.0f);
  if (_timer < 0.0f) Close();
}

void UiRevive::OnApplicationPause(bool paused) {
  if (_done) return;
  if (paused) {
    _active = false;
    _timerActive = false;
  } else if (!_waiting) {
    _active = true;
    _timerActive = true;
  }
}

bool UiRevive::RaceAwaitsRevive() const {
  Game* game = Game::Instance();
  return !_done && game && game->getGameState() == eGameState::showrevive;
}

void UiRevive::Close() {
  // While a video or the pack is pending _active is false, so neither the back key nor the close
  // button can end the run underneath it.
  if (!_active || _done) return;
  _active = false;
  _timerActive = false;
  _done = true;
  if (Game* game = Game::Instance()) game->setGameState(eGameState::end);
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
  if (_callback) _callback();
  endscreens::ButtonPress("closeRevive");
}

// Does not test _active, because the callers have cleared it by now: GoReviveLives checks it
// beforehand, and the video's answer goes through RaceAwaitsRevive instead.
void UiRevive::Revive() {
  _done = true;
  _active = false;
  _timerActive = false;
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
  if (Game* game = Game::Instance()) game->setRevive();
}

void UiRevive::GoReviveLives() {
  if (!_active || _done) return;
  _active = false;
  Show(_ReviveLivesButton, false);
  Show(_VideoButton, false);
  BikeConfiguration& bike = Configuration::Instance().Bike();
  // Relies on setButtons showing this button only with at least one life; the count is lowered
  // without a further test.
  bike.SetLives(bike.GetLives() - 1);
  Revive();
  LevelRevive("Lives");
  endscreens::ButtonPress("ReviveLives");
}

void UiRevive::GoReviveVideo() {
  if (!_active || _done) return;
  _active = false;
  Show(_ReviveLivesButton, false);
  Show(_VideoButton, false);
  _timerActive = false;
  // Set before the advert is requested, so an answer or an app pause arriving during that call
  // already finds the screen waiting.
  _waiting = true;
  // The callback holds a Ref instead of a bare this, since the answer can outlive the screen;
  // get() then yields null and nothing is called.
  Ref<UiRevive> self(this);
  QzoWrapper::Instance().ShowRewardedAd("revive", [self](bool rewarded) {
    if (UiRevive* screen = self.get()) screen->onAdRewardedClosed(rewarded);
  });
  LevelRevive("Video");
  endscreens::ButtonPress("ReviveVideo");
}

void UiRevive::onAdRewardedClosed(bool rewarded) {
  if (!RaceAwaitsRevive()) {
    Debug::LogWarning("UiRevive: the video's answer came after the revive offer was over; ignored");
    return;
  }
  if (rewarded) {
    Revive();
    return;
  }
  // No reward: the countdown stays stopped until the player closes the popup, then goes on with
  // the time that was left.
  Ref<UiRevive> self(this);
  endscreens::Popup(ePopUpType::Notification, "txtPackRewarded", "txtRewardedError", [self](bool) {
    if (UiRevive* screen = self.get()) screen->Resume(false);
  });
}

void UiRevive::GoBuyReviveLives() {
  if (!_active || _done) return;
  _active = false;
  // Must be recorded before the buttons are hidden. A refused grant restores these values rather
  // than calling setButtons, which could count another pack offer and choose differently.
  _offersBeforeBuy = {Shown(_ReviveLivesButton), Shown(_VideoButton), Shown(_BuyLivesButton)};
  Show(_ReviveLivesButton, false);
  Show(_VideoButton, false);
  Show(_BuyLivesButton, false);
  _timerActive = false;
  _waiting = true;
  endscreens::ButtonPress("BuyReviveLives");
  MyStore* store = MyStore::Instance();
  if (!store) {
    Debug::LogError("UiRevive: no store to grant the revive-lives pack");
    // Takes the same path as a refused grant, so the offers return and the countdown continues.
    onPackGranted(false);
    return;
  }
  Ref<UiRevive> self(this);
  store->GrantPack(eStoreId::Revives, [self](bool granted) {
    if (UiRevive* screen = self.get()) screen->onPackGranted(granted);
  });
}

void UiRevive::onPackGranted(bool granted) {
  if (!RaceAwaitsRevive()) {
    Debug::LogWarning("UiRevive: the pack's grant came after the revive offer was over; ignored");
    return;
  }
  if (!granted) {
    // Nothing was bought: the same offers come back and the countdown goes
    // on where it stopped.
    Show(_ReviveLivesButton, _offersBeforeBuy[0]);
    Show(_VideoButton, _offersBeforeBuy[1]);
    Show(_BuyLivesButton, _offersBeforeBuy[2]);
    Resume(false);
    return;
  }
  BikeConfiguration& bike = Configuration::Instance().Bike();
  // The lives are added before setButtons runs, so it finds them in stock and offers the lives
  // button. The player still has to press it, and gets the full time again once the popup closes.
  bike.SetLives(bike.GetLives() + PushiapManager::Instance().GetRevivePackLives());
  Ref<UiRevive> self(this);
  setButtons();
  endscreens::Popup(ePopUpType::Notification, "txtBuySucces", "txtBuyDescription", [self](bool) {
    if (UiRevive* screen = self.get()) screen->Resume(true);
  });
}

void UiRevive::Resume(bool fullTime) {
  if (_done) return;
  _waiting = false;
  _active = true;
  _timerActive = true;
  if (fullTime) _timer = _totalTime;
}
