/*
 * Runs the first scene's start-up as a chain of callbacks, coroutines and queued jobs. Start
 * prepares the ads side and LoadGame the services; then one splash mode is chosen, and SetUpMode
 * turns it into _callbackInit. LoadStatusCheck waits for _loaded and either offers the continue
 * button or calls Continue, which uses up _callbackInit to request the ad or load the menu. After
 * an ad, OnAdClosed goes through sign-in and player statistics to the same menu load. The flags
 * _modeChosen, _loadingMain, _adClosed and _menuLoadStarted keep competing paths from repeating a
 * step.
 */
#include "game/core/InitGame.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/GUI_SplashCrossPromotion.h"
#include "game/ads/IAdsRemoteConfig.h"
#include "game/ads/QzoAds.h"
#include "game/ads/QzoWrapper.h"
#include "game/core/Configuration.h"
#include "game/core/Main.h"
#include "game/core/PrefabsList.h"
#include "game/core/SoundManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/FirebaseRemoteConfigManager.h"
#include "game/services/GooglePlayServicesCloud.h"
#include "game/services/GooglePlayServicesHandler.h"
#include "game/services/ServiceLifetime.h"
#include "game/services/WyqAnalyticsController.h"
#include "game/store/MyStore.h"
#include "game/ui/FadeEffect.h"
#include "game/ui/GuiManager.h"
#include "game/ui/IUiListener.h"
#include "game/ui/eScenes.h"

using namespace engine;

namespace {

using Modes = CrossPromotionManager::Modes;

constexpr const char* kContinueButtonKey = "splash_crosspromotion_btn_continue";

// A function-local static is built on first use, under the language's own thread guard, so Trace
// works however early it is called.
std::mutex& TraceMutex() {
  static std::mutex mutex;
  return mutex;
}

InitGame::TraceSink& Sink() {
  static InitGame::TraceSink sink;
  return sink;
}

// The ads bridge reads its switches from the backend's remote configuration
// (its built-in table until the fetch has ended).
class BackendAdsRemoteConfig : public IAdsRemoteConfig {
 public:
  // The manager is looked up on each call, so the built-in defaults answer only while there is no
  // instance.
  bool GetValueBool(std::string_view key) override {
    if (FirebaseRemoteConfigManager* config = FirebaseRemoteConfigManager::Instance())
      return config->GetValueBool(key);
    return IAdsRemoteConfig::Defaults().GetValueBool(key);
  }
};

// Static, so the pointer given to QzoAds stays valid after the controller and its scene are gone.
BackendAdsRemoteConfig& AdsRemoteConfig() {
  static BackendAdsRemoteConfig config;
  return config;
}

// The ads wrapper hears of every screen the screen manager opens, so that it
// can tell the plugin whether a race screen or a menu screen is up.
class AdsScreenListener : public IUiListener {
 public:
  void onUiAdded(std::string pValue) override { QzoWrapper::Instance().onUiAdded(pValue); }
  void onUiRemove(std::string pValue) override { QzoWrapper::Instance().onUiRemove(pValue); }
};

// One listener with a fixed address, which lets Start take out the earlier registration before
// adding it again.
AdsScreenListener& ScreenListener() {
  static AdsScreenListener listener;
  return listener;
}

bool Shown(const GameObject* go) { return go != nullptr && go->activeSelf(); }

void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

// A missing store or product counts as not owned.
bool AdsRemovedOwned() {
  MyStore* store = MyStore::Instance();
  auto* product = store ? store->FindProduct(eStoreId::RemoveAds) : nullptr;
  return product != nullptr && product->IsBought();
}

}  // namespace

InitGame::InitGame() : _lifetime(ServiceLifetime::Make()) {}

// Written by hand because the mutex and the atomics cannot be copied. The copy gets its own
// lifetime token, so ending the original's does not silence the copy, and its queue, flags and
// chosen mode start fresh. A new authored field has to be added to this list, or copies lose it.
InitGame::InitGame(const InitGame& other)
    : MonoBehaviour(other),
      _guiCrosspromotion(other._guiCrosspromotion),
      _buttonContinue(other._buttonContinue),
      _fade(other._fade),
      _textAds(other._textAds),
      _loadingWheel(other._loadingWheel),
      _loadingText(other._loadingText),
      _lifetime(ServiceLifetime::Make()) {}

InitGame::~InitGame() = default;

// ---- trace -------------------------------------------------------------------

void InitGame::SetTraceSink(TraceSink sink) {
  std::lock_guard lock(TraceMutex());
  Sink() = std::move(sink);
}

void InitGame::Trace(std::string_view line) {
  std::lock_guard lock(TraceMutex());
  // The sink runs with the mutex held, so lines from several threads come one at a time. A sink
  // must not call Trace or SetTraceSink itself, since the mutex is not recursive.
  if (Sink()) Sink()(std::string(line));
}

// ---- start-up ------------------------------------------------------------------

void InitGame::Start() {
  // The device would keep the screen awake here; a desktop screen has no
  // sleep time-out of its own.
  Time::setTimeScale(1.0f);
  Trace("time scale 1");
  _loaded = false;

  // Read before LoadGame starts the backend, because InitializeSplashCrosspromotion uses the value
  // on a pool thread.
  _adsRemoved = AdsRemovedOwned();
  if (CrossPromotionManager* crossPromotion = CrossPromotionManager::Instance())
    crossPromotion->deactivateBubbleCP = _adsRemoved;
  Trace(_adsRemoved ? "ad-free product owned" : "ad-free product not owned");

  QzoAds::SetRemoteConfig(&AdsRemoteConfig());
  QzoWrapper::Instance().Init();
  if (GuiManager* gui = GuiManager::Instance()) {
    // Once only, also when the first scene is entered again.
    gui->RemoveListener(&ScreenListener());
    gui->AddListener(&ScreenListener());
  }
  Trace("ads wrapper initialised");

  // Started ahead of LoadGame, so the wait for a fetch notice is already limited when the backend
  // is asked to start.
  StartCoroutine(iFetchTimeout());
  LoadGame();
}

void InitGame::LoadGame() {
  Configuration& configuration = Configuration::Instance();
  configuration.AddSession();
  Trace("session " + std::to_string(configuration.GetSessionCount()));

  if (PrefabsList* assets = PrefabsList::Instance()) {
    assets->LoadAssets([] {
      if (SoundManager* sound = SoundManager::Instance()) sound->Init();
      Trace("assets loaded, sound started");
    });
  } else {
    Debug::LogError("InitGame: no asset registry in the first scene");
  }

  if (WyqAnalyticsController* analytics = WyqAnalyticsController::Instance()) analytics->Init();
  Trace("analytics facade initialised");

  if (GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance()) games->Init();
  if (GooglePlayServicesCloud* cloud = GooglePlayServicesCloud::Instance()) cloud->Init();
  Trace("games service initialised");

  if (FirebaseManager* backend = FirebaseManager::Instance()) {
    // Both handlers hold their own share of the token, so it can still be asked after the
    // controller is gone. They touch members only inside RunIfAlive.
    auto life = _lifetime;
    // Runs on a pool thread once the backend SDK has finished starting.
    backend->Init([this, life] {
      life->RunIfAlive([&] {
        Trace("backend SDK started");
        // Sent only now: the backend drops every event made before.
        EnqueueCallback([this] { SendSegmentEvent(); });
        FirebaseRemoteConfigManager* config = FirebaseRemoteConfigManager::Instance();
        if (!config) {
          ChooseMode(Modes::None, "no remote configuration in the scene");
          return;
        }
        // A fetch that has already ended calls the handler inside Add.
        int id = config->onFetchCompleted.Add([this, life] { life->RunIfAlive([&] { remoteConfigFetch(); }); });
        // Zero stands for no subscription, here and where the id is taken back, so a zero answer
        // is not stored.
        if (id != 0) _fetchSubscription = id;
      });
    });
    Trace("backend SDK starting");
  } else {
    Debug::LogError("InitGame: no backend SDK holder in the first scene");
    ChooseMode(Modes::None, "no backend SDK holder in the scene");
  }

  // The backend may already have queued SendSegmentEvent by now. That job still waits for an
  // Update on the main thread, so it finds _segmentEvent filled in by this call.
  CheckSegmentID();

  configuration.Pushiap().InitStarterPacks();
  Trace("starter packs timed");

  // Two games played are enough to stop counting as new: the forced first-play mode is then used
  // up even if its own flag was never set.
  if (configuration.GameMode().GetGamesPlayed() >= 2) configuration.GameMode().SetFirstPlayModePlayed();
  Trace("first-play flags checked");

  if (GuiManager* gui = GuiManager::Instance()) gui->SetSelections();
  Trace("last viewed bike and rider selected");

  // Set last, because LoadStatusCheck takes it as leave to continue, and CloseSplashCrossPromotion
  // as leave to call Continue.
  _loaded = true;
  Trace("loaded");
}

// Settles the player's A/B segment and prepares its event. What is remembered is the segment, not
// the remote id: a veteran offered "B" is stored as "default_old", so the next start sees a
// difference, runs through here again and, with test_ab_active now 0, ends at "default_old" once
// more. A new player offered "B" is stored as "B" and returns early next time.
void InitGame::CheckSegmentID() {
  const std::string id = QzoWrapper::Instance().GetStringProperty("experiment_id", "default");
  if (id == PlayerPrefs::GetString("last_experiment_id", "not_set")) {
    Trace("A/B segment unchanged");
    return;
  }
  const int checked = PlayerPrefs::GetInt("segment_id_checked", 0);
  // A tutorial state other than 0 or a bought bike marks someone who played before the first
  // segment check.
  bool veteran = Configuration::Instance().GetTutorialState() != 0;
  if (!veteran)
    if (MyStore* store = MyStore::Instance()) veteran = store->GetAnyBikeBought();
  const int active = PlayerPrefs::GetInt("test_ab_active", 1);

  std::string segment;
  // Only the first check can shut a player out of the tests. Once segment_id_checked is 1, someone
  // who has finished the tutorial since then still follows the remote ids.
  if (checked != 1 && veteran) {
    PlayerPrefs::SetInt("test_ab_active", 0);
    segment = "default_old";
  } else {
    segment = active == 1 ? id : "default_old";
  }
  PlayerPrefs::SetInt("segment_id_checked", 1);
  _segmentEvent = "SegmentId_" + segment;
  PlayerPrefs::SetString("last_experiment_id", segment);
  Trace("A/B segment " + segment);
}

void InitGame::SendSegmentEvent() {
  // Empty when CheckSegmentID found the segment unchanged, or when the event has already been
  // taken.
  if (_segmentEvent.empty()) return;
  std::string event = std::move(_segmentEvent);
  // A moved-from string has unspecified contents; clearing it makes sure that the test above stops
  // a second send.
  _segmentEvent.clear();
  if (FirebaseManager* backend = FirebaseManager::Instance())
    if (FirebaseAnalyticsManager* analytics = backend->Analytics.get()) analytics->SendEvent(event);
  Main* root = Main::Instance();
  // Cuts off the prefix, so "SegmentId_default_old" is logged as "default_old".
  if (root && root->DebugTools()) Debug::Log("SendEvent Segment ID " + event.substr(std::string("SegmentId_").size()));
  Trace("segment event sent: " + event);
}

void InitGame::EnqueueCallback(std::function<void()> job) {
  std::lock_guard lock(_callbacksMutex);
  _callbacks.push_back(std::move(job));
}

// ---- the splash mode -------------------------------------------------------------

void InitGame::remoteConfigFetch() {
  // The exchange takes the id and leaves 0 in one step, so this and OnDestroy cannot both remove
  // the same subscription.
  if (int id = _fetchSubscription.exchange(0); id != 0)
    if (FirebaseRemoteConfigManager* config = FirebaseRemoteConfigManager::Instance())
      config->onFetchCompleted.Remove(id);
  Trace("remote configuration fetched");
  InitializeSplashCrosspromotion();
}

void InitGame::InitializeSplashCrosspromotion() {
  CrossPromotionManager* crossPromotion = CrossPromotionManager::Instance();
  // Without a cross-promotion manager the start-up goes on with no splash and no ad.
  Modes mode = crossPromotion ? crossPromotion->CrossPromotionSplashMode(_adsRemoved) : Modes::None;
  ChooseMode(mode, "remote configuration");
}

// The exchange answers the old value, so exactly one caller sees false and goes on; the traced
// reason is therefore the winner's.
void InitGame::ChooseMode(Modes mode, std::string_view why) {
  // The notice, the time-out and a missing backend may race; the first wins.
  if (_modeChosen.exchange(true)) return;
  int value = static_cast<int>(mode);
  // A mode numbered 4 would be turned into None here, so adding one means widening this range as
  // well as giving SetUpMode a case.
  if (value < 0 || value > 3) {
    // Nothing would ever continue from an unknown mode: go straight to the menu.
    Debug::LogError("InitGame: unknown splash mode " + std::to_string(value) + "; starting without the splash");
    value = static_cast<int>(Modes::None);
  }
  _modeCrossPromotion = value;
  Trace(std::string("splash mode ") + ModeName(static_cast<Modes>(value)) + " (" + std::string(why) + ")");
  QueueModeJobs(value);
}

void InitGame::QueueModeJobs(int mode) {
  // The set-up has to be queued first: it fills _callbackInit and _buttonEnabled, which the status
  // check relies on. At one job per frame, the check starts a frame later.
  EnqueueCallback([this, mode] { SetUpMode(mode); });
  EnqueueCallback([this] { StartCoroutine(LoadStatusCheck()); });
}

// Wall time: the fetch runs on the backend's threads, not in frames.
Routine InitGame::iFetchTimeout() {
  co_await WaitForWallSeconds(kFetchTimeoutSeconds);
  if (_modeChosen) co_return;
  Debug::LogWarning("InitGame: no remote configuration within 10 s; starting without the splash");
  // A notice that arrives just after the check above still wins, because ChooseMode tests the flag
  // again atomically.
  ChooseMode(Modes::None, "no fetch notice within 10 s");
}

// Runs on the main thread as a queued job. It shows or hides the splash and stores in
// _callbackInit what Continue will do. The lambdas hold a Ref and test it instead of using this,
// because ads, fades and sign-in may answer after the controller is gone.
void InitGame::SetUpMode(int mode) {
  GUI_SplashCrossPromotion* splash = _guiCrosspromotion.get();
  GameObject* splashObject = splash ? splash->gameObject() : nullptr;
  Ref<InitGame> self(this);
  auto opened = [self] {
    if (InitGame* init = self.get()) init->_adOpened = true;
  };
  auto startAd = [self] {
    Trace("start-up ad requested");
    // Started first: an ad that is skipped closes inside OnLoaded.
    if (InitGame* init = self.get()) init->StartCoroutine(init->iStartUpAdTimeout());
    QzoWrapper::Instance().OnLoaded([self] {
      if (InitGame* init = self.get()) init->OnAdClosed();
    });
  };
  switch (static_cast<Modes>(mode)) {
    case Modes::BothAds:
      SetShown(splashObject, true);
      // With the remote switch off, LoadStatusCheck calls Continue by itself, which closes the
      // splash and requests the ad without a press.
      _buttonEnabled = AdsRemoteConfig().GetValueBool(kContinueButtonKey);
      if (splash) splash->Initialize(opened);
      _callbackInit = [self, startAd] {
        // Continue has already set _loadingMain, so this only hides the splash and does not call
        // Continue again.
        if (InitGame* init = self.get(); init && init->SplashShown()) init->CloseSplashCrossPromotion();
        startAd();
      };
      Trace(_buttonEnabled ? "splash shown, continue button allowed" : "splash shown");
      break;
    case Modes::CrossPromotion:
      SetShown(_textAds.get(), false);
      SetShown(splashObject, true);
      // Always on in this mode: without the button, LoadStatusCheck would go on at once and the
      // menu load would not wait for the player.
      _buttonEnabled = true;
      if (splash) splash->Initialize(opened);
      _callbackInit = [self] {
        InitGame* init = self.get();
        if (!init) return;
        if (init->InfoPanelOpen()) init->_guiCrosspromotion->CloseInfoPanel();
        init->StartMenuLoad();
      };
      Trace("splash shown, continue button allowed");
      break;
    case Modes::Interstitial:
      SetShown(splashObject, false);
      // The menu load is not requested here; it follows from OnAdClosed, whether the ad closes or
      // times out.
      _callbackInit = startAd;
      Trace("splash hidden");
      break;
    case Modes::None:
      SetShown(_textAds.get(), false);
      SetShown(splashObject, false);
      // No ad means no OnAdClosed, so this path, like the cross-promotion one, reaches the menu
      // without the sign-in step.
      _callbackInit = [self] {
        if (InitGame* init = self.get()) init->StartMenuLoad();
      };
      Trace("splash hidden");
      break;
  }
}

Routine InitGame::LoadStatusCheck() {
  while (!_loaded) co_await NextFrame();
  // Escape may have closed the splash and run Continue since the set-up job, in which case there
  // is no button left to offer.
  if (_loadingMain) co_return;
  if (SplashShown() && _buttonEnabled) {
    SetShown(_loadingText.get(), false);
    SetShown(_loadingWheel ? _loadingWheel->gameObject() : nullptr, false);
    SetShown(_buttonContinue.get(), true);
    Trace("continue button offered");
  } else {
    // Reached when no splash is up or its button is not allowed.
    Continue();
  }
}

void InitGame::Continue() {
  // A second press while the ad or the menu load is under way does nothing.
  if (_loadingMain) return;
  if (!_callbackInit) return;  // the splash mode is not set up yet
  if (_buttonEnabled) SetShown(_buttonContinue.get(), false);
  // Set before the callback runs, because the callback may close the splash, and
  // CloseSplashCrossPromotion calls Continue while this is false.
  _loadingMain = true;
  Trace("continue");
  // Taken out of the member before the call, so it can run only once and what it captured is
  // released when this function returns.
  std::function<void()> callback = std::move(_callbackInit);
  _callbackInit = nullptr;
  callback();
}

void InitGame::CloseSplashCrossPromotion() {
  if (GUI_SplashCrossPromotion* splash = _guiCrosspromotion.get(); splash && SplashShown()) {
    splash->gameObject()->SetActive(false);
    Trace("splash closed");
  }
  // Closing the splash counts as pressing continue. Before loading has ended it only hides the
  // splash, and LoadStatusCheck then finds none and continues by itself.
  if (_loaded && !_loadingMain) Continue();
}

bool InitGame::SplashShown() const {
  GUI_SplashCrossPromotion* splash = _guiCrosspromotion.get();
  return splash != nullptr && Shown(splash->gameObject());
}

// True only when the splash reference is set, which is why callers use _guiCrosspromotion without
// a test of their own after it.
bool InitGame::InfoPanelOpen() const {
  GUI_SplashCrossPromotion* splash = _guiCrosspromotion.get();
  return splash != nullptr && Shown(splash->panelInfo());
}

// ---- after the start-up ad ---------------------------------------------------------

Routine InitGame::iStartUpAdTimeout() {
  co_await WaitForWallSeconds(kStartUpAdTimeoutSeconds);
  // The wait is not cancelled when the ad closes; it runs out and ends here.
  if (_adClosed) co_return;
  Debug::LogWarning("InitGame: the start-up ad did not close within 30 s; going on to the menu");
  Trace("start-up ad given up");
  OnAdClosed();
}

void InitGame::OnAdClosed() {
  // Once: a close that comes after the time-out changes nothing.
  if (_adClosed) return;
  _adClosed = true;
  Trace("start-up ad closed");
  SetShown(_textAds.get(), false);
  // LoadStatusCheck hid the text and the wheel when it offered the button; they come back for the
  // sign-in and the menu load.
  if (!Shown(_loadingText.get())) {
    SetShown(_loadingText.get(), true);
    SetShown(_loadingWheel ? _loadingWheel->gameObject() : nullptr, true);
  }
  if (InfoPanelOpen()) _guiCrosspromotion->CloseInfoPanel();

  Ref<InitGame> self(this);
  // Kept as one closure, so the fading and the direct branch end in the same steps.
  auto signInThenMenu = [self] {
    if (InitGame* init = self.get())
      init->GPGSLogIn([self] {
        if (InitGame* again = self.get()) again->StartMenuLoad();
      });
  };
  FadeEffect* fade = _fade.get();
  if (SplashShown() && fade) {
    // The fade hides the splash going away.
    fade->FadeIn([self, signInThenMenu] {
      InitGame* init = self.get();
      if (!init) return;
      // The order matters: the splash goes while the screen is covered, and sign-in starts only
      // after the fade-out, so the screen is clear again by then.
      init->CloseSplashCrossPromotion();
      if (FadeEffect* f = init->_fade.get()) f->FadeOut(signInThenMenu);
      else signInThenMenu();
    });
  } else {
    if (SplashShown()) CloseSplashCrossPromotion();
    signInThenMenu();
  }
}

void InitGame::GPGSLogIn(std::function<void()> callback) {
  Ref<InitGame> self(this);
  // The lambda is mutable because it moves the callback onward, so the sign-in result is to be
  // delivered once. If the controller has gone by then, the chain ends without calling it.
  LoginGPS([self, callback = std::move(callback)](bool result) mutable {
    Trace(std::string("sign-in ") + (result ? "done" : "failed"));
    // The sign-in result does not hold the start-up back.
    if (InitGame* init = self.get()) init->GetPlayerStatType(std::move(callback));
  });
}

void InitGame::LoginGPS(std::function<void(bool)> loginCallback) {
  if (Configuration::Instance().Gps().getGPSLoginCanceled()) {
    Trace("sign-in skipped: declined before");
    // Answers true although nobody was signed in; GPGSLogIn only traces the result, and the chain
    // has to go on.
    loginCallback(true);
    return;
  }
  GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance();
  if (!games) {
    // A missing service still has to answer, since the menu load hangs on this callback.
    loginCallback(false);
    return;
  }
  Trace("signing in");
  games->Login(std::move(loginCallback));
}

void InitGame::GetPlayerStatType(std::function<void()> callback) {
  GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance();
  GooglePlayServicesPlayerStats* stats = games ? games->PlayerStats.get() : nullptr;
  if (!stats) {
    // As with sign-in, having nothing to ask must not stop the chain to the menu.
    callback();
    return;
  }
  // The category itself stays with the player-stats component for the offers.
  stats->GetPlayerStatType([callback = std::move(callback)](ePlayerStatType) {
    Trace("spender category known");
    callback();
  });
}

// ---- the menu ---------------------------------------------------------------------

void InitGame::StartMenuLoad() {
  // One load of the menu, whichever path asks for it.
  if (_menuLoadStarted) return;
  _menuLoadStarted = true;
  StartCoroutine(iLoadMainMenu());
}

Routine InitGame::iLoadMainMenu() {
  Debug::Log("iLoadMainMenu");
  Trace("menu loading");
  _loadSceneOperation = SceneManager::LoadSceneAsync(SceneName(eScenes::SceneMenu));
  AsyncOperationPtr op = _loadSceneOperation;
  if (!op) co_return;  // logged by the scene manager
  // Keeps the new scene from taking over by itself. A progress of 0.9 is taken as loaded below,
  // and one more frame passes before the switch is allowed.
  op->allowSceneActivation = false;
  while (op->progress() < 0.9f) co_await NextFrame();
  co_await NextFrame();
  op->allowSceneActivation = true;
  Configuration::Instance().InitAdsEnabled();
  Trace("menu activation allowed");
}

void InitGame::SetFirstGui(const std::string& notificationType) {
  // Other notification types leave the menu's first screen as it was.
  if (notificationType != "NotificationChallenged" && notificationType != "NotificationChallengeFinished") return;
  if (GuiManager* gui = GuiManager::Instance()) gui->setFirstGui("UiChallenge");
}

// ---- each frame ----------------------------------------------------------------------

void InitGame::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) {
    // One press closes one layer: the info panel if it is open, otherwise the splash, which also
    // continues the start-up.
    if (InfoPanelOpen()) _guiCrosspromotion->CloseInfoPanel();
    else if (SplashShown()) CloseSplashCrossPromotion();
  }
  if (Image* wheel = _loadingWheel.get(); wheel && wheel->gameObject()->activeInHierarchy())
    wheel->transform()->Rotate(Vector3{0.0f, 0.0f, -1.0f});

  std::function<void()> job;
  {
    std::lock_guard lock(_callbacksMutex);
    if (!_callbacks.empty()) {
      job = std::move(_callbacks.front());
      _callbacks.pop_front();
    }
  }
  // Run after the lock is released, because a job may queue another one, and locking the mutex
  // again on the same thread would hang.
  if (job) job();
}

// _adOpened is set by the callback that SetUpMode gives the splash, so an ordinary return to the
// game leaves the splash standing.
void InitGame::OnApplicationFocus(bool focused) {
  // Back from a promoted app opened from the splash.
  if (focused && _adOpened) CloseSplashCrossPromotion();
}

void InitGame::OnDestroy() {
  // Waits for a pool-thread handler that is running now; later ones skip.
  _lifetime->End();
  // The id is stored only inside RunIfAlive, so after End no handler can add a new one behind this
  // removal.
  if (int id = _fetchSubscription.exchange(0); id != 0)
    if (FirebaseRemoteConfigManager* config = FirebaseRemoteConfigManager::Instance())
      config->onFetchCompleted.Remove(id);
}
