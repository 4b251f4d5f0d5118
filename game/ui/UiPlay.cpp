/*
 * Runs the main menu: Start makes the opening offers, Update routes the back key, and the button
 * handlers lead to other screens, a race or the way out. Handlers that leave clear `_active`,
 * remove the promoted ad and then either call Leave or open a question whose answer continues the
 * flow. Two routines keep the sign-in light and the quest countdown up to date. The tutorial state
 * and the demo-race flag in Configuration decide where Play leads, so they are updated before the
 * screen changes.
 */
#include "game/ui/UiPlay.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/BackendSdk.h"
#include "engine/platform/JavaBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"
#include "game/ads/crosspromotion/CrossPromotionMenuLink.h"
#include "game/core/Configuration.h"
#include "game/core/DailyGiftManager.h"
#include "game/core/GameModeConfiguration.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/core/TimeConfiguration.h"
#include "game/quests/Quest.h"
#include "game/quests/QzoQuestManager.h"
#include "game/race/GhostBikeManager.h"
#include "game/riding/CarController.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "game/store/MyStore.h"
#include "game/store/PushiapManager.h"
#include "game/store/StoreUi.h"
#include "game/ui/GuiManager.h"
#include "game/ui/MenuScreenActions.h"
#include "game/ui/MenuTutorial.h"
#include "game/ui/UIGenericPopUp.h"
#include "game/ui/UILoading.h"
#include "game/ui/UiPushNews.h"
#include "game/ui/UiTutorialControls.h"
#include "game/ui/localisation/LanguageSettings.h"

using namespace engine;

namespace {

constexpr const char* kQuitHelperClass = "com.kyrel.quit.AN_QuitHelper";
// The demo race is ridden on this bike; its category picks the ghosts.
constexpr eBike kDemoBike = eBike::BmwR1200;
// The build stops here if eBike is renumbered so that the demo bike is no longer 7.
static_assert(static_cast<int>(kDemoBike) == 7);

void RemoveAd() {
  if (CrossPromotionManager* manager = CrossPromotionManager::Instance()) manager->DestroyAd();
}

void ShowAd() {
  if (CrossPromotionManager* manager = CrossPromotionManager::Instance()) manager->InstantiateAd();
}

// The steps are numbered in running order, so the last number in the log tells how far the answer
// got.
void Trace(int step) { Debug::Log("PopupDemoRaceCallback " + std::to_string(step)); }

// The menu tutorial skips itself; without one in the scene skipping still
// ends the tutorial the way its callers rely on (demo race done, state
// finished).
void SkipMenuTutorial() {
  if (MenuTutorial* tutorial = MenuTutorial::Instance()) {
    tutorial->SkipTutorial();
    return;
  }
  Configuration& config = Configuration::Instance();
  config.GameMode().SetDemoRaceFinished();
  config.SetTutorialState(UiPlay::kTutorialFinished);
}

UIGenericPopUp* OpenQuestion(const std::string& screen, const std::string& title, const std::string& description,
                             std::function<void(bool)> answer) {
  return storeui::ShowPopupTexts(screen, ePopUpType::Desition, title, description, std::move(answer));
}

// Gives the two largest units, with `sep` between number and letter: 1 day 5 hours reads "1D 5H"
// with an empty `sep` and "1 D 5 H" with a space. Below one hour it falls to minutes and seconds.
std::string QuestTimeText(TimeSpan left, const char* sep) {
  const std::string s(sep);
  if (left.Days() >= 1) return std::to_string(left.Days()) + s + "D " + std::to_string(left.Hours()) + s + "H";
  if (left.Hours() >= 1) return std::to_string(left.Hours()) + s + "H " + std::to_string(left.Minutes()) + s + "M";
  return std::to_string(left.Minutes()) + s + "M " + std::to_string(left.Seconds()) + s + "S";
}

}  // namespace

void UiPlay::Start() {
  Main* main = Main::Instance();
  GuiManager* gui = GuiManager::Instance();
  if (main && main->DebugTools() && gui) {
    // The debug menu stays in front of the menu.
    gui->DestroyGui("UiTest");
    gui->AddGui("UiTest");
  }
  // Both quest boxes stay hidden until showQuestCount finds an active quest.
  if (_questContainer) _questContainer->SetActive(false);
  if (_questCountContainer) _questCountContainer->SetActive(false);
  _initialized = false;
  _questTime = TimeSpan();
  StartCoroutine(iSetColorGPGConected());
  _animator = GetComponent<Animator>();

  PushiapManager& offers = PushiapManager::Instance();
  // One greeting per opening: a due custom pack takes the place of the daily gift.
  if (offers.GetShouldPushCustomPack()) {
    offers.ShowCustomPack();
  } else if (DailyGiftManager* gift = DailyGiftManager::Instance()) {
    gift->ShowDailyGift();
  }
  // The cross-promotion view opens through the screen's CrossPromotionMenuLink,
  // once the promoted apps' pictures are in.
  if (!GetComponent<CrossPromotionMenuLink>()) ShowAd();

  const int gamesPlayed = PlayerPrefs::GetInt(kGamesPlayedPref, 0);
  // With no games played the popup is marked as seen, so a new player is not told about "new"
  // bikes later. With 3 games played and the pref at 0 or never written, it shows;
  // ShowPopUpNewMoto then sets 1 and later openings stay quiet.
  if (gamesPlayed == 0) PlayerPrefs::SetInt(kPopupNewMotoPref, 1);
  if (gamesPlayed >= 1 && PlayerPrefs::GetInt(kPopupNewMotoPref, 0) == 0) ShowPopUpNewMoto();
}

void UiPlay::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  const CrossPromotionMenuLink* link = GetComponent<CrossPromotionMenuLink>();
  // The back key goes to an open ad first and does nothing else in that frame; otherwise one press
  // would close the ad and ask about quitting too.
  if (manager && manager->ExistAdsShown()) {
    manager->CloseAdShown();
    return;
  }
  // The link may have closed the ad earlier in this frame.
  if (link && link->backTaken()) return;
  GuiManager* gui = GuiManager::Instance();
  // While a popup lies over the menu, the key is not the menu's to handle.
  if (gui && gui->getIsFrontGui(gameObject())) goExit();
}

// Covers the ways of closing that do not pass through a button's own RemoveAd.
void UiPlay::OnDestroy() { RemoveAd(); }

// Polls once a second, because goConectGPS starts a sign-in without a callback and its result has
// to reach the light some other way.
Routine UiPlay::iSetColorGPGConected() {
  for (;;) {
    SetColorGPGConected();
    co_await WaitForSeconds(1.0f);
  }
}

void UiPlay::SetColorGPGConected() {
  if (!_gpgConected) return;
  GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance();
  // A missing services handler counts as signed out, so the light turns red.
  const bool signedIn = games && games->Logued();
  _gpgConected->setColor(signedIn ? Color(0.0f, 1.0f, 0.0f, 1.0f) : Color(1.0f, 0.0f, 0.0f, 1.0f));
}

void UiPlay::ShowPopUpNewMoto() {
  // Marked as seen before anything opens, so the popup is not offered again even if no screen
  // manager was there to show it.
  PlayerPrefs::SetInt(kPopupNewMotoPref, 1);
  if (GuiManager* gui = GuiManager::Instance()) {
    GameObject* news = gui->AddGui("UiPushNews");
    if (UiPushNews* popup = news ? news->GetComponent<UiPushNews>() : nullptr) popup->SetNews();
  }
  BackendSdk::Instance().analytics().LogEvent("popup_new_motos_shown");
}

// Has no guard of its own against a second call; callers block repeats beforehand, by `_active` or
// the demo answer's flag.
void UiPlay::Leave(const std::string& target) { StartCoroutine(menuscreen::AnimAndChangeGui(_animator, target)); }

// ---- play ----

void UiPlay::goPlay() {
  if (!_active) return;
  _active = false;
  RemoveAd();
  storeui::ButtonPress("Play");
  menuscreen::ButtonSound();
  menuscreen::MoveBackdrop(+1);

  Configuration& config = Configuration::Instance();
  GameModeConfiguration& modes = config.GameMode();
  MyStore* store = MyStore::Instance();
  const bool anyBike = store && store->GetAnyBikeBought();
  // The answers arrive later, when this screen may be gone; the Ref then gives null and the answer
  // is dropped.
  Ref<UiPlay> self(this);

  if (!modes.GetDemoRaceFinished()) {
    // The demo race is offered only to a player without a bike, who did not come in by a dynamic
    // link, and while the demo mode is active.
    if (!anyBike && !config.OpenFromDynamicLink() && modes.GetDemoGameMode().Active) {
      OpenQuestion("UiTutorialPopUp", LanguageSettings::GetString("txtTutorialTitle"),
                   LanguageSettings::GetString("txtWelcomeDesc") + "\n" + LanguageSettings::GetString("txtFirstBike"),
                   [self](bool yes) {
                     if (UiPlay* s = self.get()) s->PopupDemoRaceCallback(yes);
                   });
      storeui::SendEvent("StartTutorial");
      return;
    }
    // Whoever does not qualify is marked as done with the demo, so later presses go straight on to
    // the tutorial check.
    modes.SetDemoRaceFinished();
  }
  if (config.GetTutorialState() == 0) {
    storeui::SendEvent("StartTutorial");
    OpenQuestion("UiTutorialPopUp", LanguageSettings::GetString("txtTutorialTitle"),
                 LanguageSettings::GetString("txtWelcomeDesc") + "\n" + LanguageSettings::GetString("txtTutorialInit"),
                 [self](bool yes) {
                   if (UiPlay* s = self.get()) s->PopupGoTutorialCallback(yes);
                 });
    return;
  }
  // State 1 with a bike goes to the rider screen; state 1 without one, or state 3 in either case,
  // goes to the bike screen.
  Leave(config.GetTutorialState() != kTutorialFinished && anyBike ? "UiCharacterSelection" : "UiMotoSelection");
}

void UiPlay::PopupDemoRaceCallback(bool yes) {
  Debug::Log(std::string("PopupDemoRaceCallback: ") + (yes ? "True" : "False"));
  // Only the first answer counts; the flag is not cleared again, so a repeated report cannot load
  // the race twice.
  if (_alreadyRaceCallback) return;
  _alreadyRaceCallback = true;
  Trace(1);
  if (!yes) {
    Trace(2);
    // The tutorial is ended before the bike screen is asked for, so that screen does not open
    // ahead of the skip.
    SkipMenuTutorial();
    Trace(3);
    storeui::SendEvent("SkipTutorial");
    Trace(4);
    Leave("UiMotoSelection");
    return;
  }
  Configuration& config = Configuration::Instance();
  GameModeConfiguration& modes = config.GameMode();
  const SGameMode demo = modes.GetDemoGameMode();
  Trace(5);
  modes.setGameMode(demo.Game);
  Trace(6);
  modes.setRaceMode(demo.Race);
  Trace(7);
  // Only a quickmatch race needs a level and ghost opponents; another demo mode goes straight to
  // loading.
  if (demo.Game == eGameMode::Race && demo.Race == eRaceMode::Quickmatch) {
    Trace(8);
    PrefabsList* prefabs = PrefabsList::Instance();
    GameObject* bike = prefabs ? prefabs->getBike(kDemoBike) : nullptr;
    const CarController* car = bike ? bike->GetComponent<CarController>() : nullptr;
    // Without the bike or its controller, the quickmatch level already set is kept.
    const eBikeCategory level = car ? car->BikeCategory() : modes.GetQuickmatchLevel();
    Trace(9);
    modes.SetQuickmatchLevel(level);
    Trace(10);
    Main* main = Main::Instance();
    if (::GhostBikeManager* ghosts = main ? main->GhostBikeManager() : nullptr) {
      // Asks for ghosts of the same level that was just stored, so the opponents match the race's
      // category.
      ghosts->GetGhostBikes(modes.GetQuickmatchOpponentNumber(), level);
    } else {
      Debug::LogWarning("PopupDemoRaceCallback: no ghost manager; the demo race has no opponents");
    }
    Trace(11);
  }
  Trace(12);
  GuiManager* gui = GuiManager::Instance();
  if (!gui) return;
  // The loading overlay goes up before the scene load is started, so that it covers the wait.
  GameObject* loading = gui->AddGui("UiLoading");
  Trace(13);
  if (UILoading* overlay = loading ? loading->GetComponent<UILoading>() : nullptr) overlay->SetTips();
  Trace(14);
  gui->LoadScene(eScenes::SceneInGame);
  Trace(15);
  Trace(16);
}

// Both answers lead to the bike screen; "no" ends the tutorial first, "yes" leaves its state as it
// is.
void UiPlay::PopupGoTutorialCallback(bool yes) {
  if (!yes) {
    SkipMenuTutorial();
    storeui::SendEvent("SkipTutorial");
  }
  Leave("UiMotoSelection");
}

// ---- exit ----

void UiPlay::goExit() {
  if (!_active) return;
  _active = false;
  RemoveAd();
  menuscreen::ButtonSound();
  Ref<UiPlay> self(this);
  auto answer = [self](bool yes) {
    if (UiPlay* s = self.get()) s->Exit(yes);
  };
  const std::string title = LanguageSettings::GetString("txtExitGame");
  const std::string text = LanguageSettings::GetString("txtExitGameDescription");
  QzoWrapper& ads = QzoWrapper::Instance();
  // With ads enabled the question uses its own screen, opened before the native ad is requested;
  // the answer is handled the same way in both cases.
  if (ads.IsAdsEnabled()) {
    OpenQuestion("UiExit", title, text, answer);
    ads.ShowNativeAd();
  } else {
    OpenQuestion("UiGenericPopUp", title, text, answer);
  }
}

void UiPlay::Exit(bool yes) {
  if (yes) {
    // The exit ad's close report may outlive the screen: the quit does not
    // need it.
    QzoWrapper::Instance().OnApplicationExit([] { UiPlay::ExitCallbackStatic(); });
    return;
  }
  // Undoes what goExit did: the ad returns and the buttons work again. After a "yes" they stay
  // blocked while the app closes.
  ShowAd();
  _active = true;
}

void UiPlay::ExitCallback() { ExitCallbackStatic(); }

void UiPlay::ExitCallbackStatic() {
  // Gets the Java helper through its static Instance method, then calls AN_Exit on that object.
  AndroidJavaClass(kQuitHelperClass).CallStatic<AndroidJavaObject>("Instance").Call("AN_Exit");
}

// ---- the other buttons ----

void UiPlay::goConfiguration() {
  if (!_active) return;
  _active = false;
  RemoveAd();
  menuscreen::ButtonSound();
  Leave("UiGameOptions");
  storeui::ButtonPress("Configuration");
}

void UiPlay::goQuests() {
  if (!_active) return;
  _active = false;
  RemoveAd();
  menuscreen::ButtonSound();
  Leave("UiQuest");
  storeui::ButtonPress("goQuests");
}

void UiPlay::goAchievements() {
  GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance();
  if (!games) return;
  // The list opens only after a successful login. The handler is looked up again inside the
  // callback, since it may have gone by then.
  games->Login([](bool ok) {
    GooglePlayServicesHandler* g = GooglePlayServicesHandler::Instance();
    if (ok && g) g->Achievements.ShowAchievements();
  });
}

void UiPlay::goLeaderboard() {
  GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance();
  if (!games) return;
  games->Login([](bool ok) {
    GooglePlayServicesHandler* g = GooglePlayServicesHandler::Instance();
    if (ok && g) g->Achievements.ShowLeaderboard();
  });
}

void UiPlay::goConectGPS() {
  // Reads `_active` without clearing it, because the menu stays open. The button is a toggle:
  // signed in it signs out, otherwise it starts a login.
  if (!_active) return;
  menuscreen::ButtonSound();
  if (GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance()) {
    if (games->Logued()) {
      games->SingOut();
    } else {
      games->Login({});
    }
  }
  SetColorGPGConected();
  storeui::ButtonPress("goConectGPS");
}

void UiPlay::goShare() {
  if (!_active) return;
  menuscreen::ButtonSound();
  QzoWrapper::Instance().Share("", kShareMessage);
  storeui::ButtonPress("goShare");
}

void UiPlay::goRate() {
  if (!_active) return;
  menuscreen::ButtonSound();
  QzoWrapper& ads = QzoWrapper::Instance();
  ads.Rate(ads.GetStringProperty(RemotePropertyKeys::kMarketUrl, RemotePropertyKeys::GameStorePage()));
  storeui::ButtonPress("goRate");
}

void UiPlay::goTutorial() {
  RemoveAd();
  menuscreen::ButtonSound();
  GuiManager* gui = GuiManager::Instance();
  // The controls tutorial is added on top and the menu stays below, so `_active` is left alone.
  GameObject* tutorial = gui ? gui->AddGui("UiTutorialControls") : nullptr;
  // The ad comes back when the controls tutorial closes.
  if (auto* screen = tutorial ? tutorial->GetComponent<UiTutorialControls>() : nullptr) screen->Init(ShowAd);
  storeui::ButtonPress("TutorialControls");
}

// Lets the news popup show again at the next opening of the menu, provided a game has been played.
void UiPlay::ResetPopUpMoto() { PlayerPrefs::SetInt(kPopupNewMotoPref, 0); }

// ---- quests and offers ----

void UiPlay::showQuestCount() {
  QzoQuestManager* quests = QzoQuestManager::Instance();
  if (!quests) return;
  const DateTime now = TimeConfiguration::Now();
  _questCount = 0;
  _lessTimeQuest.reset();
  for (const std::shared_ptr<Quest>& quest : quests->getQuesets()) {
    if (!quest || quest->State() != Quest::QuestState::Actived) continue;
    ++_questCount;
    const TimeSpan left = quest->ExpirationTime() - now;
    // The first active quest is taken whatever its time, because `_questTime` starts at zero and
    // no positive time would be less. On a fresh screen, quests with 5, 2 and 3 hours left give a
    // count of 3 and the 2-hour quest.
    if (!_initialized || left < _questTime) {
      _questTime = left;
      _lessTimeQuest = quest;
    }
    _initialized = true;
  }
  // Without an active quest so far, the boxes stay hidden as Start left them.
  if (!_initialized) return;
  if (_questText) _questText->setText(QuestTimeText(_questTime, ""));
  if (_questContainer) _questContainer->SetActive(true);
  if (_questIcon && _lessTimeQuest) _questIcon->setSprite(_lessTimeQuest->IconSprite());
  StartCoroutine(iQuestTime());
  if (_questCountText) _questCountText->setText(std::to_string(_questCount));
  if (_questCountContainer) _questCountContainer->SetActive(true);
}

Routine UiPlay::iQuestTime() {
  for (;;) {
    // Read again each frame, so the countdown follows a newly chosen quest and ends when there is
    // none. The local copy keeps the quest alive during the step.
    std::shared_ptr<Quest> quest = _lessTimeQuest;
    if (!quest) co_return;
    const TimeSpan left = quest->ExpirationTime() - TimeConfiguration::Now();
    if (left.Ticks() <= 0) {
      if (_questContainer) _questContainer->SetActive(false);
      co_return;
    }
    if (_questText) _questText->setText(QuestTimeText(left, " "));
    co_await NextFrame();
  }
}

void UiPlay::buyStarterCallback(bool granted) {
  if (!granted) return;
  // Changes screen directly, without the exit animation that Leave plays.
  if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("UiMotoSelection");
}
