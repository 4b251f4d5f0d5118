/*
 * Runs the options screen, which doubles as the pause screen: Start looks for a running Game and
 * chooses the buttons by it. Sound, music and language change at the tap, while a new control type
 * waits in _inputMode until the player leaves. Restart and menu set a pressed flag and go through
 * LeaveRule, which runs the action at once, after an offer, or through the ad wrapper. Saving and
 * loading are chains of callbacks that hold a Ref to the screen, and the sign-in, save and load
 * answers check Showing before they touch the UI.
 */
#include "game/ui/UiGameOptions.h"

#include <array>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/ads/GDPRManager.h"
#include "game/ads/QzoWrapper.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/race/Game.h"
#include "game/race/SavedGamesManager.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "game/store/PushiapManager.h"
#include "game/store/StoreUi.h"
#include "game/store/UiPushIap.h"
#include "game/ui/GuiManager.h"
#include "game/ui/MenuScreenActions.h"
#include "game/ui/NeighbourSeams.h"
#include "game/ui/UIWaiting.h"
#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

namespace {

constexpr const char* kWaitingScreen = "UiWaiting";

// The button's cycle, which is also the list of languages the screen knows.
constexpr std::array<SystemLanguage, 7> kLanguageCycle = {
    SystemLanguage::English, SystemLanguage::Spanish, SystemLanguage::Portuguese, SystemLanguage::Russian,
    SystemLanguage::Italian, SystemLanguage::French,  SystemLanguage::German,
};

void Show(const Ref<GameObject>& go, bool shown) {
  if (GameObject* g = go.get()) g->SetActive(shown);
}

bool Offered(SystemLanguage language) {
  for (SystemLanguage l : kLanguageCycle)
    if (l == language) return true;
  return false;
}

GooglePlayServicesHandler* SignIn() { return GooglePlayServicesHandler::Instance(); }

SavedGamesManager* SavedGames() {
  Main* root = Main::Instance();
  return root ? root->SavedGames() : nullptr;
}

void Notify(std::string_view title, std::string_view description) {
  storeui::ShowPopup(ePopUpType::Notification, title, description);
}

void ShowWaiting(std::string_view titleKey) {
  GuiManager* gui = GuiManager::Instance();
  GameObject* screen = gui ? gui->AddGui(kWaitingScreen) : nullptr;
  if (UIWaiting* waiting = screen ? screen->GetComponent<UIWaiting>() : nullptr)
    waiting->SetProperties(LanguageSettings::GetString(titleKey));
}

// Closes the screen by name, so no pointer to it has to be kept until the answer comes.
void HideWaiting() {
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(kWaitingScreen);
}

// The music source under the persistent root.
AudioSource* MusicSource() {
  Main* root = Main::Instance();
  Transform* under = root ? root->transform()->Find("MusicSource") : nullptr;
  return under ? under->gameObject()->GetComponent<AudioSource>() : nullptr;
}

}  // namespace

// ---- opening ----

void UiGameOptions::Start() {
  // Read once at opening; LeaveRule later decides by this copy.
  _PlayerStatType = PushiapManager::PlayerStatType();
  _inputMode = Configuration::Instance().getControls();
  Game* game = Game::Instance();
  _inGame = game != nullptr;
  // Has to come before the title change and the demo race check below, which both override parts
  // of what it shows.
  setOptions(!_inGame);
  if (game) {
    // These races keep running behind the screen, so it is not a pause.
    const SGameMode& mode = game->GameModeConfig();
    if (mode.Game == eGameMode::Race && mode.Race != eRaceMode::RaceIA) {
      Show(_TitleOptions, true);
      Show(_TitlePause, false);
    }
  }
  setControlsButtons();
  setFlag();
  showSaveDate();
  // Until the demo race is finished, neither restart nor surrender is offered, whatever setOptions
  // chose.
  if (!Configuration::Instance().GameMode().GetDemoRaceFinished()) {
    Show(_btnRrestart, false);
    Show(_btnSurrender, false);
  }
}

void UiGameOptions::setOptions(bool menu) {
  Show(_btnResume, !menu);
  Show(_btnMenu, !menu);
  Show(_TitleOptions, menu);
  Show(_TitlePause, !menu);
  if (menu) {
    Show(_btnRrestart, false);
    Show(_btnSurrender, false);
    Show(_consentButton, GDPRManager::Instance().GetIsConsentAccepted());
    Show(_cloudOptions, Configuration::Instance().GetTutorialState() == 3);
  } else {
    Show(_consentButton, false);
    Show(_cloudOptions, false);
    // Each branch below sets at most one of the two, so restart and surrender never show together;
    // without a Game both stay hidden.
    bool restart = false;
    bool surrender = false;
    if (Game* game = Game::Instance()) {
      const SGameMode& mode = game->GameModeConfig();
      if (mode.Game != eGameMode::Race || mode.Race == eRaceMode::RaceIA) {
        restart = true;  // endless runs and training
      } else if (mode.Race == eRaceMode::Quickmatch) {
        surrender = true;  // local challenges are quick matches against one ghost
      } else {
        surrender = seams::PlayChallenge();  // a challenge being sent cannot be given up
      }
    }
    Show(_btnRrestart, restart);
    Show(_btnSurrender, surrender);
  }
  SetSoundButtons();
}

// Reads the stored settings, so it has to run after they change, as changeSound and changeMusic
// do.
void UiGameOptions::SetSoundButtons() {
  const Configuration& config = Configuration::Instance();
  Show(_btnSoundEnabled, config.getSound());
  Show(_btnSoundDisabled, !config.getSound());
  Show(_btnMusicEnabled, config.getMusic());
  Show(_btnMusicDisabled, !config.getMusic());
}

// Each control type has an on and an off picture, and one of each pair shows. With tilt these are
// Input1On and Input2Off; any other mode counts as buttons.
void UiGameOptions::setControlsButtons() {
  const bool tilt = _inputMode == eControls::Tilt;
  Show(_btnInput1On, tilt);
  Show(_btnInput2Off, tilt);
  Show(_btnInput1Off, !tilt);
  Show(_btnInput2On, !tilt);
}

// Changes only the screen's copy; checkControlsChanged writes the setting.
void UiGameOptions::setInputMode(eControls mode) {
  _inputMode = mode;
  setControlsButtons();
}

GameObject* UiGameOptions::FlagOf(SystemLanguage language) const {
  switch (language) {
    case SystemLanguage::English: return _btnEn.get();
    case SystemLanguage::Spanish: return _btnEs.get();
    case SystemLanguage::Portuguese: return _btnPt.get();
    case SystemLanguage::Russian: return _btnRu.get();
    case SystemLanguage::Italian: return _btnIt.get();
    case SystemLanguage::French: return _btnFr.get();
    case SystemLanguage::German: return _btnDe.get();
    default: return nullptr;
  }
}

// Hides every flag before showing one, so the flag of the previous language cannot stay on. A
// language outside the cycle shows the English flag.
void UiGameOptions::setFlag() {
  for (SystemLanguage language : kLanguageCycle)
    if (GameObject* flag = FlagOf(language)) flag->SetActive(false);
  SystemLanguage current = LanguageSettings::currenLanguage();
  if (!Offered(current)) current = SystemLanguage::English;
  if (GameObject* flag = FlagOf(current)) flag->SetActive(true);
}

// Wraps at the end: German has index 6, and (6 + 1) % 7 gives 0, English. A language outside the
// cycle also goes to English.
SystemLanguage UiGameOptions::NextLanguage(SystemLanguage current) {
  for (size_t i = 0; i < kLanguageCycle.size(); ++i)
    if (kLanguageCycle[i] == current) return kLanguageCycle[(i + 1) % kLanguageCycle.size()];
  return SystemLanguage::English;
}

void UiGameOptions::showSaveDate() {
  Text* text = _txtSave.get();
  if (!text) return;
  const DateTime last = Configuration::Instance().Time().getGPSLastSaveTime();
  // MinValue stands for no save yet and empties the line. The caption is localised, which is why
  // changeLenguage calls this method again.
  text->setText(last > DateTime::MinValue() ? LanguageSettings::GetString("txtLastSave") + " " + last.ToString() : "");
}

void UiGameOptions::Update() {
  GuiManager* gui = GuiManager::Instance();
  // Only the front screen answers the back key, so a popup above this one does not close both.
  if (Input::GetKeyDown(KeyCode::Escape) && gui && gui->getIsFrontGui(gameObject())) goBack();
}

// Callbacks can arrive after the screen was destroyed, so that is tested before the game object is
// asked for.
bool UiGameOptions::Showing() const { return !destroyed() && gameObject()->activeInHierarchy(); }

// ---- switches ----

void UiGameOptions::changeSound() {
  menuscreen::ButtonSound();
  Configuration& config = Configuration::Instance();
  config.changeSound();
  SetSoundButtons();
  // The setting was toggled above, so this reads the new value. The sound switch acts on the
  // listener, the music switch on the music source alone.
  AudioListener::setVolume(config.getSound() ? 1.0f : 0.0f);
  storeui::ButtonPress("changeSound");
}

void UiGameOptions::changeMusic() {
  menuscreen::ButtonSound();
  Configuration& config = Configuration::Instance();
  config.changeMusic();
  SetSoundButtons();
  if (AudioSource* music = MusicSource()) music->setVolume(config.getMusic() ? 1.0f : 0.0f);
  storeui::ButtonPress("changeMusic");
}

void UiGameOptions::changeControls1() {
  menuscreen::ButtonSound();
  setInputMode(eControls::Tilt);
  storeui::ButtonPress("changeControlsTilt");
}

void UiGameOptions::changeControls2() {
  menuscreen::ButtonSound();
  setInputMode(eControls::Buttons);
  storeui::ButtonPress("changeControlsButtons");
}

// Writes only a real change: a player who taps tilt and then goes back to buttons before leaving
// stores nothing.
void UiGameOptions::checkControlsChanged() {
  Configuration& config = Configuration::Instance();
  if (config.getControls() != _inputMode) config.setControls(_inputMode);
}

void UiGameOptions::changeLenguage() {
  menuscreen::ButtonSound();
  LanguageSettings::SetLanguage(NextLanguage(LanguageSettings::currenLanguage()));
  setFlag();
  showSaveDate();
}

// ---- leaving ----

void UiGameOptions::goBack() {
  if (!_enabled) return;
  // Cleared first, so that a second tap or the back key cannot resume the race twice.
  _enabled = false;
  checkControlsChanged();
  menuscreen::ButtonSound();
  if (_inGame) {
    if (Game* game = Game::Instance()) game->backFromPause();
    if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
  } else if (GuiManager* gui = GuiManager::Instance()) {
    gui->ChangeGui("UiPlay");
  }
  storeui::ButtonPress("goBack");
}

void UiGameOptions::goSurrender() {
  if (!_enabled) return;
  _enabled = false;
  checkControlsChanged();
  menuscreen::ButtonSound();
  // Nothing after this line uses the screen's members, as the screen is on its way out.
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
  if (Game* game = Game::Instance()) game->setSurrender();
  storeui::ButtonPress("goBack");
}

void UiGameOptions::goRestart() {
  Game* game = Game::Instance();
  // A challenge being raced cannot start over.
  if (!game) return;
  if (const SGameMode& mode = game->GameModeConfig(); mode.Game == eGameMode::Race && mode.Race == eRaceMode::RaceFBChallenge)
    return;
  // A second tap while the advert or the offer is up would leave twice.
  if (_restartPressed || _menuPressed) return;
  menuscreen::ButtonSound();
  // Also switches goBack off, so the back key cannot resume the race while an advert or offer is
  // pending.
  _enabled = false;
  Show(_btnRrestart, false);
  Show(_btnResume, false);
  checkControlsChanged();
  // Has to be set before LeaveRule: after an offer, RunWaitingAction learns from this flag which
  // action to carry out.
  _restartPressed = true;
  LeaveRule(&UiGameOptions::RestartAction);
  storeui::ButtonPress("goRestart");
}

void UiGameOptions::goMenu() {
  // Checks both flags, so the first of the two ways out wins and the other is ignored.
  if (!Game::Instance() || _restartPressed || _menuPressed) return;
  menuscreen::ButtonSound();
  _enabled = false;
  Show(_btnRrestart, false);
  Show(_btnResume, false);
  checkControlsChanged();
  _menuPressed = true;
  LeaveRule(&UiGameOptions::MenuAction);
  storeui::ButtonPress("goMenu");
}

void UiGameOptions::RestartAction() {
  _enabled = false;
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
  // The interrupted race pays nothing.
  if (Game* game = Game::Instance()) game->goRestart(false);
}

void UiGameOptions::MenuAction() {
  if (Game* game = Game::Instance()) game->goMainMenu(false);
}

// Three ways to leave: a spender with a pack to push sees the offer first, a spender without one
// leaves at once, and other players go through the ad wrapper, which gets the action as its
// callback.
void UiGameOptions::LeaveRule(void (UiGameOptions::*action)()) {
  Ref<UiGameOptions> self(this);
  // Captures by value, since the callback may run after LeaveRule has returned, and looks the
  // screen up again at that time.
  auto run = [self, action] {
    if (UiGameOptions* screen = self.get()) (screen->*action)();
  };
  if (PushiapManager::IsSpender(_PlayerStatType)) {
    if (PushiapManager::Instance().GetShouldPushPack()) {
      StartCoroutine(iPushOffer());
    } else {
      run();
    }
    return;
  }
  QzoWrapper::Instance().OnLose(run);
}

Routine UiGameOptions::iPushOffer() {
  // Waits in real time, because a scaled wait would stand still if the race is paused with a time
  // scale of 0.
  co_await WaitForSecondsRealtime(kOfferDelaySeconds);
  const eStoreId pack = PushiapManager::Instance().GetPackToPush();
  Ref<UiGameOptions> self(this);
  UiPushIap* offer = UiPushIap::Show(
      pack,
      [self, pack](bool granted) {
        if (UiGameOptions* screen = self.get()) screen->OfferAnswer(pack, granted);
      },
      false);
  // Without the popup the player is not kept waiting.
  if (!offer) RunWaitingAction();
}

// Only a granted starter pack changes the way out: the pressed restart or menu is dropped and the
// player goes to the main menu with UiMotoSelection as first screen. A refusal or another pack
// carries on with the pressed action.
void UiGameOptions::OfferAnswer(eStoreId pack, bool granted) {
  const bool starter = pack == eStoreId::StarterPack1 || pack == eStoreId::StarterPack2;
  if (starter && granted) {
    // The new bike and rider wait in the garage.
    if (GuiManager* gui = GuiManager::Instance()) {
      gui->DestroyAllGui();
      // Set before goMainMenu, so the choice is in place when the way to the menu starts.
      gui->setFirstGui("UiMotoSelection");
    }
    if (Game* game = Game::Instance()) game->goMainMenu(true);
    return;
  }
  RunWaitingAction();
}

// At most one flag is set, because goMenu and goRestart both refuse once either is; with neither
// set nothing happens.
void UiGameOptions::RunWaitingAction() {
  if (_menuPressed) {
    MenuAction();
  } else if (_restartPressed) {
    RestartAction();
  }
}

// ---- cloud save ----

void UiGameOptions::SaveGame() {
  menuscreen::ButtonSound();
  OpenCloudQuestion(true);
  storeui::ButtonPress("SaveGame");
}

void UiGameOptions::OpenSavedGame() {
  menuscreen::ButtonSound();
  OpenCloudQuestion(false);
  storeui::ButtonPress("OpenSavedGame");
}

// Asks for confirmation before saving or loading, and signs the player in first if needed. The
// question is a lambda because it runs either at once or from the sign-in answer.
void UiGameOptions::OpenCloudQuestion(bool save) {
  Ref<UiGameOptions> self(this);
  auto question = [self, save] {
    UiGameOptions* screen = self.get();
    // Tested here as well as in the sign-in answer, since a signed-in player gets here directly.
    if (!screen || !screen->Showing()) return;
    storeui::ShowPopup(ePopUpType::Desition, save ? "txtSaveGame" : "txtLoadGame",
                       save ? "txtSaveDescription" : "txtLoadDescription", [self, save](bool yes) {
                         UiGameOptions* s = self.get();
                         if (!yes || !s) return;
                         if (save) {
                           s->StartSave();
                         } else {
                           s->StartLoad();
                         }
                       });
  };
  GooglePlayServicesHandler* games = SignIn();
  if (games && games->Logued()) {
    question();
    return;
  }
  if (!games) {
    // Without a sign-in service, saving reports that the player is not logged in and loading gives
    // the general error.
    Notify("txtError", save ? "txtNotLogged" : "txtErrorDescription");
    return;
  }
  games->Login([self, save, question](bool signedIn) {
    UiGameOptions* screen = self.get();
    if (!screen || !screen->Showing()) return;  // a late answer for a screen that is gone
    if (signedIn) {
      question();
    } else {
      Notify("txtError", save ? "txtNotLogged" : "txtErrorDescription");
    }
  });
}

void UiGameOptions::StartSave() {
  SavedGamesManager* saves = SavedGames();
  if (!saves) {
    Notify("txtError", "txtErrorDescription");
    return;
  }
  // Opened before Save is called, so that even an immediate answer finds a waiting screen to
  // close.
  ShowWaiting("txtSaving");
  Ref<UiGameOptions> self(this);
  saves->Save([self](bool ok) {
    UiGameOptions* screen = self.get();
    if (!screen || !screen->Showing()) return;
    HideWaiting();
    if (ok) {
      Notify("txtSavedSucces", "txtSavedSuccesDescription");
      screen->showSaveDate();
    } else {
      Notify("txtError", "txtErrorDescription");
    }
  });
}

// Works in two steps, finding the saved game and then loading it. One waiting screen covers both,
// so it closes when the first step fails or when the second one answers.
void UiGameOptions::StartLoad() {
  SavedGamesManager* saves = SavedGames();
  if (!saves) {
    Notify("txtError", "txtErrorDescription");
    return;
  }
  ShowWaiting("txtLoadingCloud");
  Ref<UiGameOptions> self(this);
  // The second step needs the manager again, so the callback holds a Ref and treats a missing
  // manager like a save that was not found.
  Ref<SavedGamesManager> manager(saves);
  saves->OpenSavedGame([self, manager](bool found, TimeSpan, std::string) {
    UiGameOptions* screen = self.get();
    SavedGamesManager* m = manager.get();
    if (!screen || !screen->Showing()) return;
    if (!found || !m) {
      HideWaiting();
      Notify("txtError", "txtErrorDescription");
      return;
    }
    m->LoadSavedGame([self](bool ok) {
      UiGameOptions* s = self.get();
      if (!s || !s->Showing()) return;
      HideWaiting();
      if (ok) {
        Notify("txtLoadedSucces", "txtLoadedSuccesDescription");
      } else {
        Notify("txtError", "txtErrorDescription");
      }
    });
  });
}

void UiGameOptions::ShowSavedGames() {
  menuscreen::ButtonSound();
  GooglePlayServicesHandler* games = SignIn();
  // Signed-out players are not asked to log in here, unlike in OpenCloudQuestion; the list just
  // does not open.
  if (games && games->Logued()) {
    if (SavedGamesManager* saves = SavedGames()) saves->ShowSavedGames();
  }
  storeui::ButtonPress("ShowSavedGames");
}

void UiGameOptions::goPrivacy() {
  if (GooglePlayServicesHandler* games = SignIn()) games->ShowPrivacyPolicy();
  storeui::ButtonPress("goPrivacy");
}

void UiGameOptions::goReviewConsent() { GDPRManager::Instance().ShowConsentPromp(); }
