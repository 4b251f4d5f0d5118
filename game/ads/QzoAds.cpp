/*
 * Passes the game's ad requests to a Java class by static calls and turns the plugin's messages
 * back into listener notices or callbacks. Interstitial requests go through InterstitialPasses or
 * straight to CallOrAnswer, and they end in the same on...Result handler whether the plugin
 * answers later or the request is answered on the spot. Awake must run first: it sets the instance
 * and binds the message names to the handlers. Yes/no questions keep their callback in a member
 * until AnswerYesNo takes it out.
 */
#include "game/ads/QzoAds.h"

#include <algorithm>
#include <any>
#include <exception>
#include <random>

#include "engine/core/AsciiText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/format/StringFormat.h"
#include "engine/platform/UrlOpener.h"
#include "game/ads/IAdsRemoteConfig.h"
#include "game/ads/RemotePropertyKeys.h"

using namespace engine;

QzoAds* QzoAds::s_instance = nullptr;

namespace {

// Not owned: the object passed to SetRemoteConfig must stay alive until it is replaced, because
// Gate reads through this pointer on each request.
IAdsRemoteConfig* g_remoteConfig = nullptr;

// The frequency roll has its own generator: the shared one lays out seeded
// race traffic, and an ad request must never shift that sequence.
RandomGenerator& FrequencyGenerator() {
  // Seeded once, on the first roll, and then kept for the rest of the run.
  static RandomGenerator generator(std::random_device{}());
  return generator;
}

// Reduces a message argument to text. A string or a C string is copied out; a null C string, an
// empty argument or one of another type gives an empty string.
std::string Text(const std::any& arg) {
  if (const auto* s = std::any_cast<std::string>(&arg)) return *s;
  if (const auto* c = std::any_cast<const char*>(&arg)) return *c ? *c : "";
  return {};
}

// "true" or "false" in any letter case, blanks around ignored.
bool ParseBool(const std::string& text, bool& value) {
  // `value` is written only on a match: " TRUE " sets it to true, while "1" returns false and
  // leaves it as it was.
  std::string t = ToLowerAscii(TrimAscii(text));
  if (t == "true") value = true;
  else if (t == "false") value = false;
  else return false;
  return true;
}

// Lets no exception out, so one failing callee cannot end the loop that called it. An empty
// std::function throws when it is called, so that case is logged here too. `what` names the callee
// in the log.
template <class Fn>
void Guarded(const std::string& what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogError(what + " failed: " + e.what());
  } catch (...) {
    Debug::LogError(what + " failed");
  }
}

}  // namespace

// ---- notice ------------------------------------------------------------------

int QzoAds::Notice::Add(std::function<void()> handler) {
  // Ids count up from 1 and are not reused, so a stale id cannot remove a handler that was added
  // later. The caller needs the id for Remove.
  int id = nextId_++;
  handlers_.emplace_back(id, std::move(handler));
  return id;
}

// An id that is not registered changes nothing, and the remaining handlers keep their order.
void QzoAds::Notice::Remove(int id) {
  auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const auto& h) { return h.first == id; });
  if (it != handlers_.end()) handlers_.erase(it);
}

void QzoAds::Notice::Invoke() {
  auto handlers = handlers_;  // a handler may add or remove handlers
  for (auto& h : handlers) Guarded("QzoAds.onFetchCompleted handler", h.second);
}

// ---- lifecycle ----------------------------------------------------------------

void QzoAds::SetRemoteConfig(IAdsRemoteConfig* config) { g_remoteConfig = config; }

void QzoAds::Awake() {
  // A second bridge object removes itself and returns before it binds any message, so the first
  // one keeps the instance pointer, its listeners and its pending callbacks.
  if (s_instance != nullptr && s_instance != this) {
    Destroy(gameObject());
    return;
  }
  s_instance = this;
  // Answers are addressed to this object in every scene.
  DontDestroyOnLoad(gameObject());
  // Listeners added before this point are dropped, so register after Awake.
  _qzoListeners.clear();
  qzoAds = AndroidJavaClass(kJavaClass);

  // Binds one message name to one member function, converting the argument with Text on the way.
  // The names must match what the plugin sends, letter for letter.
  auto accept = [this](const char* name, void (QzoAds::*handler)(const std::string&)) {
    AcceptMessage(name, [this, handler](const std::any& arg) { (this->*handler)(Text(arg)); });
  };
  accept("onAdLoadClosedResult", &QzoAds::onAdLoadClosedResult);
  accept("onAdWinClosedResult", &QzoAds::onAdWinClosedResult);
  accept("onAdLoseClosedResult", &QzoAds::onAdLoseClosedResult);
  accept("onAdExitClosedResult", &QzoAds::onAdExitClosedResult);
  accept("onAdRewardedClosedResult", &QzoAds::onAdRewardedClosedResult);
  accept("OnGetCoinsAdClosed", &QzoAds::OnGetCoinsAdClosed);
  accept("OnPromptResult", &QzoAds::OnPromptResult);
  accept("onAdsServerRequestCompleted", &QzoAds::onAdsServerRequestCompleted);
}

void QzoAds::OnDestroy() {
  // The duplicate destroyed in Awake also comes through here, and the comparison keeps it from
  // clearing the pointer to the first bridge.
  if (s_instance == this) s_instance = nullptr;
}

// ---- gates, roll, fan-out -------------------------------------------------------

bool QzoAds::Gate(const char* key) {
  // Chosen anew on each call, so a replaced configuration counts from the next request on.
  IAdsRemoteConfig& config = g_remoteConfig ? *g_remoteConfig : IAdsRemoteConfig::Defaults();
  return config.GetValueBool(key);
}

bool QzoAds::ShouldAdBeShownByFrecuency() {
  float r = FrequencyGenerator().value();
  if (m_debug) Debug::Log(Format("QzoAds.ShouldAdBeShownByFrecuency({0}, {1})", {r, m_adFrecuency}));
  // With a frequency of 0.25 a roll of 0.2 passes and one of 0.6 is refused. The frequency is used
  // as it was set, without clamping.
  return r <= m_adFrecuency;
}

bool QzoAds::InterstitialPasses(const char* key, const char* skippedLine) {
  // Both results are taken into variables first, because a direct && would skip the roll when the
  // switch is off.
  bool on = Gate(key);
  bool passed = ShouldAdBeShownByFrecuency();  // rolled even when the switch is off
  if (on && passed) return true;
  if (m_debug) Debug::Log(skippedLine);
  return false;
}

// The list holds plain pointers that it does not own. A listener removed during the walk still
// gets this notice from the copy, so it must stay alive until the walk ends; one added during the
// walk waits for the next notice. A listener registered twice is called twice.
void QzoAds::FanOut(const char* notice, const std::function<void(IQZOListener&)>& call) {
  // Walk a copy: the list stays as it was when the notice came.
  std::vector<IQZOListener*> listeners = _qzoListeners;
  for (IQZOListener* listener : listeners) {
    if (listener == nullptr) continue;
    Guarded(std::string("QzoAds listener ") + notice, [&] { call(*listener); });
  }
}

void QzoAds::AddListener(IQZOListener* listener) { _qzoListeners.push_back(listener); }

void QzoAds::RemoveListener(IQZOListener* listener) {
  auto it = std::find(_qzoListeners.begin(), _qzoListeners.end(), listener);
  if (it != _qzoListeners.end()) _qzoListeners.erase(it);
}

void QzoAds::RemoveAllListener() { _qzoListeners.clear(); }

void QzoAds::SetAdFrecuency(float frequency) {
  m_adFrecuency = frequency;
  if (m_debug) Debug::Log(Format("QzoAds.SetAdFrecuency({0})", {frequency}));
}

// ---- interstitials and videos ---------------------------------------------------

void QzoAds::OnLoaded() {
  // Passed, refused or failed, the request ends in onAdLoadClosedResult. In the last two cases the
  // listeners run before OnLoaded returns, so a caller must have its own state ready before it
  // asks.
  if (InterstitialPasses("show_onloaded_ad", "QzoAds.OnLoaded().AdSkipped"))
    CallOrAnswer(&QzoAds::onAdLoadClosedResult, "", "OnLoaded");
  else
    onAdLoadClosedResult("");
}

void QzoAds::OnWin() {
  if (InterstitialPasses("interstitial_enabled", "QzoAds.OnWin().AdSkipped"))
    CallOrAnswer(&QzoAds::onAdWinClosedResult, "", "OnWin", 1, 1);
  else
    onAdWinClosedResult("");
}

void QzoAds::OnLose() {
  if (InterstitialPasses("interstitial_enabled", "QzoAds.OnLose().Skipped")) {
    Debug::Log("QzoAds.OnLose()");
    // The plugin's method is called OnDie, but its answer belongs to the lose handler.
    CallOrAnswer(&QzoAds::onAdLoseClosedResult, "", "OnDie", 1, 1);
  } else {
    onAdLoseClosedResult("");
  }
}

void QzoAds::OnLose(bool onInGameExit) {
  Debug::Log("QzoAds.OnLose()");
  CallOrAnswer(&QzoAds::onAdLoseClosedResult, "", "OnDie", 1, 1, onInGameExit);
}

void QzoAds::OnApplicationExit() {
  if (InterstitialPasses("interstitial_enabled", "QzoAds.OnApplicationExit().AdSkipped"))
    CallOrAnswer(&QzoAds::onAdExitClosedResult, "", "OnApplicationExit");
  else
    onAdExitClosedResult("");
}

bool QzoAds::IsRewardedAdAvailableToShow() {
  // With the switch off, the answer is false without a call into Java.
  if (!Gate("reward_enabled")) return false;
  return qzoAds.CallStatic<bool>("IsRewardedAdAvailableToShow");
}

bool QzoAds::IsRewardedAdAvailable() {
  if (!Gate("reward_enabled")) return false;
  return qzoAds.CallStatic<bool>("IsRewardedAdAvailable");
}

void QzoAds::ShowRewardedAd(const std::string& placement) {
  if (Gate("reward_enabled")) {
    // The substitute text is "false", so a video the plugin did not take closes without a reward.
    CallOrAnswer(&QzoAds::onAdRewardedClosedResult, "false", "ShowRewardedAd", placement);
    return;
  }
  onAdRewardedClosedResult("false");
  if (m_debug) Debug::Log("QzoAds.ShowRewardedAd()");
}

bool QzoAds::LastInterstitialWasShowedSuccesfully() {
  return AndroidJavaClass(kJavaClass).CallStatic<bool>("lastInterstitialWasShowedSuccesfully");
}

// ---- banner ------------------------------------------------------------------------

void QzoAds::EnterGame() {
  // A banner request has no close notice, so with the switch off it is simply dropped.
  if (Gate("banner_enabled")) qzoAds.CallStatic("EnterInGame");
}

void QzoAds::ExitGame() {
  if (Gate("banner_enabled")) qzoAds.CallStatic("ExitInGame");
}

void QzoAds::SetBannerPosition(int position) {
  if (Gate("banner_enabled")) qzoAds.CallStatic("SetBannerPosition", position);
}

bool QzoAds::IsBannerShowing() { return qzoAds.CallStatic<bool>("IsBannerShowing"); }

// ---- switch, properties, country, consent, share ------------------------------------

bool QzoAds::IsAdsEnabled() { return qzoAds.CallStatic<bool>("IsAdsEnabled"); }
void QzoAds::SetAdsEnabled(bool enabled) { qzoAds.CallStatic("SetAdsEnabled", enabled); }

// Without an answer from the plugin, the caller's default stands.
int QzoAds::GetIntProperty(const std::string& name, int defaultValue) {
  return qzoAds.TryCallStatic<int>("GetIntProperty", name, defaultValue).value_or(defaultValue);
}

std::string QzoAds::GetStringProperty(const std::string& name, const std::string& defaultValue) {
  // The default travels to the plugin as an argument and is also used here when the call yields no
  // value.
  return qzoAds.TryCallStatic<std::string>("GetStringProperty", name, defaultValue).value_or(defaultValue);
}

std::string QzoAds::GetCountry(const std::string& defaultValue) {
  if (m_debug) Debug::Log("QzoAds.GetCountry()");
  return qzoAds.TryCallStatic<std::string>("GetCountry", defaultValue).value_or(defaultValue);
}

std::string QzoAds::GetApplicationLanguage() { return qzoAds.CallStatic<std::string>("Getapplicationlanguage"); }
void QzoAds::SetApplicationLanguage(const std::string& language) {
  qzoAds.CallStatic("Setapplicationlanguage", language);
}

void QzoAds::Share(const std::string& subject, const std::string& message) {
  // The link is read at each share, so a changed property is used without a restart.
  std::string link = GetStringProperty(RemotePropertyKeys::kMarketUrl, RemotePropertyKeys::kSharedAppStorePage);
  qzoAds.CallStatic("Share", subject, message, link);
}

bool QzoAds::isConsentAccepted() { return AndroidJavaClass(kJavaClass).CallStatic<bool>("isConsentAccepted"); }
void QzoAds::saveConsentAccepted(bool value) { AndroidJavaClass(kJavaClass).CallStatic("saveConsentAccepted", value); }

// ---- further pass-throughs ------------------------------------------------------------

void QzoAds::ShowNativeAd() { qzoAds.CallStatic("ShowNativeAd"); }
void QzoAds::OnCustomEvent() { qzoAds.CallStatic("OnCustomEvent"); }
void QzoAds::OnMoreGames() { qzoAds.CallStatic("OnMoreGames"); }
bool QzoAds::IsGetCoinsAvailable() { return qzoAds.CallStatic<bool>("IsGetCoinsAvailable"); }

void QzoAds::GetCoinsPressed(YesNoCallback callback) {
  // Stored before the call, because CallOrAnswer may answer before it returns and would then find
  // nothing to call. One callback is kept at a time: asking again replaces one that is still
  // waiting.
  m_getCoinsAdClosedCallback = std::move(callback);
  CallOrAnswer(&QzoAds::OnGetCoinsAdClosed, "false", "ShowGetCoinsAd");
}

void QzoAds::SetAdReward(int reward) { qzoAds.CallStatic("SetAdReward", reward); }

bool QzoAds::IsAdRewardAvailable() {
  if (!Gate("reward_enabled")) return false;
  return qzoAds.CallStatic<bool>("IsAdRewardAvailable");
}

int QzoAds::GetAdReward() { return qzoAds.CallStatic<int>("GetAdReward"); }
void QzoAds::SaveScreen(const std::string& screen) { qzoAds.CallStatic("SaveScreen", screen); }

void QzoAds::SaveEvent(const std::string& category, const std::string& action, const std::string& label,
                       std::int64_t value) {
  qzoAds.CallStatic("SaveEvent", category, action, label, value);
}

void QzoAds::SaveCustomDimension(int dimension, const std::string& value) {
  qzoAds.CallStatic("SaveCustomDimension", dimension, value);
}

void QzoAds::SaveCustomDimension(const std::string& screen, int dimension, const std::string& value) {
  qzoAds.CallStatic("SaveCustomDimension", screen, dimension, value);
}

int QzoAds::IsRateAvailable() { return qzoAds.CallStatic<int>("IsRateAvailable"); }
void QzoAds::HasRated() { qzoAds.CallStatic("HasRated"); }
void QzoAds::SendFeedback() { qzoAds.CallStatic("SendFeedback"); }
void QzoAds::ShowGooglePlus() { qzoAds.CallStatic("ShowGooglePlusOne"); }
void QzoAds::HideGooglePlus() { qzoAds.CallStatic("HideGooglePlusOne"); }
void QzoAds::DailyRewardInit(bool notify) { qzoAds.CallStatic("DailyRewardInit", notify); }
bool QzoAds::IsDailyRewardAvailable() { return qzoAds.CallStatic<bool>("IsDailyRewardAvailable"); }
std::string QzoAds::GetDailyRewardId() { return qzoAds.CallStatic<std::string>("GetDailyRewardId"); }
std::string QzoAds::GetDailyRewardTitle() { return qzoAds.CallStatic<std::string>("GetDailyRewardTitle"); }
std::string QzoAds::GetDailyRewardDescription() {
  return qzoAds.CallStatic<std::string>("GetDailyRewardDescription");
}
int QzoAds::GetDailyRewardValue() { return qzoAds.CallStatic<int>("GetDailyRewardValue"); }

std::string QzoAds::GetLanguageValue(const std::string& property) {
  return qzoAds.CallStatic<std::string>("getQZOvalues", property, "-");
}

std::string QzoAds::GetLanguageValue(const std::string&, const std::string&, const std::string&) { return {}; }

void QzoAds::GPGShowLeaderboard(const std::string& id) { qzoAds.CallStatic("ShowLeaderboard", id); }
void QzoAds::GPGShowLeaderboards() { qzoAds.CallStatic("ShowLeaderboards"); }
// The plugin takes the id first and the score second, the reverse of this method's parameters.
void QzoAds::GPGReportScore(std::int64_t score, const std::string& id) { qzoAds.CallStatic("SubmitScore", id, score); }
void QzoAds::GPShowAchievements() { qzoAds.CallStatic("ShowAchievements"); }
void QzoAds::GPUnlockAchievement(const std::string& id) { qzoAds.CallStatic("UnlockAchievement", id); }
void QzoAds::GPUnlockIncrementalAchievement(const std::string& id, int increment) {
  qzoAds.CallStatic("UnlockIncrementalAchievement", id, increment);
}

void QzoAds::Prompt(const std::string& title, const std::string& message, YesNoCallback callback) {
  // Must come before the call, as in GetCoinsPressed, since the answer may arrive inside it.
  m_promptCallback = std::move(callback);
  // The plugin is told which object and method receive the answer.
  CallOrAnswer(&QzoAds::OnPromptResult, "false", "ShowMsgWithCB", title, message, kObjectName, "OnPromptResult");
}

void QzoAds::Rate(const std::string& url) { UrlOpener::OpenURL(url); }

// ---- messages from the plugin -----------------------------------------------------------

void QzoAds::onAdLoadClosedResult(const std::string&) {
  FanOut("onAdLoadClosed", [](IQZOListener& l) { l.onAdLoadClosed(); });
}

void QzoAds::onAdWinClosedResult(const std::string&) {
  FanOut("onAdWinClosed", [](IQZOListener& l) { l.onAdWinClosed(); });
}

void QzoAds::onAdLoseClosedResult(const std::string&) {
  FanOut("onAdLoseClosed", [](IQZOListener& l) { l.onAdLoseClosed(); });
}

void QzoAds::onAdExitClosedResult(const std::string&) {
  FanOut("onAdExitClosed", [](IQZOListener& l) { l.onAdExitClosed(); });
}

void QzoAds::onAdRewardedClosedResult(const std::string& text) {
  // Only the exact text "true" rewards.
  bool rewarded = text == "true";
  FanOut("onAdRewardedClosed", [rewarded](IQZOListener& l) { l.onAdRewardedClosed(rewarded); });
}

void QzoAds::OnGetCoinsAdClosed(const std::string& text) {
  AnswerYesNo("OnGetCoinsAdClosed", m_getCoinsAdClosedCallback, text);
}

void QzoAds::OnPromptResult(const std::string& text) { AnswerYesNo("OnPromptResult", m_promptCallback, text); }

void QzoAds::AnswerYesNo(const char* message, YesNoCallback& pending, const std::string& text) {
  // An answer nobody waits for is dropped before its text is even parsed, so it logs nothing.
  if (!pending) return;
  // Taken out before the call: a second answer, or a callback that asks
  // again or fails, never runs this one twice.
  YesNoCallback callback = std::move(pending);
  // A moved-from std::function may still hold a target, so only this assignment makes the check
  // above reject a second answer.
  pending = nullptr;
  bool value = false;
  // " False " parses and passes false quietly; "maybe" does not parse, so it is logged and then
  // passed as false. The caller gets its answer in both cases.
  if (!ParseBool(text, value)) {
    Debug::LogError(std::string("QzoAds.") + message + ": the answer \"" + text + "\" is not a boolean; taken as false");
    value = false;
  }
  // Runs last and from the local copy, so a callback that calls Prompt again can store a new one
  // in the member without it being wiped here.
  callback(value);
}

void QzoAds::onAdsServerRequestCompleted(const std::string&) {
  // Set before the handlers run, so a handler that reads fetchCompleted() sees true. The flag is
  // not reset, and a further message runs the handlers again.
  m_fetchCompleted = true;
  if (!onFetchCompleted.empty()) onFetchCompleted.Invoke();
}
