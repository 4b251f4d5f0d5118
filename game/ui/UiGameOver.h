#pragma once
// The result screen "UiGameOver" of every race after the player's first.
// It activates one content panel (single player, against one opponent,
// against three), offers the race's coins once more for a rewarded video
// and the coin multiplier, and leaves for the menu or restarts (a rematch
// after a received challenge, a new quick match through the searching
// screen). Two seconds after it opens it may push a store offer or the
// rating prompt. Leaving shows the end-of-race advert to players who are
// not spenders.
//
// Every button acts once per press (`_enabled`); the video and offer
// answers and failed internet checks free the buttons again, leaving never
// does. The video pays floor((p - 1) x coins) once per screen.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/core/eGameMode.h"
#include "game/services/ePlayerStatType.h"
#include "game/store/eStoreId.h"

class Game;
class StringLanguageSettings;
class UiGameOver_Content;

class UiGameOver : public engine::MonoBehaviour {
 public:
  static constexpr int kDefaultRewardPercent = 200;
  // Seconds after opening before a pushed offer or the rating prompt.
  static constexpr float kOfferDelaySeconds = 2.0f;

  // ---- authored ----
  engine::Ref<engine::GameObject> _btnRemoveAds;
  engine::Ref<engine::GameObject> _btnDoubleReward;
  engine::Ref<engine::GameObject> _btnMultiplicadorCoins;
  engine::Ref<engine::GameObject> _btnSubscription;
  engine::Ref<engine::GameObject> _btnRestart;
  engine::Ref<StringLanguageSettings> _textBtnReward;
  engine::Ref<StringLanguageSettings> _textBtnMultiplicadorCoins;
  engine::Ref<engine::GameObject> _textRematch;
  engine::Ref<engine::GameObject> _textRestart;
  engine::Ref<engine::GameObject> _textNext;
  engine::Ref<engine::GameObject> _textBtnMenu;
  engine::Ref<engine::GameObject> _footerButtons;
  engine::Ref<engine::GameObject> _ContentSinglePlayer;
  engine::Ref<engine::GameObject> _ContentVs1;
  engine::Ref<engine::GameObject> _ContentVs3;

  // Button handlers (the back key is goMainMenu while in front).
  void goMainMenu();
  void goRestart();
  void goDoubleReward();
  void goMultiplicadorCoins();
  void goSuscription();
  void StarterPackCallback(bool granted);

  void ActivateContent();
  void setButtons();
  void setTexts();
  // The panel that is shown; none before ActivateContent.
  UiGameOver_Content* ActiveContent() const;

  int scoreCoins() const { return _scoreCoins; }
  bool videoViewed() const { return _videoViewed; }
  bool buttonsEnabled() const { return _enabled; }

  void Start() override;
  void Update() override;

 private:
  // The end-of-race advert for non-spenders, then `action`.
  void LeaveThroughAdvert(std::function<void()> action);
  void goRestarCallback();
  void RestartQuickmatch(bool connected);
  void onRewardedVideo(bool earned);
  void ShowFooter(bool on);
  void FreeButtons();
  engine::Routine iOfferAfterDelay(eStoreId pack);
  engine::Routine iFooterAfterRate();

  eGameMode _gameMode = eGameMode::OneWay;
  int _scoreCoins = 0;
  engine::Ref<Game> _game;
  float _totalscore = 0.0f;
  bool _videoViewed = false;
  bool _enabled = true;
  ePlayerStatType _PlayerStatType = ePlayerStatType::uncategorized;
  bool _sendChallenge = false;
  bool _playChallenge = false;
  bool _playChallengeLocal = false;
  // The authored places of the two offer buttons, for centring one alone.
  engine::Vector2 _doubleRewardPlace;
  engine::Vector2 _multiplierPlace;
};
