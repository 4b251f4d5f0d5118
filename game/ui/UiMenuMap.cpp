/*
 * Turns choices on the mode map into configuration writes and, in the end, one screen change.
 * Start reads the imposed first-play mode, and DefaultMode opens the matching choice through the
 * same methods as a tap, so lock check, panel, title and play button are set in one place. OnPlay
 * reads the mode back from the configuration, not from _activePanel, so a choice has to write it
 * first. Exits pass through Leave, which lets one exit routine run. _levelSelected separates the
 * story overview from a picked level and decides what back does and, in story, what play does.
 */
#include "game/ui/UiMenuMap.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/online/ChallengesWebService.h"
#include "game/race/GhostBikeManager.h"
#include "game/race/StoryMode.h"
#include "game/riding/CarController.h"
#include "game/store/PushiapManager.h"
#include "game/store/StoreUi.h"
#include "game/ui/GuiManager.h"
#include "game/ui/MenuScreenActions.h"
#include "game/ui/ScrollRectEnsureVisible.h"
#include "game/ui/UiMenuMap_LevelButtonsManager.h"
#include "game/ui/UiMenuMap_Panels.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/ui/localisation/StringLanguageSettings.h"

using namespace engine;
using menumap::Show;

namespace {

constexpr const char* kEndlessKey = "menumap_endless_twoway";
constexpr const char* kMultiplayerKey = "menumap_multiplayer_quickmatch";

GameModeConfiguration& Modes() { return Configuration::Instance().GameMode(); }

StoryMode* Story() {
  Main* main = Main::Instance();
  return main ? main->StoryMode() : nullptr;
}

GhostBikeManager* Ghosts() {
  Main* main = Main::Instance();
  return main ? main->GhostBikeManager() : nullptr;
}

}  // namespace

// ---- opening ----

void UiMenuMap::Start() {
  // Read once and kept, so the locks stay as they were at opening even after OnPlay marks the
  // first-play mode as played.
  _FirstActiveMode = Modes().GetFirstPlayMode();
  _animator = GetComponent<Animator>();
  if (UiMenuMap_LevelButtonsManager* levels = _StoryLevelsButtonsManager.get())
    levels->Init(_FirstActiveMode.Active && !_FirstActiveMode.StoryMode);
  DefaultMode();
  ShowVideoButton();
  if (Text* quantity = _quantity.get()) quantity->setText(std::to_string(PushiapManager::Instance().GetRewardPack()));
}

void UiMenuMap::DefaultMode() {
  _onlyShowPanel = true;
  _activePanel = eActiveMode::unasigned;
  GameModeConfiguration& modes = Modes();
  // An imposed mode is written to the configuration before the mode is read back, so the branches
  // below open it instead of the one configured last.
  if (_FirstActiveMode.Active) {
    modes.SetStoryMode(_FirstActiveMode.StoryMode ? 1 : 0);
    modes.setGameMode(_FirstActiveMode.Game);
    modes.setRaceMode(_FirstActiveMode.Race);
  }
  const SGameMode mode = modes.GetGameMode();
  if (mode.StoryMode) {
    GuiManager* gui = GuiManager::Instance();
    StoryMode* story = Story();
    // With FromIngame set, the map opens on the last available level. The flag is cleared so that
    // the next opening shows the story overview unless it is set again.
    if (gui && gui->FromIngame() && story) {
      gui->setFromIngame(false);
      SelectStoryLevel(story->GetLastLevelAvailable());
    } else {
      OnStoryModeSelected(true);
    }
  } else if (mode.Game == eGameMode::OneWay || mode.Game == eGameMode::TwoWay) {
    OnEndlessSelected();
  } else if (mode.Game == eGameMode::Race && mode.Race == eRaceMode::RaceIA) {
    OnRaceIASelected();
  } else if (mode.Game == eGameMode::Race &&
             (mode.Race == eRaceMode::Quickmatch || mode.Race == eRaceMode::RaceFBChallenge)) {
    OnMultiplayerSelected();
  }
}

void UiMenuMap::Update() {
  GuiManager* gui = GuiManager::Instance();
  // GetKeyDown reacts to the press only, so a held key makes one step back, from a level to the
  // overview, and does not run on to the bike screen.
  if (Input::GetKeyDown(KeyCode::Escape) && gui && gui->getIsFrontGui(gameObject())) goBack();
}

// ---- the lock rule ----

bool UiMenuMap::StoryLocked() const { return FirstPlayActive() && !_FirstActiveMode.StoryMode; }
bool UiMenuMap::EndlessLocked() const {
  return FirstPlayActive() && !_FirstActiveMode.EndlessOneWay() && !_FirstActiveMode.EndlessTwoWay();
}
bool UiMenuMap::TrainingLocked() const { return FirstPlayActive() && !_FirstActiveMode.Training(); }
bool UiMenuMap::MultiplayerLocked() const { return FirstPlayActive() && !_FirstActiveMode.Quickmatch(); }

void UiMenuMap::ShowLockedPopup() const { menumap::ShowLockedPopup(menumap::ModeLine(_FirstActiveMode, true)); }

// ---- mode choices ----

void UiMenuMap::Trigger(const char* name) {
  if (Animator* animator = _animator.get()) animator->SetTrigger(name);
}

void UiMenuMap::ShowPlay(bool shown) { Show(_ButtonPlay, shown); }

// SelectStoryLevel passes false for withAnim because it fires SHOW_LEVEL itself. The lock is
// tested before anything is written, so a refused choice leaves configuration, panel and title as
// they were.
void UiMenuMap::OnStoryModeSelected(bool withAnim) {
  menuscreen::ButtonSound();
  if (StoryLocked()) {
    ShowLockedPopup();
    return;
  }
  storeui::ButtonPress("OnStoryModeSelected");
  CenterMap(_ModesMapCenter.get());
  if (withAnim) Trigger("SHOW_HISTORY");
  _activePanel = eActiveMode::story;
  Modes().SetStoryMode(1);
  if (UiMenuMap_Panel_StoryMode* panel = _Panel_StoryMode.get()) panel->Show();
  SetButtons(eActiveMode::story, FirstPlayActive());
  _levelSelected = false;
  if (StringLanguageSettings* title = _textTitle.get()) title->SetIdString("txtStory");
  if (StringLanguageSettings* desc = _textDesc.get()) desc->SetText("");
  ShowPlay(true);
}

void UiMenuMap::OnEndlessSelected() {
  menuscreen::ButtonSound();
  if (EndlessLocked()) {
    ShowLockedPopup();
    return;
  }
  CenterMap(_ModesMapCenter.get());
  storeui::ButtonPress("OnEndlessSelected");
  Trigger("SHOW_ENDLESS");
  GameModeConfiguration& modes = Modes();
  modes.SetStoryMode(0);
  // A one-way or two-way type already configured is kept. Only when coming from a race is it taken
  // from the preferences, where 1 gives one-way and any other value, or a missing key, two-way.
  if (modes.getGameMode() == eGameMode::Race)
    modes.setGameMode(PlayerPrefs::GetInt(kEndlessKey, 0) == 1 ? eGameMode::OneWay : eGameMode::TwoWay);
  _activePanel = eActiveMode::endless;
  if (UiMenuMap_Panel_Configurations* panel = _Panel_Configurations.get()) panel->LoadOptions();
  // The title names the endless mode with the one-way text whatever the
  // type; the panel's marks show the real choice.
  SetTitle(eGameMode::OneWay, eRaceMode::RaceIA);
  ShowPlay(true);
  SetButtons(eActiveMode::endless, FirstPlayActive());
}

void UiMenuMap::OnRaceIASelected() {
  menuscreen::ButtonSound();
  if (TrainingLocked()) {
    ShowLockedPopup();
    return;
  }
  storeui::ButtonPress("OnRaceIASelected");
  CenterMap(_ModesMapCenter.get());
  Trigger("SHOW_RACEIA");
  GameModeConfiguration& modes = Modes();
  modes.SetStoryMode(0);
  modes.setGameMode(eGameMode::Race);
  modes.setRaceMode(eRaceMode::RaceIA);
  _activePanel = eActiveMode::raceia;
  SetButtons(eActiveMode::raceia, FirstPlayActive());
  if (UiMenuMap_Panel_Configurations* panel = _Panel_Configurations.get()) panel->LoadOptions();
  SetTitle(eGameMode::Race, eRaceMode::RaceIA);
  ShowPlay(true);
}

void UiMenuMap::OnMultiplayerSelected() {
  menuscreen::ButtonSound();
  storeui::ButtonPress("OnMultiplayerSelected");
  if (MultiplayerLocked()) {
    ShowLockedPopup();
    return;
  }
  CenterMap(_ModesMapCenter.get());
  const eRaceMode race = PlayerPrefs::GetInt(kMultiplayerKey, 0) == 1 ? eRaceMode::RaceFBChallenge
                                                                      : eRaceMode::Quickmatch;
  GameModeConfiguration& modes = Modes();
  modes.SetStoryMode(0);
  modes.setGameMode(eGameMode::Race);
  modes.setRaceMode(race);
  _activePanel = eActiveMode::multiplayer;
  SetButtons(eActiveMode::multiplayer, FirstPlayActive());
  if (UiMenuMap_Panel_Multiplayer* panel = _Panel_Multiplayer.get()) panel->Show();
  SetTitle(eGameMode::Race, race);
  Trigger("SHOW_MULTIPLAYER");
  ShowPlay(true);
}

void UiMenuMap::SetButtons(eActiveMode mode, bool blockall) {
  UiMenuMap_ModesButtonsManager* buttons = _ModesButtonsManager.get();
  if (!buttons) return;
  if (blockall) {
    buttons->DisableButtons();
  } else {
    buttons->HideSelections();
  }
  buttons->ShowSelection(mode);
}

// ---- titles ----

void UiMenuMap::SetTitle(eGameMode game, eRaceMode race) {
  std::string key;
  std::string description;
  if (game == eGameMode::Race && race == eRaceMode::RaceIA) {
    key = "txtMode";
    description = "1 VS 1";
  } else if (game == eGameMode::Race) {
    key = "txtMultiplayer";
    description = "1 VS 1";
  } else {
    key = "txtEndless";
    description = LanguageSettings::GetString(game == eGameMode::OneWay ? "txtOneWay" : "txtTwoWay");
  }
  if (StringLanguageSettings* title = _textTitle.get()) title->SetIdString(key);
  if (StringLanguageSettings* desc = _textDesc.get()) desc->SetText(description);
}

void UiMenuMap::SetTitle(const StoryModeLevel& level) {
  if (StringLanguageSettings* title = _textTitle.get()) title->SetIdString("txtMission", {level.Level});
  std::string description;
  switch (level.GameMode) {
    case eGameMode::Race:
      description = LanguageSettings::GetString("txtMode") + " 1 VS " + std::to_string(level.RaceOpponentsCount);
      break;
    case eGameMode::TwoWay: description = LanguageSettings::GetString("txtTwoWay"); break;
    case eGameMode::OneWay: description = LanguageSettings::GetString("txtOneWay"); break;
  }
  if (StringLanguageSettings* desc = _textDesc.get()) desc->SetText(description);
}

// ---- story levels ----

void UiMenuMap::CenterMap(RectTransform* item) {
  if (ScrollRectEnsureVisible* scroll = _Scroll_Center.get()) scroll->CenterOnItem(item);
}

void UiMenuMap::CenterMap(int nLevel) {
  UiMenuMap_LevelButtonsManager* levels = _StoryLevelsButtonsManager.get();
  if (!levels) return;
  // The loop does not stop at the match, because it must still reach the other buttons to take the
  // mark off the one chosen before. A number without a button clears the marks and leaves the
  // scroll position alone.
  for (const Ref<UiMenuMap_LevelButton>& ref : levels->ButtonList()) {
    UiMenuMap_LevelButton* button = ref.get();
    if (!button) continue;
    const bool chosen = button->Level() == nLevel;
    button->SetSelected(chosen);
    if (chosen) CenterMap(dynamic_cast<RectTransform*>(button->transform()));
  }
}

void UiMenuMap::SelectStoryLevel(int nlevel) {
  menuscreen::ButtonSound();
  if (StoryLocked()) {
    // The overview's choice would show the popup too: it is shown once.
    ShowLockedPopup();
    CenterMap(_ModesMapCenter.get());
    return;
  }
  // The overview is set up first and clears _levelSelected; the level's own title, panel and mode
  // then go on top. An unknown number therefore ends on the overview with no level selected.
  OnStoryModeSelected(false);
  StoryMode* story = Story();
  const std::optional<StoryModeLevel> found = story ? story->GetStoryLevel(nlevel) : std::nullopt;
  if (!found) {
    Debug::LogError("UiMenuMap: there is no story level " + std::to_string(nlevel));
    return;
  }
  CenterMap(nlevel);
  storeui::ButtonPress("SelectStoryLevel");
  Trigger("SHOW_LEVEL");
  _activeLevel = nlevel;
  story->SetLevel(nlevel);
  const StoryModeLevel& level = *found;
  Modes().setGameMode(level.GameMode);
  // A race level is configured as Quickmatch, yet OnPlay does not send it to the lobby, since it
  // tests StoryMode first.
  if (level.GameMode == eGameMode::Race) Modes().setRaceMode(eRaceMode::Quickmatch);
  // Has to follow OnStoryModeSelected, which clears the flag; set earlier it would be lost, and
  // play would pick a level again instead of starting this one.
  _levelSelected = true;
  _activePanel = eActiveMode::storylevel;
  SetTitle(level);
  if (UiMenuMap_Panel_StoryLevel* panel = _Panel_StoryLevel.get()) panel->SetValues(level);
  // A locked level cannot be played.
  ShowPlay(level.State != eStoryLevelState::disabled);
  SetButtons(eActiveMode::storylevel, FirstPlayActive());
}

// ---- play ----

void UiMenuMap::OnPlay() {
  if (_leaving) return;
  if (GuiManager* gui = GuiManager::Instance()) gui->setFirstGui("UiMenuMap");
  GameModeConfiguration& modes = Modes();
  const SGameMode mode = modes.GetGameMode();
  if (mode.StoryMode) {
    StoryMode* story = Story();
    // On the overview, play only opens the last available level. If that is 7, _activeLevel
    // becomes 7, and the next press checks and starts it.
    if (!_levelSelected) {
      if (story) SelectStoryLevel(story->GetLastLevelAvailable());
      return;
    }
    // Play is hidden on a locked level; it is refused here too.
    const std::optional<StoryModeLevel> level = story ? story->GetStoryLevel(_activeLevel) : std::nullopt;
    if (!level || level->State == eStoryLevelState::disabled) {
      Debug::Log("UiMenuMap: story level " + std::to_string(_activeLevel) + " is locked");
      return;
    }
    // Marked only after the level has passed the test, so a refused press does not use up the
    // first-play mode.
    modes.SetFirstPlayModePlayed();
    menuscreen::ButtonSound();
    storeui::ButtonPress("goPlay");
    Leave("UiLoading");
    return;
  }
  menuscreen::ButtonSound();
  if (FirstPlayActive()) modes.SetFirstPlayModePlayed();
  if (mode.Game == eGameMode::Race && mode.Race == eRaceMode::Quickmatch) {
    goQuickmatch();
  } else if (mode.Game == eGameMode::Race && mode.Race == eRaceMode::RaceFBChallenge) {
    // A friend challenge starts from the challenge screens, not from here.
    return;
  } else {
    Leave("UiLoading");
  }
  storeui::ButtonPress("goPlay");
}

// Prepares the match before the connection is known: the level comes from the bike's category, and
// the first ghost picked sets weather and night. The screen changes only in the answer, so a
// failed check leaves the map open for another try.
void UiMenuMap::goQuickmatch() {
  GhostBikeManager* ghosts = Ghosts();
  if (ghosts) ghosts->SetNoChallenge();
  Configuration& config = Configuration::Instance();
  GameModeConfiguration& modes = config.GameMode();
  PrefabsList* registry = PrefabsList::Instance();
  GameObject* bike = registry ? registry->getBike(config.Bike().GetBike()) : nullptr;
  CarController* controller = bike ? bike->GetComponent<CarController>() : nullptr;
  const eBikeCategory level = controller ? controller->BikeCategory() : eBikeCategory::initial;
  modes.SetQuickmatchLevel(level);
  if (ghosts) {
    const std::vector<GhostBike>& picked = ghosts->GetGhostBikes(modes.GetQuickmatchOpponentNumber(), level);
    if (!picked.empty()) {
      config.Weather().setWeather(picked.front().Weather(), false, true, false);
      config.Weather().setNightMode(picked.front().Night(), false, true, false);
    }
  }
  Ref<UiMenuMap> self(this);
  auto answer = [self](bool connected) {
    UiMenuMap* screen = self.get();
    if (!screen) return;
    if (connected) {
      screen->Leave(Configuration::Instance().GetUiSearchingPlayersName());
    } else {
      // The player stays on the map and may press play again.
      storeui::ShowPopup(ePopUpType::Warning, "txtNoInternetTitle", "txtNoInternetDesc");
    }
  };
  Main* main = Main::Instance();
  if (ChallengesWebService* service = main ? main->ChallengesWebService() : nullptr) {
    service->GetInternetConnectionAvailable(answer);
  } else {
    // Without the service the same answer runs at once with false, so the player gets the
    // no-internet popup instead of a button that seems dead.
    Debug::LogError("UiMenuMap: no challenge service to check the connection");
    answer(false);
  }
}

// ---- leaving ----

bool UiMenuMap::Leave(std::string target) {
  if (_leaving) return false;
  // Set before the routine starts and not set back here, so a second tap during the exit animation
  // starts no second screen change.
  _leaving = true;
  StartCoroutine(animAndChangeGui(std::move(target)));
  return true;
}

Routine UiMenuMap::animAndChangeGui(std::string targetGui) {
  Trigger("EXIT_LEVEL");
  // A trigger takes effect when the animator next updates, so a frame passes before the length is
  // read; read at once, it would belong to the state still playing.
  co_await NextFrame();
  float wait = 0.0f;
  if (Animator* animator = _animator.get()) wait = animator->GetCurrentAnimatorStateInfo(0).length;
  // Counts down by frame time: a state of 0.5 s at 0.1 s a frame waits about five frames. Without
  // an animator the wait is 0 and the change follows directly.
  while (wait > 0.0f) {
    wait -= Time::deltaTime();
    co_await NextFrame();
  }
  GuiManager* gui = GuiManager::Instance();
  if (!gui) co_return;
  if (targetGui == "UiLoading") {
    menuscreen::LoadRace();
  } else if (targetGui == Configuration::Instance().GetUiSearchingPlayersName()) {
    menuscreen::GoToQuickmatchLobby();
  } else {
    gui->ChangeGui(targetGui);
  }
}

void UiMenuMap::goBack() {
  if (_leaving) return;
  // A selected level lies one step below the overview, so back returns there and keeps the screen;
  // the next back leaves it.
  if (_levelSelected) {
    OnStoryModeSelected(true);
    return;
  }
  storeui::ButtonPress("goBack");
  menuscreen::MoveBackdrop(-2);
  Leave("UiMotoSelection");
}

// ---- rewarded coins ----

void UiMenuMap::ShowVideoButton() {
  QzoWrapper& ads = QzoWrapper::Instance();
  // The remote property must be exactly 1, and counts as 0 when it is not set. The ad itself is
  // asked for last, only when the other conditions hold.
  const bool shown = !_viewingVideoReward && ads.GetIntProperty(RemotePropertyKeys::kButtonRewardMenu, 0) == 1 &&
                     Configuration::Instance().GetTutorialState() == kFinishedTutorial &&
                     ads.IsRewardedAdAvailableToShow();
  Show(_buttonVideoReward, shown);
}

void UiMenuMap::WatchVideo() {
  // Raised before the video is requested, because onAdRewardedClosed ignores an answer that comes
  // while the flag is down.
  _viewingVideoReward = true;
  Show(_buttonVideoReward, false);
  Ref<UiMenuMap> self(this);
  storeui::ShowRewardedVideo(Ref<Component>(this), PushiapManager::Instance().GetRewardPack(), [self](bool ok) {
    if (UiMenuMap* screen = self.get()) screen->onAdRewardedClosed(ok);
  });
  storeui::SendEvent("ui_rewarded_pressed");
  storeui::ButtonPress("WatchVideo");
}

void UiMenuMap::onAdRewardedClosed(bool rewarded) {
  // The flag admits one payout for each video: the first answer takes it down, and a repeated one
  // returns before GiveCoins.
  if (!_viewingVideoReward) return;
  _viewingVideoReward = false;
  _coins = PushiapManager::Instance().GetRewardPack();
  if (rewarded) storeui::GiveCoins(_coins);
  storeui::ShowVideoResult(rewarded);
}
