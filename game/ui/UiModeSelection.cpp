/*
 * Runs the selection screens before a race: mode, computer level and weather, plus the cover that
 * locks modes while a first-play mode is imposed. The mode screen keeps the choice in its own
 * fields, and WriteMode copies it into the shared configuration when the player moves on. Play
 * then loads the race, opens the computer level screen or, for a quick match, picks ghosts and
 * checks the connection. The level screen reads its race mode from that configuration, so
 * WriteMode has to come first. The three selection screens apply their defaults shortly after
 * Start, and _active stops a second play press.
 */
#include "game/ui/UiModeSelection.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/online/ChallengesWebService.h"
#include "game/race/GhostBikeManager.h"
#include "game/race/ScoresManager.h"
#include "game/riding/CarController.h"
#include "game/store/StoreUi.h"
#include "game/ui/GuiManager.h"
#include "game/ui/MenuScreenActions.h"
#include "game/ui/UiMenuMap_Panels.h"
#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

namespace {

constexpr float kDefaultsDelay = 0.1f;
constexpr const char* kDifficultyKey = "difficulty";
constexpr const char* kFirstQuickmatchKey = "first_quickmatch_played";
// The index of a name is the number of its level, and the name is also what kDifficultyKey stores.
// Reordering or renaming entries would change which level a stored choice selects.
constexpr const char* kLevelNames[4] = {"Easy", "Normal", "Hard", "Extreme"};

GameModeConfiguration& Modes() { return Configuration::Instance().GameMode(); }
WeatherConfiguration& Weathers() { return Configuration::Instance().Weather(); }

void Select(const Ref<ButtonModeSelection>& button, bool selected) {
  if (ButtonModeSelection* b = button.get()) b->selectButton(selected);
}

// The key counts only for the screen in front, so a screen covered by another does not go back as
// well.
bool FrontAndBack(const GameObject* screen) {
  GuiManager* gui = GuiManager::Instance();
  return Input::GetKeyDown(KeyCode::Escape) && gui && gui->getIsFrontGui(screen);
}

// The category of the selected bike's template.
eBikeCategory OwnCategory() {
  // If the registry, the bike or its controller is missing, the category falls back to initial.
  PrefabsList* registry = PrefabsList::Instance();
  GameObject* bike = registry ? registry->getBike(Configuration::Instance().Bike().GetBike()) : nullptr;
  CarController* controller = bike ? bike->GetComponent<CarController>() : nullptr;
  return controller ? controller->BikeCategory() : eBikeCategory::initial;
}

}  // namespace

// ---- all modes ----

void UiModeSelection::Start() {
  // The call is delayed, so it finds _gameMode and _raceMode filled in, although they are read
  // further down.
  Invoke([this] { setDefaultOptions(); }, kDefaultsDelay);
  _animator = GetComponent<Animator>();
  GameModeConfiguration& modes = Modes();
  const SGameMode first = modes.GetFirstPlayMode();
  // An imposed mode is written to the configuration before the fields are read from it, so the
  // screen opens on that mode whatever was chosen earlier.
  if (first.Active) {
    modes.setGameMode(first.Game);
    modes.setRaceMode(first.Race);
  }
  _gameMode = modes.getGameMode();
  _raceMode = modes.getRaceMode();
}

void UiModeSelection::Update() {
  if (FrontAndBack(gameObject())) goBack();
}

// Applies the starting choice through the same methods as a press, so the marks, the weather
// block, the button event and the scroll sound follow the same path. A game other than Race or
// TwoWay is taken as one-way.
void UiModeSelection::setDefaultOptions() {
  if (_gameMode == eGameMode::Race) {
    if (_raceMode == eRaceMode::RaceFBChallenge) {
      goChallenge();
    } else if (_raceMode == eRaceMode::Quickmatch) {
      goRaceVsGhost();
    } else if (_raceMode == eRaceMode::RaceIA) {
      SetButtons(eGameMode::Race, eRaceMode::RaceIA);
    }
  } else if (_gameMode == eGameMode::TwoWay) {
    SetButtons(eGameMode::TwoWay, eRaceMode::RaceIA);
  } else {
    SetButtons(eGameMode::OneWay, eRaceMode::RaceIA);
  }
}

// Marks one mode, records it in the fields and clears the weather block. The race mode counts for
// marks and event only when the game is Race, so the endless modes pass RaceIA as a filler.
// Nothing reaches the configuration until WriteMode.
void UiModeSelection::SetButtons(eGameMode game, eRaceMode race) {
  if (GuiManager* gui = GuiManager::Instance()) gui->setFirstGui("UiMotoSelection");
  menumap::Show(_weatherBlockImage, false);
  const bool isRace = game == eGameMode::Race;
  Select(_buttonOneOnOne, isRace && race == eRaceMode::RaceIA);
  Select(_buttonOnWay, game == eGameMode::OneWay);
  Select(_buttonTwoWay, game == eGameMode::TwoWay);
  Select(_buttonRaceVsGhost, isRace && race == eRaceMode::Quickmatch);
  Select(_buttonChallenge, false);
  _gameMode = game;
  _raceMode = race;
  std::string event = "set" + std::string(ToString(game));
  if (isRace) event += "_" + std::string(ToString(race));
  storeui::ButtonPress(event);
  menuscreen::ScrollSound();
}

void UiModeSelection::goOneWay() { SetButtons(eGameMode::OneWay, eRaceMode::RaceIA); }
void UiModeSelection::goTwoWay() { SetButtons(eGameMode::TwoWay, eRaceMode::RaceIA); }
void UiModeSelection::goOneOnOne() { SetButtons(eGameMode::Race, eRaceMode::RaceIA); }

void UiModeSelection::goRaceVsGhost() {
  // SetButtons hides the weather block, so it has to run before the block is shown.
  SetButtons(eGameMode::Race, eRaceMode::Quickmatch);
  // A quick match takes its weather from the ghosts.
  menumap::Show(_weatherBlockImage, true);
}

void UiModeSelection::setChallenge() {
  if (GuiManager* gui = GuiManager::Instance()) gui->setFirstGui("UiChallenge");
  for (const Ref<ButtonModeSelection>* b : {&_buttonOneOnOne, &_buttonOnWay, &_buttonTwoWay, &_buttonRaceVsGhost})
    Select(*b, false);
  Select(_buttonChallenge, true);
  _gameMode = eGameMode::Race;
  _raceMode = eRaceMode::RaceFBChallenge;
  storeui::ButtonPress("btn_setChallenge");
  menuscreen::ScrollSound();
}

void UiModeSelection::goChallenge() {
  // setChallenge does not touch the weather block, which may still be on from a quick match, so it
  // is cleared here.
  setChallenge();
  menumap::Show(_weatherBlockImage, false);
}

void UiModeSelection::WriteMode() const {
  GameModeConfiguration& modes = Modes();
  // A story flag left by the mode map would turn this race into a story
  // level.
  modes.SetStoryMode(0);
  modes.setGameMode(_gameMode);
  modes.setRaceMode(_raceMode);
}

void UiModeSelection::goPlay() {
  // The guard is taken before any work, so a second press during a load or a connection check does
  // nothing. It is given back below for a friend challenge and in onNoInternet.
  if (!_active) return;
  _active = false;
  WriteMode();
  // Endless runs and quick matches mark the first-play mode as played here. Training still has the
  // level screen ahead, and goPlay there does it.
  if (_gameMode != eGameMode::Race || _raceMode == eRaceMode::Quickmatch) {
    Modes().SetFirstPlayModePlayed();
    if (_gameMode == eGameMode::Race) {
      goQuickmatch();
    } else {
      menuscreen::LoadRace();
    }
  } else if (_raceMode == eRaceMode::RaceIA) {
    StartCoroutine(menuscreen::AnimAndChangeGui(_animator, "UiDifficultySelection"));
  } else {
    // A friend challenge starts from the challenge screens: play stays
    // armed for another choice.
    _active = true;
  }
  menuscreen::ButtonSound();
  storeui::ButtonPress("goPlay");
}

Routine UiModeSelection::iShowLoading() {
  float wait = 0.0f;
  if (Animator* animator = _animator.get()) {
    animator->Play("exit");
    // The wait is half the length the animator reports: 0.8 seconds gives 0.4. Without an animator
    // it stays 0, and the loading screen opens with no frame in between.
    wait = animator->GetCurrentAnimatorStateInfo(0).length / 2.0f;
  }
  while (wait > 0.0f) {
    wait -= Time::deltaTime();
    co_await NextFrame();
  }
  if (GuiManager* gui = GuiManager::Instance()) _loadingScreen = gui->AddGui("UiLoadingSimple");
}

void UiModeSelection::goQuickmatch() {
  StartCoroutine(iShowLoading());
  Main* main = Main::Instance();
  GhostBikeManager* ghosts = main ? main->GhostBikeManager() : nullptr;
  if (ghosts) ghosts->SetNoChallenge();
  GameModeConfiguration& modes = Modes();
  // The category of the player's own bike serves twice: as the stored quick-match level and as the
  // level the ghosts are picked for.
  const eBikeCategory level = OwnCategory();
  modes.SetQuickmatchLevel(level);
  if (ghosts) {
    const std::vector<GhostBike>& picked = ghosts->GetGhostBikes(modes.GetQuickmatchOpponentNumber(), level);
    // The first ghost sets weather and night for the whole race. If none was picked, both keep
    // their earlier values.
    if (!picked.empty()) {
      Weathers().setWeather(picked.front().Weather(), false, true, false);
      Weathers().setNightMode(picked.front().Night(), false, true, false);
    }
  }
  // The answer may come after this screen is gone, so the callback goes through a Ref and gives up
  // when it yields null.
  Ref<UiModeSelection> self(this);
  auto answer = [self](bool connected) {
    UiModeSelection* screen = self.get();
    if (!screen) return;
    if (connected) {
      // The flag is stored only once the connection is confirmed, so a failed attempt does not set
      // it.
      PlayerPrefs::SetInt(kFirstQuickmatchKey, 1);
      menuscreen::GoToQuickmatchLobby();
    } else {
      screen->onNoInternet();
    }
  };
  if (ChallengesWebService* service = main ? main->ChallengesWebService() : nullptr) {
    service->GetInternetConnectionAvailable(answer);
  } else {
    // A missing service is handled like a missing connection: the player gets the popup and play
    // is armed again, instead of waiting for an answer that cannot come.
    Debug::LogError("UiModeSelection: no challenge service to check the connection");
    answer(false);
  }
}

// Play is armed again at once, but the loading screen stays until the popup is answered. Then it
// is destroyed and the animator leaves the exit state that iShowLoading started. Either answer has
// the same effect.
void UiModeSelection::onNoInternet() {
  _active = true;
  Ref<UiModeSelection> self(this);
  storeui::ShowPopup(ePopUpType::Warning, "txtNoInternetTitle", "txtNoInternetDesc", [self](bool) {
    UiModeSelection* screen = self.get();
    if (!screen) return;
    if (GameObject* loading = screen->_loadingScreen.get())
      if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(loading);
    if (Animator* animator = screen->_animator.get()) animator->Play("ui_mode_selection");
  });
}

void UiModeSelection::goWeatherSelection() {
  if (_gameMode == eGameMode::Race && _raceMode == eRaceMode::Quickmatch) return;
  // The weather screen can load the race itself, so the mode must be in the configuration before
  // this screen is left.
  WriteMode();
  StartCoroutine(menuscreen::AnimAndChangeGui(_animator, "UiWeatherSelection"));
  storeui::ButtonPress("goWeatherSelection");
}

// Leaves without WriteMode, so this press does not store the marked mode.
void UiModeSelection::goBack() {
  menuscreen::ButtonSound();
  menuscreen::MoveBackdrop(-2);
  StartCoroutine(menuscreen::AnimAndChangeGui(_animator, "UiMotoSelection"));
  storeui::ButtonPress("goBack");
}

void UiModeSelection::ChallengeLockedPopup() {
  menumap::ShowLockedPopup(LanguageSettings::GetString("txtLoginToGetRewardTitle"));
}

// ---- computer level ----

void UiDifficultySelection::Start() {
  menumap::Show(_loadingScreen, false);
  GameModeConfiguration& modes = Modes();
  _racemode = modes.getRaceMode();
  // Play stays hidden until SelectLevel shows it, which first happens through the delayed
  // setDefaultOptions.
  menumap::Show(_buttonPlay, false);
  const Ref<Text>* labels[4] = {&RewardEasy, &RewardNormal, &RewardHard, &RewardExtreme};
  ScoresManager* scores = ScoresManager::Instance();
  // Row i is a computer level in training and a rival bike category otherwise, so labels, bases
  // and both enums have to keep the same order. Training pays base times coefficient, and other
  // modes ask for a reward by own and rival category. lround takes halves away from zero: 12.5
  // shows as 13. Without a scores manager the rows show 0.
  for (int i = 0; i < 4; ++i) {
    float coins = 0.0f;
    if (scores && _racemode == eRaceMode::RaceIA) {
      const int bases[4] = {scores->BaseScoreWinRaceBasic(), scores->BaseScoreWinRaceMedium(),
                            scores->BaseScoreWinRaceHard(), scores->BaseScoreWinRaceExtreme()};
      coins = scores->CoeficienteScoreCoins() * static_cast<float>(bases[i]);
    } else if (scores) {
      coins = scores->getWinRaceReward(OwnCategory(), static_cast<eBikeCategory>(i));
    }
    if (Text* label = labels[i]->get()) label->setText(storeui::GroupedNumber(static_cast<int>(std::lround(coins))));
  }
  _ialevel = modes.getIALevel();
  _quickmatchLevel = static_cast<int>(modes.GetQuickmatchLevel());
  Invoke([this] { setDefaultOptions(); }, kDefaultsDelay);
  _animator = GetComponent<Animator>();
}

void UiDifficultySelection::Update() {
  if (FrontAndBack(gameObject())) goBack();
}

void UiDifficultySelection::setDefaultOptions() {
  // Level 0 is the fallback on both paths: a stored name that matches none of the four, or a
  // quick-match level outside 0 to 3, ends up as Easy.
  int level = 0;
  if (_racemode == eRaceMode::RaceIA) {
    const std::string stored = PlayerPrefs::GetString(kDifficultyKey, "Easy");
    for (int i = 0; i < 4; ++i)
      if (stored == kLevelNames[i]) level = i;
  } else if (_quickmatchLevel >= 0 && _quickmatchLevel <= 3) {
    level = _quickmatchLevel;
  }
  SelectLevel(static_cast<eIALevel>(level));
}

// The level indexes kLevelNames, so it has to lie between 0 and 3. The name is stored on each
// selection, including the default one, while the configuration gets the level only in goPlay.
void UiDifficultySelection::SelectLevel(eIALevel level) {
  menuscreen::ScrollSound();
  _ialevel = level;
  const int n = static_cast<int>(level);
  Select(_buttonEasy, n == 0);
  Select(_buttonNormal, n == 1);
  Select(_buttonHard, n == 2);
  Select(_buttonExtreme, n == 3);
  PlayerPrefs::SetString(kDifficultyKey, kLevelNames[n]);
  menumap::Show(_buttonPlay, true);
  storeui::ButtonPress(std::string("go") + kLevelNames[n]);
  _quickmatchLevel = n;
}

void UiDifficultySelection::goPlay() {
  storeui::ButtonPress("goPlay");
  // The screen serves training only; play takes its guard when it acts.
  if (_racemode != eRaceMode::RaceIA || !_active) return;
  _active = false;
  GameModeConfiguration& modes = Modes();
  // Going back instead of playing skips this write, so the configuration keeps its earlier
  // computer level.
  if (modes.getIALevel() != _ialevel) modes.setIALevel(_ialevel);
  menuscreen::ButtonSound();
  modes.SetFirstPlayModePlayed();
  menuscreen::LoadRace();
}

void UiDifficultySelection::goBack() {
  menuscreen::ButtonSound();
  StartCoroutine(menuscreen::AnimAndChangeGui(_animator, Configuration::Instance().GetUiModeSelectionName()));
  storeui::ButtonPress("goBack");
}

// ---- weather ----

void UiWeatherSelection::Start() {
  Invoke([this] { setButtons(); }, kDefaultsDelay);
  _animator = GetComponent<Animator>();
}

void UiWeatherSelection::Update() {
  if (FrontAndBack(gameObject())) goBack();
}

// Redraws the marks from the configuration. The six are cleared first, so random mode can stop
// after its own mark; otherwise one light and the current weather are marked.
void UiWeatherSelection::setButtons() {
  WeatherConfiguration& weather = Weathers();
  const bool random = weather.GetWeatherRandomMode();
  for (const Ref<ButtonModeSelection>* b :
       {&_buttonDay, &_buttonNight, &_buttonSunny, &_buttonCloudy, &_buttonStormy, &_buttonSnowy})
    Select(*b, false);
  Select(_buttonRandom, random);
  if (random) return;
  const eWeather w = weather.getWeather(false, false, false);
  Select(_buttonSunny, w == eWeather::cleared);
  Select(_buttonStormy, w == eWeather::storm);
  Select(_buttonCloudy, w == eWeather::fog);
  Select(_buttonSnowy, w == eWeather::snow);
  const bool night = weather.getNightMode(false, false, false);
  Select(_buttonDay, !night);
  Select(_buttonNight, night);
}

void UiWeatherSelection::setWeather(eWeather weather) {
  // Random mode goes off before the redraw, because setButtons would otherwise mark only random
  // and return. setNightMode follows the same order.
  Weathers().SetWeatherRandomMode(false);
  Weathers().setWeather(weather, false, false, false);
  setButtons();
}

void UiWeatherSelection::setNightMode(bool night) {
  Weathers().SetWeatherRandomMode(false);
  Weathers().setNightMode(night, false, false, false);
  setButtons();
}

// Switches only the random mode on: the weather and night set earlier are not overwritten here.
void UiWeatherSelection::setRandomWeather() {
  Weathers().SetWeatherRandomMode(true);
  for (const Ref<ButtonModeSelection>* b :
       {&_buttonDay, &_buttonNight, &_buttonSunny, &_buttonCloudy, &_buttonStormy, &_buttonSnowy})
    Select(*b, false);
  Select(_buttonRandom, true);
}

// Nothing is left to write: the handlers above store each choice when it is made, and
// goWeatherSelection stored the mode.
void UiWeatherSelection::goPlay() { menuscreen::LoadRace(); }

void UiWeatherSelection::goBack() {
  StartCoroutine(menuscreen::AnimAndChangeGui(_animator, Configuration::Instance().GetUiModeSelectionName()));
}

// ---- lock covers ----

void UiModes_blockmodes::Start() {
  const SGameMode first = Modes().GetFirstPlayMode();
  if (!first.Active) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // At most one flag is set, since each asks for a different game or race mode. They outlive Start
  // because ModesLockedPopup works from them.
  OnlyQuickmatch = first.Game == eGameMode::Race && first.Race == eRaceMode::Quickmatch;
  OnlyTraining = first.Game == eGameMode::Race && first.Race == eRaceMode::RaceIA;
  OnlyOneWay = first.Game == eGameMode::OneWay;
  OnlyTwoWay = first.Game == eGameMode::TwoWay;
  // The object of the imposed mode is the one hidden: with training imposed, _buttonT is off and
  // the other four are on. _buttonCH is on whichever mode is imposed.
  menumap::Show(_buttonCH, true);
  menumap::Show(_buttonQM, !OnlyQuickmatch);
  menumap::Show(_buttonT, !OnlyTraining);
  menumap::Show(_buttonOW, !OnlyOneWay);
  menumap::Show(_buttonTW, !OnlyTwoWay);
}

void UiModes_blockmodes::ModesLockedPopup() {
  // With no flag the line names nothing.
  SGameMode mode{.Active = true, .StoryMode = false, .Game = eGameMode::Race, .Race = eRaceMode::RaceFBChallenge};
  // Turns the flag back into a mode that ModeLine can name. With OnlyTwoWay the game becomes
  // TwoWay, and the screen's line then gives the endless type as well.
  if (OnlyQuickmatch) {
    mode.Game = eGameMode::Race;
    mode.Race = eRaceMode::Quickmatch;
  } else if (OnlyTraining) {
    mode.Game = eGameMode::Race;
    mode.Race = eRaceMode::RaceIA;
  } else if (OnlyTwoWay) {
    mode.Game = eGameMode::TwoWay;
  } else if (OnlyOneWay) {
    mode.Game = eGameMode::OneWay;
  }
  menumap::ShowLockedPopup(menumap::ModeLine(mode, true));
}
