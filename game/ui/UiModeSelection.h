/*
 * Declares the engine components of three menu screens that choose a game mode, a computer level
 * and a weather, plus a component for covers over locked modes. Each screen offers parameterless
 * go methods for its buttons and overrides both Start and Update. The mode and level screens hold
 * the current pick in private fields that getters expose, while the weather screen declares no
 * field for one.
 */
#pragma once
// The older mode screens, served instead of the mode map when the remote
// "old_ui_modeselection" is 1: "UiModeSelectionAllModes" (endless one-way
// and two-way, training against the computer bike, quick match, friend
// challenge), then "UiDifficultySelection" for training or
// "UiWeatherSelection" for endless runs. The choice is kept on the screen
// until play or the weather button writes it to the configuration.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/eGameMode.h"
#include "game/core/eIALevel.h"
#include "game/core/eRaceMode.h"
#include "game/core/eWeather.h"
#include "game/ui/ButtonModeSelection.h"

// The pick is a pair, _gameMode and _raceMode, and SetButtons takes both at once, so a change to
// one has to be weighed together with the other. Before any button is pressed the pair is OneWay
// with RaceIA.
class UiModeSelection : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<ButtonModeSelection> _buttonOneOnOne;
  engine::Ref<ButtonModeSelection> _buttonRaceVsGhost;
  engine::Ref<ButtonModeSelection> _buttonOnWay;
  engine::Ref<ButtonModeSelection> _buttonTwoWay;
  engine::Ref<ButtonModeSelection> _buttonChallenge;
  engine::Ref<engine::GameObject> _buttonLoginReward;
  engine::Ref<engine::GameObject> _buttonPlay;
  engine::Ref<engine::GameObject> _weatherBlockImage;

  eGameMode GameMode() const { return _gameMode; }
  eRaceMode RaceMode() const { return _raceMode; }
  // Reports _active, which is initialised to true, so the screen already counts as armed before
  // Start has run.
  bool PlayArmed() const { return _active; }

  void goOneWay();
  void goTwoWay();
  void goOneOnOne();
  void goRaceVsGhost();
  void goChallenge();
  void goWeatherSelection();
  void goPlay();
  void goBack();
  void ChallengeLockedPopup();
  void SetButtons(eGameMode game, eRaceMode race);

  void Start() override;
  void Update() override;

 private:
  void setDefaultOptions();
  void setChallenge();
  void goQuickmatch();
  void onNoInternet();
  // Being const, it can't alter _gameMode or _raceMode, so the pick on the screen survives the
  // write.
  void WriteMode() const;
  // Returns a coroutine, to be handed to StartCoroutine rather than called like a plain method.
  engine::Routine iShowLoading();

  engine::Ref<engine::Animator> _animator;
  eGameMode _gameMode = eGameMode::OneWay;
  eRaceMode _raceMode = eRaceMode::RaceIA;
  engine::Ref<engine::GameObject> _loadingScreen;
  bool _active = true;
};

class UiDifficultySelection : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<ButtonModeSelection> _buttonEasy;
  engine::Ref<ButtonModeSelection> _buttonNormal;
  engine::Ref<ButtonModeSelection> _buttonHard;
  engine::Ref<ButtonModeSelection> _buttonExtreme;
  engine::Ref<engine::GameObject> _buttonPlay;
  engine::Ref<engine::Text> RewardEasy;
  engine::Ref<engine::Text> RewardNormal;
  engine::Ref<engine::Text> RewardHard;
  engine::Ref<engine::Text> RewardExtreme;
  engine::Ref<engine::GameObject> _loadingScreen;

  eIALevel Level() const { return _ialevel; }

  // The four level buttons differ only in the value they pass, so whatever has to follow a change
  // of level belongs in SelectLevel, once for them all.
  void goEasy() { SelectLevel(eIALevel::Easy); }
  void goNormal() { SelectLevel(eIALevel::Normal); }
  void goHard() { SelectLevel(eIALevel::Hard); }
  void goExtreme() { SelectLevel(eIALevel::Extreme); }
  void goPlay();
  void goBack();

  void Start() override;
  void Update() override;

 private:
  void setDefaultOptions();
  void SelectLevel(eIALevel level);

  engine::Ref<engine::Animator> _animator;
  // Starts at Easy, so Level() gives a valid level even if the player presses nothing.
  eIALevel _ialevel = eIALevel::Easy;
  int _quickmatchLevel = 0;
  eRaceMode _racemode = eRaceMode::RaceIA;
  bool _active = true;
};

// Night is separate from the weather value: setWeather takes no night flag and setNightMode takes
// no weather, so either can change without naming the other.
class UiWeatherSelection : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<ButtonModeSelection> _buttonDay;
  engine::Ref<ButtonModeSelection> _buttonNight;
  engine::Ref<ButtonModeSelection> _buttonSunny;
  engine::Ref<ButtonModeSelection> _buttonCloudy;
  engine::Ref<ButtonModeSelection> _buttonStormy;
  engine::Ref<ButtonModeSelection> _buttonSnowy;
  engine::Ref<ButtonModeSelection> _buttonRandom;

  void setWeather(eWeather weather);
  void setNightMode(bool night);
  void setRandomWeather();
  void setButtons();
  void goPlay();
  void goBack();

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Animator> _animator;
};

// The covers over the all-modes buttons that an imposed first-play mode
// locks; the challenge button is always covered.
class UiModes_blockmodes : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> _buttonCH;
  engine::Ref<engine::GameObject> _buttonQM;
  engine::Ref<engine::GameObject> _buttonT;
  engine::Ref<engine::GameObject> _buttonOW;
  engine::Ref<engine::GameObject> _buttonTW;
  // The four flags start false, which imposes no mode. The type itself doesn't make them
  // exclusive, so code that sets one must clear the others if a single mode is meant.
  bool OnlyQuickmatch = false;
  bool OnlyTraining = false;
  bool OnlyOneWay = false;
  bool OnlyTwoWay = false;

  void ModesLockedPopup();
  // The body is empty, so a press routed to this component opens no popup, unlike the method of
  // the same name that UiModeSelection declares separately.
  void ChallengeLockedPopup() {}
  void Start() override;
};

// Components of the older store and mode screens that do nothing.
class ScrollStore : public engine::MonoBehaviour {};
class UiModeSelection_NotificationsCount : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> _challengesCountContainer;
  engine::Ref<engine::GameObject> _challengesMask;
  engine::Ref<engine::Text> _challengesCount;
  engine::Ref<engine::Component> _challengesWebService;
  void OnDestroy() override { _active = false; }

 private:
  bool _active = true;
};
