/*
 * Runs the end-of-race screen: it picks a result panel, pays the coin offers and leads out to the
 * menu or another race. Start reads the race and challenge state first, since the panel, buttons
 * and texts are chosen from it, and then may schedule a pushed offer or a rating prompt. Button
 * handlers share the _enabled flag: a press clears it, and an answer that leaves the player on
 * this screen sets it again. Answers from adverts, the store and connection checks come through
 * callbacks that hold a Ref and do nothing once their target is gone.
 */
#include "game/ui/UiGameOver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/ads/UiRate.h"
#include "game/core/Configuration.h"
#include "game/race/Game.h"
#include "game/race/ScoresManager.h"
#include "game/store/MyStore.h"
#include "game/store/ProductIAP.h"
#include "game/store/PushiapManager.h"
#include "game/store/UiPushIap.h"
#include "game/store/eCurrency.h"
#include "game/ui/EndScreenLinks.h"
#include "game/ui/GuiManager.h"
#include "game/ui/UILoading.h"
#include "game/ui/UiGameOver_Content.h"
#include "game/ui/UiSearchingPlayers.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;

namespace {

using endscreens::Number;

// Bounds handed to the searching screen before a quick match restarts; see RestartQuickmatch.
constexpr float kSearchMinSeconds = 5.0f;
constexpr float kSearchMaxSeconds = 8.0f;

// An unassigned or destroyed object is skipped, so a layout may leave out optional buttons.
void Show(const Ref<GameObject>& object, bool on) {
  if (GameObject* go = object.get()) go->SetActive(on);
}

// Null when the object is missing or its transform is not a RectTransform; Place and MoveTo both
// rely on that.
RectTransform* Rect(const Ref<GameObject>& object) {
  GameObject* go = object.get();
  return go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
}

// A missing object reads as the default Vector2. That value still enters the midpoint worked out
// in setButtons.
Vector2 Place(const Ref<GameObject>& object) {
  RectTransform* rect = Rect(object);
  return rect ? rect->anchoredPosition() : Vector2{};
}

void MoveTo(const Ref<GameObject>& object, Vector2 place) {
  if (RectTransform* rect = Rect(object)) rect->setAnchoredPosition(place);
}

// Turns the remote percentage into a factor on the race's coins: 300 gives 3.0, shown as "x3!". It
// is read afresh at each call, so the label and the payment each use the value current at that
// moment.
float RewardShare() {
  return static_cast<float>(
             QzoWrapper::Instance().GetIntProperty(RemotePropertyKeys::kRewardPercent, UiGameOver::kDefaultRewardPercent)) *
         0.01f;
}

// Without a store or a matching product this answers false, so the multiplier can still be
// offered.
bool MultiplierOwned() {
  MyStore* store = MyStore::Instance();
  const ProductIAP* product = store ? store->FindProduct(eStoreId::MultiplicadorCoins) : nullptr;
  return product && product->IsBought();
}

bool IsStarterPack(eStoreId pack) { return pack == eStoreId::StarterPack1 || pack == eStoreId::StarterPack2; }

void PlayScroll() {
  if (EndScreenLinks::Current().PlayScrollSound) EndScreenLinks::Current().PlayScrollSound();
}

}  // namespace

// ---- opening --------------------------------------------------------------------

void UiGameOver::Start() {
  // The race may be absent; a default SGameMode then stands in for its configuration here and in
  // the other methods.
  Game* game = Game::Instance();
  _game = game;
  _PlayerStatType = PushiapManager::PlayerStatType();
  EndScreenLinks& links = EndScreenLinks::Current();
  const SGameMode mode = game ? game->GameModeConfig() : SGameMode{};
  // Both challenge flags are asked for only in a challenge race; otherwise they keep their initial
  // values. They must be set before ActivateContent, setButtons and setTexts, which branch on them
  // or on the local challenge flag.
  if (mode.Game == eGameMode::Race && mode.Race == eRaceMode::RaceFBChallenge) {
    _sendChallenge = links.SendChallenge();
    _playChallenge = links.PlayChallenge();
  }
  _playChallengeLocal = links.PlayChallengeLocal();
  // The authored places are stored before setButtons can move either button. Read later, they
  // could already be the midpoint, and the buttons would drift with each refresh.
  _doubleRewardPlace = Place(_btnDoubleReward);
  _multiplierPlace = Place(_btnMultiplicadorCoins);

  ActivateContent();
  setButtons();
  setTexts();
  // ActiveContent finds the panel by its active state, so this works only after ActivateContent
  // has run.
  if (UiGameOver_Content* content = ActiveContent()) content->ShowMultiplicadorCoins();

  PushiapManager offers;
  // At most one of the two interrupts: when a pack is due, the rating check is not even made.
  // Either way the footer stays hidden until the matching routine brings it back.
  if (offers.GetShouldPushPack()) {
    ShowFooter(false);
    StartCoroutine(iOfferAfterDelay(PushiapManager::Instance().GetPackToPush()));
  } else if (UiRate::OpenAfterRaceIfDue(*this)) {
    ShowFooter(false);
    StartCoroutine(iFooterAfterRate());
  }
}

// Only starter packs need an answer here, since buying one leaves for the menu; other packs are
// shown with an empty callback. The footer returns as soon as the offer has been requested,
// without waiting for the player's answer.
Routine UiGameOver::iOfferAfterDelay(eStoreId pack) {
  co_await WaitForSeconds(kOfferDelaySeconds);
  UiPushIap::Callback callback;
  if (IsStarterPack(pack)) {
    Ref<UiGameOver> self(this);
    callback = [self](bool granted) {
      if (UiGameOver* screen = self.get()) screen->StarterPackCallback(granted);
    };
  }
  UiPushIap::Show(pack, std::move(callback), false);
  ShowFooter(true);
}

// The footer comes back as the rating prompt opens.
Routine UiGameOver::iFooterAfterRate() {
  co_await WaitForSeconds(UiRate::kOpenDelaySeconds);
  ShowFooter(true);
}

// Shows one panel according to mode and opponents. The one-opponent test comes before the quick
// match test, so a quick match against a single rival gets the Vs1 panel, and one with three gets
// Vs3. Anything that is not a race, or a race matching neither test, keeps the single player
// panel.
void UiGameOver::ActivateContent() {
  Game* game = _game.get();
  const SGameMode mode = game ? game->GameModeConfig() : SGameMode{};
  Ref<GameObject> chosen = _ContentSinglePlayer;
  if (mode.Game == eGameMode::Race) {
    const size_t opponents = game ? game->getOpponentBikeController().size() : 0;
    if (mode.Race == eRaceMode::RaceFBChallenge || _playChallengeLocal || opponents == 1) {
      chosen = _ContentVs1;
    } else if (mode.Race == eRaceMode::Quickmatch) {
      chosen = _ContentVs3;
    }
  }
  // The null test keeps an unassigned choice from matching other unassigned panels.
  for (const Ref<GameObject>* panel : {&_ContentSinglePlayer, &_ContentVs1, &_ContentVs3})
    Show(*panel, panel->get() && panel->get() == chosen.get());
}

// Returns the content of the first active panel. It can be null, when no panel is active or the
// active one lacks the component, so callers must check.
UiGameOver_Content* UiGameOver::ActiveContent() const {
  for (const Ref<GameObject>* panel : {&_ContentSinglePlayer, &_ContentVs1, &_ContentVs3}) {
    GameObject* go = panel->get();
    if (go && go->activeSelf()) return go->GetComponent<UiGameOver_Content>();
  }
  return nullptr;
}

// Recomputes which buttons show and where they stand. It is safe to repeat: positions come from
// the stored places, not from the current ones. It runs again after a video reward or a multiplier
// purchase, when one offer disappears and the other may have to move.
void UiGameOver::setButtons() {
  Configuration& config = Configuration::Instance();
  bool video = false;
  // Once the video has been paid, availability is no longer asked and no event is sent, so the
  // button stays hidden for the rest of this screen.
  if (!_videoViewed && config.Pushiap().GetShowRewardedCoinsX2()) {
    video = QzoWrapper::Instance().IsRewardedAdAvailableToShow();
    endscreens::BackendEvent(video ? "Reward_Available" : "Reward_Not_Available");
  }
  const bool multiplier = config.Pushiap().GetShowMultiplicadorCoins() && !MultiplierOwned();
  Show(_btnRemoveAds, false);
  Show(_btnDoubleReward, video);
  Show(_btnMultiplicadorCoins, multiplier);
  // One offer alone stands midway between the two places.
  const Vector2 middle = (_doubleRewardPlace + _multiplierPlace) * 0.5f;
  // With places at x = -200 and x = 200, a lone button goes to x = 0; with both showing, each
  // returns to its own place.
  MoveTo(_btnDoubleReward, video && !multiplier ? middle : _doubleRewardPlace);
  MoveTo(_btnMultiplicadorCoins, multiplier && !video ? middle : _multiplierPlace);

  Show(_btnRestart, !_sendChallenge && !_playChallengeLocal);
  Game* game = _game.get();
  const SGameMode mode = game ? game->GameModeConfig() : SGameMode{};
  bool next = false;
  // Story mode overrides the restart rule set just above: a won stage hides restart and labels the
  // menu button as "next", a lost one offers restart. Races count as won by getWinRace, other
  // modes by getFinishRace.
  if (mode.StoryMode) {
    Debug::Log("StoryMode");
    const bool race = mode.Game == eGameMode::Race;
    Debug::Log(race ? "GameModeConfig.Game == eGameMode.Race" : "GameModeConfig.Game != eGameMode.Race");
    const bool won = game && (race ? game->getWinRace() : game->getFinishRace());
    if (won) Debug::Log(race ? "_game.getWinRace()" : "_game.getFinishRace()");
    Debug::Log(std::string("_btnRestart.SetActive(") + (won ? "True" : "False") + ")");
    Show(_btnRestart, !won);
    next = won;
  }
  Show(_textNext, next);
  Show(_textBtnMenu, !next);
}

// Caches the race's coin total in _scoreCoins, which the later payments are based on. Missing
// scores count as zero.
void UiGameOver::setTexts() {
  Game* game = _game.get();
  ScoresManager* scores = ScoresManager::Instance();
  _gameMode = game ? game->GameModeConfig().Game : eGameMode::OneWay;
  _totalscore = scores ? static_cast<float>(scores->Score().Total) : 0.0f;
  _scoreCoins = scores ? scores->Coins().Total : 0;
  if (StringLanguageSettings* label = _textBtnReward.get()) label->SetText("x" + Number(RewardShare(), "n0") + "!");
  if (StringLanguageSettings* label = _textBtnMultiplicadorCoins.get())
    label->SetText(Number(2.0 * _scoreCoins, "n0") + "!");
  Show(_textRematch, _playChallenge);
  Show(_textRestart, !_playChallenge);
}

void UiGameOver::ShowFooter(bool on) { Show(_footerButtons, on); }

// Undoes what a leaving button did, for when leaving fails and the player must be able to press
// again.
void UiGameOver::FreeButtons() {
  _enabled = true;
  ShowFooter(true);
}

void UiGameOver::Update() {
  GuiManager* gui = GuiManager::Instance();
  // Escape acts only while this screen is in front, so a popup above it does not also send the
  // player to the menu.
  if (Input::GetKeyDown(KeyCode::Escape) && gui && gui->getIsFrontGui(gameObject())) goMainMenu();
}

// ---- leaving --------------------------------------------------------------------

void UiGameOver::LeaveThroughAdvert(std::function<void()> action) {
  if (PushiapManager::IsSpender(_PlayerStatType)) {
    action();
    return;
  }
  QzoWrapper::Instance().OnLose(std::move(action));
}

void UiGameOver::goMainMenu() {
  if (!_enabled) return;
  _enabled = false;
  PlayScroll();
  ShowFooter(false);
  // The action holds the Game rather than this screen, so the menu still opens if the screen is
  // gone when the advert ends.
  Ref<Game> game = _game;
  LeaveThroughAdvert([game] {
    if (Game* g = game.get()) g->goMainMenu(true);
  });
  endscreens::ButtonPress("GoMainMenu");
}

// A plain restart goes straight to the advert step. A rematch first checks the connection, then
// sends the challenge back, then takes the same step; with no connection the buttons are freed and
// nothing is sent.
void UiGameOver::goRestart() {
  if (!_enabled || _sendChallenge) return;
  _enabled = false;
  PlayScroll();
  ShowFooter(false);
  endscreens::ButtonPress("GoRestart");
  Ref<UiGameOver> self(this);
  auto restart = [self] {
    if (UiGameOver* screen = self.get()) screen->goRestarCallback();
  };
  if (!_playChallenge) {
    LeaveThroughAdvert(restart);
    return;
  }
  // A rematch sends a challenge back, which needs the internet.
  EndScreenLinks::Current().InternetCheck([self, restart](bool connected) {
    UiGameOver* screen = self.get();
    if (!screen) return;
    if (!connected) {
      screen->FreeButtons();
      return;
    }
    // A failed send is only logged; the restart goes ahead regardless.
    if (!EndScreenLinks::Current().SendChallengeBack())
      Debug::LogWarning("UiGameOver: no received challenge to answer; the rematch is a plain restart");
    screen->LeaveThroughAdvert(restart);
  });
}

// Runs after the advert step. A quick match outside story mode needs a connection again, because
// new opponents are fetched; all other modes close the screen and restart the current race.
void UiGameOver::goRestarCallback() {
  Game* game = _game.get();
  const SGameMode mode = game ? game->GameModeConfig() : SGameMode{};
  if (mode.Game == eGameMode::Race && mode.Race == eRaceMode::Quickmatch && !mode.StoryMode) {
    Ref<UiGameOver> self(this);
    EndScreenLinks::Current().InternetCheck([self](bool connected) {
      if (UiGameOver* screen = self.get()) screen->RestartQuickmatch(connected);
    });
    return;
  }
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
  if (game) game->goRestart(true);
}

void UiGameOver::RestartQuickmatch(bool connected) {
  if (!connected) {
    endscreens::Popup(ePopUpType::Warning, "txtNoInternetTitle", "txtNoInternetDesc");
    FreeButtons();
    return;
  }
  GuiManager* gui = GuiManager::Instance();
  if (gui) gui->DestroyGui(gameObject());
  Configuration& config = Configuration::Instance();
  GameModeConfiguration& modes = config.GameMode();
  // Without new ghosts the weather and night settings stay as they were, and the restart
  // continues.
  if (auto ghost = EndScreenLinks::Current().NewQuickmatchGhosts(modes.GetQuickmatchOpponentNumber(),
                                                                  modes.GetQuickmatchLevel())) {
    Debug::Log("gbike name " + ghost->name);
    config.Weather().setWeather(ghost->weather, false, true, false);
    config.Weather().setNightMode(ghost->night, false, true, false);
  }
  Ref<Game> game = _game;
  // Shared by both ways out: the searching screen gets it to run later, or it runs at once when
  // that screen cannot be opened. It captures the Game by value because this screen has been told
  // to close by then.
  auto load = [game] {
    if (GuiManager* g = GuiManager::Instance()) {
      GameObject* loading = g->AddGui("UiLoading");
      if (UILoading* overlay = loading ? loading->GetComponent<UILoading>() : nullptr) overlay->SetTips();
    }
    if (Game* race = game.get()) race->goRestart(true);
  };
  GameObject* search = gui ? gui->ChangeGui(Configuration::Instance().GetUiSearchingPlayersName()) : nullptr;
  UiSearchingPlayers* lobby = search ? search->GetComponent<UiSearchingPlayers>() : nullptr;
  if (!lobby) {
    Debug::LogError("UiGameOver: no searching screen; the quick match restarts at once");
    load();
    return;
  }
  lobby->SetProperties(kSearchMinSeconds, kSearchMaxSeconds, load);
}

// ---- offers ---------------------------------------------------------------------

void UiGameOver::goDoubleReward() {
  if (!_enabled) return;
  _enabled = false;
  PlayScroll();
  Ref<UiGameOver> self(this);
  // The flag cleared above is set again in onRewardedVideo, whether or not the reward was earned.
  QzoWrapper::Instance().ShowRewardedAd("DoubleReward", [self](bool earned) {
    if (UiGameOver* screen = self.get()) screen->onRewardedVideo(earned);
  });
  endscreens::ButtonPress("GoDoubleReward");
}

void UiGameOver::onRewardedVideo(bool earned) {
  _enabled = true;
  if (!earned) {
    endscreens::Popup(ePopUpType::Notification, "txtPackRewarded", "txtRewardedError");
    return;
  }
  // One payment per screen, whatever answers come later.
  if (_videoViewed) {
    Debug::LogWarning("UiGameOver: a second video reward for this race; nothing more is paid");
    return;
  }
  // Set before setButtons, which reads it to hide the video button and centre the multiplier if
  // that is still on offer.
  _videoViewed = true;
  setButtons();
  const float share = RewardShare();
  // A share below one never takes coins away.
  const int extra = std::max(0, static_cast<int>(std::floor((share - 1.0f) * static_cast<float>(_scoreCoins))));
  Debug::Log("DoubleReward " + std::to_string(_scoreCoins));
  Debug::Log("_scoreCoins " + std::to_string(_scoreCoins) + " final coins " + std::to_string(extra));
  if (StringLanguageSettings* label = _textBtnMultiplicadorCoins.get())
    label->SetText(Number(2.0 * share * _scoreCoins, "n0") + "!");
  if (MyStore* store = MyStore::Instance()) store->GiveCoins(extra, eCurrency::coin1);
  if (UiGameOver_Content* content = ActiveContent()) content->ShowDoubleReward(share);
}

void UiGameOver::goMultiplicadorCoins() {
  if (!_enabled) return;
  _enabled = false;
  PlayScroll();
  Ref<UiGameOver> self(this);
  // A grant pays the race's coins once more, matching a doubled total: 100 coins bring another
  // 100. setButtons runs first so that the bought offer disappears.
  UiPushIap* offer = UiPushIap::Show(eStoreId::MultiplicadorCoins, [self](bool granted) {
    UiGameOver* screen = self.get();
    if (!screen) return;
    screen->_enabled = true;
    if (!granted) return;
    screen->setButtons();
    if (MyStore* store = MyStore::Instance()) store->GiveCoins(screen->_scoreCoins, eCurrency::coin1);
    if (UiGameOver_Content* content = screen->ActiveContent()) content->ShowMultiplicadorCoins();
  }, false);
  // If no offer opened, the buttons are released here instead of waiting for an answer.
  if (!offer) _enabled = true;
}

void UiGameOver::goSuscription() {
  if (!_enabled) return;
  _enabled = false;
  Ref<UiGameOver> self(this);
  UiPushIap* offer = UiPushIap::Show(eStoreId::Subscription, [self](bool granted) {
    UiGameOver* screen = self.get();
    if (!screen) return;
    screen->_enabled = true;
    // A granted subscription replaces the screen with the bike selection; a refusal only frees the
    // buttons.
    if (granted)
      if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("UiMotoSelection");
  }, true);
  if (!offer) _enabled = true;
}

void UiGameOver::StarterPackCallback(bool granted) {
  // Nothing to undo on a refusal: iOfferAfterDelay restores the footer itself, and no button was
  // locked for this offer.
  if (!granted) return;
  GuiManager* gui = GuiManager::Instance();
  if (gui) {
    // All screens are cleared before the bike selection is set as the first one, and only then
    // does the race go to the menu.
    gui->DestroyAllGui();
    gui->setFirstGui("UiMotoSelection");
  }
  if (Game* game = _game.get()) game->goMainMenu(true);
}
