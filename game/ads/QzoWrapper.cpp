/*
 * Stands between the game's ad requests and the QzoAds bridge. A request stores its callback and
 * then calls the bridge; the close notice comes back through an onAd method, which takes the
 * callback out and runs it. Without a bridge, requests go down that same close path at once, while
 * queries answer false or a default. Init must run while the bridge exists, since that is where
 * the wrapper registers for notices. Added screens take their own route, switching banner and
 * bridge between race and menu.
 */
#include "game/ads/QzoWrapper.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/UrlOpener.h"
#include "game/ads/QzoAds.h"
#include "game/ui/GuiManager.h"

using namespace engine;

namespace {

// Returns a reference, so the same function serves to set the test and to read it; the object is
// made on the first call.
std::function<bool()>& RaceTest() {
  static std::function<bool()> test;
  return test;
}

// Takes the pending callback out of its field before calling it, so one
// that fails or makes a new request of its kind never runs twice.
template <class Callback, class... Args>
void CallOnce(Callback& pending, Args... args) {
  // A close notice with nothing pending, or a request made with an empty callback, ends here.
  if (!pending) return;
  Callback callback = std::move(pending);
  // A moved-from std::function may hold anything, so the field is emptied explicitly before the
  // call.
  pending = nullptr;
  callback(args...);
}

// Looks the bridge up afresh for each operation, so nothing here holds a stale pointer. Callers
// must handle null.
QzoAds* Bridge(const char* operation) {
  QzoAds* ads = QzoAds::GetInstance();
  if (ads == nullptr) Debug::LogError(std::string("QzoWrapper.") + operation + ": there is no QzoAds bridge");
  return ads;
}

}  // namespace

QzoWrapper& QzoWrapper::Instance() {
  static QzoWrapper s_instance;
  return s_instance;
}

void QzoWrapper::Init() {
  if (QzoAds* ads = Bridge("Init")) ads->AddListener(this);
}

// Empties the fields without running the callbacks; the registration with the bridge and the race
// test stay as they are.
void QzoWrapper::ResetForTests() {
  _OnRewardedAdClosedDelegate = nullptr;
  _OnApplicationExit = nullptr;
  _OnLose = nullptr;
  _OnLoaded = nullptr;
}

// Without a bridge the ad counts as skipped, so the caller still goes on.
void QzoWrapper::OnLoaded(OnAdClosedDelegate callback) {
  // Stored before the bridge is called, so a close notice arriving within that call finds it. The
  // branch without a bridge relies on this order too.
  _OnLoaded = std::move(callback);
  if (QzoAds* ads = Bridge("OnLoaded")) ads->OnLoaded();
  else onAdLoadClosed();
}

void QzoWrapper::OnLose(OnAdClosedDelegate callback) {
  _OnLose = std::move(callback);
  if (QzoAds* ads = Bridge("OnLose")) ads->OnLose();
  else onAdLoseClosed();
}

void QzoWrapper::OnApplicationExit(OnAdClosedDelegate callback) {
  _OnApplicationExit = std::move(callback);
  if (QzoAds* ads = Bridge("OnApplicationExit")) ads->OnApplicationExit();
  else onAdExitClosed();
}

// With no bridge the callback gets false, so the caller goes on but is told that no reward was
// earned.
void QzoWrapper::ShowRewardedAd(const std::string& placement, OnRewardedAdClosedDelegate callback) {
  _OnRewardedAdClosedDelegate = std::move(callback);
  if (QzoAds* ads = Bridge("ShowRewardedAd")) ads->ShowRewardedAd(placement);
  else onAdRewardedClosed(false);
}

bool QzoWrapper::IsRewardedAdAvailableToShow() {
  QzoAds* ads = Bridge("IsRewardedAdAvailableToShow");
  return ads && ads->IsRewardedAdAvailableToShow();
}

bool QzoWrapper::IsRewardedAdAvailable() {
  QzoAds* ads = Bridge("IsRewardedAdAvailable");
  return ads && ads->IsRewardedAdAvailable();
}

bool QzoWrapper::IsAdsEnabled() {
  QzoAds* ads = Bridge("IsAdsEnabled");
  return ads && ads->IsAdsEnabled();
}

void QzoWrapper::SetAdsEnabled(bool enabled) {
  if (QzoAds* ads = Bridge("SetAdsEnabled")) ads->SetAdsEnabled(enabled);
  // The banner area follows the switch even when there is no bridge to tell.
  ShowBanner(enabled);
}

// The screen manager's banner-area switch (it keeps no banner area of its own).
void QzoWrapper::ShowBanner(bool show) {
  if (GuiManager* gui = GuiManager::Instance()) gui->ShowBanner(show);
}

void QzoWrapper::SetBannerPosition(int position) {
  if (QzoAds* ads = Bridge("SetBannerPosition")) ads->SetBannerPosition(position);
}

// The banner is hidden through the screen manager first, so a missing bridge costs only the notice
// to the ads side. ExitGame mirrors this.
void QzoWrapper::EnterGame() {
  ShowBanner(false);
  if (QzoAds* ads = Bridge("EnterGame")) ads->EnterGame();
}

void QzoWrapper::ExitGame() {
  ShowBanner(true);
  if (QzoAds* ads = Bridge("ExitGame")) ads->ExitGame();
}

int QzoWrapper::GetIntProperty(const std::string& name, int defaultValue) {
  QzoAds* ads = Bridge("GetIntProperty");
  return ads ? ads->GetIntProperty(name, defaultValue) : defaultValue;
}

std::string QzoWrapper::GetStringProperty(const std::string& name, const std::string& defaultValue) {
  QzoAds* ads = Bridge("GetStringProperty");
  return ads ? ads->GetStringProperty(name, defaultValue) : defaultValue;
}

// The text "default" is both the argument given to the bridge and the answer when there is none.
std::string QzoWrapper::GetCountry() {
  QzoAds* ads = Bridge("GetCountry");
  return ads ? ads->GetCountry("default") : std::string("default");
}

void QzoWrapper::Rate(const std::string& url) { UrlOpener::OpenURL(url); }

void QzoWrapper::Share(const std::string& subject, const std::string& message) {
  if (QzoAds* ads = Bridge("Share")) ads->Share(subject, message);
}

bool QzoWrapper::isConsentAccepted() {
  QzoAds* ads = Bridge("isConsentAccepted");
  return ads && ads->isConsentAccepted();
}

void QzoWrapper::saveConsentAccepted(bool value) {
  if (QzoAds* ads = Bridge("saveConsentAccepted")) ads->saveConsentAccepted(value);
}

bool QzoWrapper::ShouldShowInterstitial() {
  Debug::Log("shouldShowInterstitial() - Agregar llamado a qzoads !!!!!!!");
  return true;
}

void QzoWrapper::onAdLoadClosed() { CallOnce(_OnLoaded); }
// No request in this class stores a callback for a win ad, so its close notice has nothing to run.
void QzoWrapper::onAdWinClosed() {}
void QzoWrapper::onAdLoseClosed() { CallOnce(_OnLose); }
void QzoWrapper::onAdExitClosed() { CallOnce(_OnApplicationExit); }
void QzoWrapper::onAdRewardedClosed(bool rewarded) { CallOnce(_OnRewardedAdClosedDelegate, rewarded); }

// The screen's name is not looked at. The state is asked anew for each screen, so adding two
// screens during a race calls EnterGame twice.
void QzoWrapper::onUiAdded(const std::string&) {
  if (RaceRunning()) EnterGame();
  else ExitGame();
}

void QzoWrapper::onUiRemove(const std::string&) {}

void QzoWrapper::SetRaceRunningTest(std::function<bool()> test) { RaceTest() = std::move(test); }

bool QzoWrapper::RaceRunning() {
  // The first pair of parentheses fetches the stored function and the second runs it. A set test
  // replaces the scene lookup entirely.
  if (RaceTest()) return RaceTest()();
  World* world = World::currentOrNull();
  // With no world at all, the answer is the menus.
  return world != nullptr && world->sceneByName("SceneInGame") != nullptr;
}
