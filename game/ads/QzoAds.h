#pragma once
// The bridge to the maker's ads plugin (Java class "com.kyrel.QzoAds"), one
// per app on the scene object "QzoAds": the plugin addresses its answers to
// that object and to the message names below.
//
// On top of the plugin: each interstitial and rewarded request is gated by
// a remote-configuration switch, and each interstitial by a frequency roll.
// A request that is not passed on, or that the plugin cannot take (its class
// or method missing, or the call failing), reports "closed" at once, inside
// the call, so callers always get their close notice. Close notices fan out
// to every registered IQZOListener.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "game/ads/IQZOListener.h"

class IAdsRemoteConfig;

class QzoAds : public engine::MonoBehaviour {
 public:
  static constexpr const char* kObjectName = "QzoAds";
  static constexpr const char* kJavaClass = "com.kyrel.QzoAds";

  // A notice without arguments that components add their handlers to.
  class Notice {
   public:
    int Add(std::function<void()> handler);
    void Remove(int id);
    bool empty() const { return handlers_.empty(); }
    // Calls every handler; one that fails is logged and the rest still run.
    void Invoke();

   private:
    std::vector<std::pair<int, std::function<void()>>> handlers_;
    int nextId_ = 1;
  };
  // The plugin's server properties are ready.
  Notice onFetchCompleted;
  // Whether that notice came already (a late subscriber then acts at once).
  bool fetchCompleted() const { return m_fetchCompleted; }

  using YesNoCallback = std::function<void(bool)>;

  static QzoAds* GetInstance() { return s_instance; }

  // Where the remote-configuration switches are read; the built-in defaults
  // unless replaced (nullptr puts them back).
  static void SetRemoteConfig(IAdsRemoteConfig* config);

  bool Debugging() const { return m_debug; }
  void setDebugging(bool on) { m_debug = on; }
  bool IsBannerShowAvailable() const { return isBannerShowAvailable; }
  void setIsBannerShowAvailable(bool on) { isBannerShowAvailable = on; }

  void Awake() override;
  void OnDestroy() override;

  // Interstitials and rewarded videos.
  void OnLoaded();
  void OnWin();
  void OnLose();
  void OnLose(bool onInGameExit);
  void OnApplicationExit();
  bool IsRewardedAdAvailableToShow();
  bool IsRewardedAdAvailable();
  void ShowRewardedAd(const std::string& placement);
  bool LastInterstitialWasShowedSuccesfully();

  // Race screens and the banner.
  void EnterGame();
  void ExitGame();
  void SetBannerPosition(int position);
  bool IsBannerShowing();

  // The ads switch, properties, country, language, consent, sharing.
  bool IsAdsEnabled();
  void SetAdsEnabled(bool enabled);
  int GetIntProperty(const std::string& name, int defaultValue);
  std::string GetStringProperty(const std::string& name, const std::string& defaultValue);
  std::string GetCountry(const std::string& defaultValue);
  std::string GetApplicationLanguage();
  void SetApplicationLanguage(const std::string& language);
  void Share(const std::string& subject, const std::string& message);
  bool isConsentAccepted();
  void saveConsentAccepted(bool value);

  // Close-notice listeners, in order of registration.
  void AddListener(IQZOListener* listener);
  // Removes the first registered occurrence only.
  void RemoveListener(IQZOListener* listener);
  void RemoveAllListener();
  void SetAdFrecuency(float frequency);

  // Further plugin calls, passed through as they are.
  void ShowNativeAd();
  void OnCustomEvent();
  void OnMoreGames();
  bool IsGetCoinsAvailable();
  void GetCoinsPressed(YesNoCallback callback);
  void SetAdReward(int reward);
  bool IsAdRewardAvailable();
  int GetAdReward();
  void SaveScreen(const std::string& screen);
  void SaveEvent(const std::string& category, const std::string& action, const std::string& label,
                 std::int64_t value);
  void SaveCustomDimension(int dimension, const std::string& value);
  void SaveCustomDimension(const std::string& screen, int dimension, const std::string& value);
  int IsRateAvailable();
  void HasRated();
  void SendFeedback();
  void ShowGooglePlus();
  void HideGooglePlus();
  void DailyRewardInit(bool notify);
  bool IsDailyRewardAvailable();
  std::string GetDailyRewardId();
  std::string GetDailyRewardTitle();
  std::string GetDailyRewardDescription();
  int GetDailyRewardValue();
  std::string GetLanguageValue(const std::string& property);
  std::string GetLanguageValue(const std::string& property, const std::string& langId, const std::string& defaultValue);
  void GPGShowLeaderboard(const std::string& id);
  void GPGShowLeaderboards();
  void GPGReportScore(std::int64_t score, const std::string& id);
  void GPShowAchievements();
  void GPUnlockAchievement(const std::string& id);
  void GPUnlockIncrementalAchievement(const std::string& id, int increment);
  void Prompt(const std::string& title, const std::string& message, YesNoCallback callback);
  void Rate(const std::string& url);
  bool ShowRate() { return true; }
  bool IsGPGAuthenticated() { return false; }
  void GPGLogin() {}
  void HideNativeAd() {}
  void ShowCustomAd() {}
  bool CanShowCustomAd() { return false; }
  void HideCustomAd() {}

  // Messages from the plugin (delivered by object and method name).
  void onAdLoadClosedResult(const std::string& text);
  void onAdWinClosedResult(const std::string& text);
  void onAdLoseClosedResult(const std::string& text);
  void onAdExitClosedResult(const std::string& text);
  void onAdRewardedClosedResult(const std::string& text);
  void OnGetCoinsAdClosed(const std::string& text);
  void OnPromptResult(const std::string& text);
  void onAdsServerRequestCompleted(const std::string& text);

 private:
  bool Gate(const char* key);
  bool ShouldAdBeShownByFrecuency();
  // The remote switch `key` and the frequency roll of one interstitial; a
  // refused one writes `skippedLine` when debugging.
  bool InterstitialPasses(const char* key, const char* skippedLine);
  // Calls `call` on every listener; one that fails is logged and the walk
  // goes on.
  void FanOut(const char* notice, const std::function<void(IQZOListener&)>& call);
  void AnswerYesNo(const char* message, YesNoCallback& pending, const std::string& text);
  // Calls the plugin's `method`; when the call cannot be made the plugin's
  // answer never comes, so `answer` runs now with `text` in its place.
  template <class... A>
  void CallOrAnswer(void (QzoAds::*answer)(const std::string&), const char* text, const char* method,
                    const A&... args) {
    if (qzoAds.TryCallStatic(method, args...)) return;
    engine::Debug::LogError(std::string("QzoAds.") + method + ": the plugin did not take the call; answering it here");
    (this->*answer)(text);
  }

  static QzoAds* s_instance;

  bool m_debug = false;
  bool m_fetchCompleted = false;
  YesNoCallback m_promptCallback;
  YesNoCallback m_getCoinsAdClosedCallback;
  std::vector<IQZOListener*> _qzoListeners;
  float m_adFrecuency = 1.0f;
  engine::AndroidJavaClass qzoAds{kJavaClass};
  // Kept from the plugin's first integration; only its accessors use it.
  bool isBannerShowAvailable = true;
};
