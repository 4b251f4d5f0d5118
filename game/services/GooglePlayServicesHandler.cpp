/*
 * Signs the player in to the games service and gives every waiting caller one answer. Login queues
 * the callback, starts the time-out routine and asks the service; OnAuthenticated or iTimeout,
 * whichever comes first, empties the queue through Answer. _waiting says that the time-out is
 * running, while _autenticated says that a sign-in was begun and not refused. Init must run before
 * Login, which otherwise answers false.
 */
#include "game/services/GooglePlayServicesHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/UrlOpener.h"
#include "game/ads/QzoWrapper.h"
#include "game/ads/RemotePropertyKeys.h"
#include "game/core/AchievementIds.h"
#include "game/core/Configuration.h"
#include "game/ui/GuiManager.h"

using namespace engine;

GooglePlayServicesHandler* GooglePlayServicesHandler::s_instance = nullptr;

void GooglePlayServicesHandler::Awake() {
  if (s_instance != nullptr && s_instance != this) {
    Destroy(gameObject());
    return;
  }
  s_instance = this;
}

void GooglePlayServicesHandler::OnDestroy() {
  if (s_instance == this) s_instance = nullptr;
}

void GooglePlayServicesHandler::Init() {
  if (_initialized) return;
  _initialized = true;
  GamesService& service = GamesService::Instance();
  service.Initialize(GamesServiceConfig{true});
  service.SetDebugLogEnabled(true);
  service.Activate();
  DefineAchievements(service);
  // The service's own screens are the game's screens here.
  service.SetBuiltInScreens(
      [] {
        // Looked up when the screen is opened, not during Init; without a GuiManager at that
        // moment the request does nothing.
        if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("UiAchievements");
      },
      [] {
        if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("UiLeaderboard");
      });
}

bool GooglePlayServicesHandler::Logued() const { return GamesService::Instance().IsAuthenticated(); }

std::string GooglePlayServicesHandler::getUserName() const {
  return Logued() ? GamesService::Instance().LocalUserName() : "";
}

void GooglePlayServicesHandler::Login(LoginDelegate callback) {
  if (!_initialized) {
    if (callback) callback(false);
    return;
  }
  // Signed in already: true at once, nothing pending.
  if (Logued()) {
    _autenticated = true;
    if (callback) callback(true);
    return;
  }
  if (callback) _Ext_LoginCallback.push_back(std::move(callback));
  // A sign-in already on its way answers this caller too.
  if (_waiting && _autenticated) return;
  // Set before the routine starts, because iTimeout ends as soon as it finds _waiting false.
  _waiting = true;
  // An older routine would cut the new sign-in short: begun at 0 s, refused at 8 s and retried at
  // 10 s, the retry would be answered false at 15 s, after only 5 s.
  if (timeoutRoutine_) StopCoroutine(timeoutRoutine_);
  timeoutRoutine_ = StartCoroutine(iTimeout());
  Autenticate();
}

void GooglePlayServicesHandler::Autenticate() {
  if (!_initialized) return;
  // Marks the attempt, not its success; OnAuthenticated takes it back on a refusal.
  _autenticated = true;
  if (Logued()) return;
  // The service answers on a later frame; the handler may be gone by then.
  Ref<GooglePlayServicesHandler> self(this);
  GamesService::Instance().Authenticate([self](bool success, const std::string& message) {
    if (GooglePlayServicesHandler* handler = self.get()) handler->OnAuthenticated(success, message);
  });
}

void GooglePlayServicesHandler::OnAuthenticated(bool success, const std::string& message) {
  Debug::Log(std::string("GooglePlayServicesHandler Authenticate: ") + (success ? "True" : "False") + " " + message);
  if (success) {
    Configuration::Instance().Gps().setGPSLoginCanceled(false);
  } else {
    _autenticated = false;
    Configuration::Instance().Gps().setGPSLoginCanceled(true);
  }
  // After a time-out the callers already have their false, so a late result only updates the flags
  // and the stored refusal.
  if (_waiting) Answer(success);
}

void GooglePlayServicesHandler::Answer(bool result) {
  // Moved out first: a callback may start another sign-in.
  std::vector<LoginDelegate> callbacks = std::move(_Ext_LoginCallback);
  _Ext_LoginCallback.clear();
  // A Login made by a callback adds to the emptied member list, so this loop's own list does not
  // change under it.
  for (auto& cb : callbacks)
    if (cb) cb(result);
}

Routine GooglePlayServicesHandler::iTimeout() {
  WallDeadline deadline(kSignInTimeoutSeconds);
  while (_waiting) {
    co_await NextFrame();
    // _waiting is read again because it may have changed while the routine was suspended.
    if (_waiting && deadline.passed()) {
      // Cleared before the callbacks run: a Login made by one of them must not take this expired
      // sign-in for a pending one.
      _waiting = false;
      Answer(false);
    }
  }
}

void GooglePlayServicesHandler::SingOut() {
  if (!_initialized) return;
  Debug::Log("SingOut");
  Configuration::Instance().Gps().setGPSLoginCanceled(true);
  // Left true, it could make the next Login join a sign-in that is already over instead of
  // starting its own.
  _autenticated = false;
  GamesService::Instance().SignOut();
}

void GooglePlayServicesHandler::ShowPrivacyPolicy() {
  UrlOpener::OpenURL(QzoWrapper::Instance().GetStringProperty(RemotePropertyKeys::kUrlPrivacyPolicy, kDefaultPrivacyPolicy));
}
