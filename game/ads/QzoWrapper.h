#pragma once
// The one object through which the game uses ads: interstitials and rewarded
// videos with a callback called once when the ad is over, the ads switch,
// the race/menu notices for the banner, and the pass-through of remote
// properties, country and consent. A plain object made on first use over the
// bridge QzoAds, whose close notices it turns into one pending callback per
// kind of ad; a new request of a kind replaces that kind's pending callback.
#include <functional>
#include <string>

#include "game/ads/IQZOListener.h"

// Close callbacks of the facade.
using OnAdClosedDelegate = std::function<void()>;
using OnRewardedAdClosedDelegate = std::function<void(bool rewarded)>;

class QzoWrapper : public IQZOListener {
 public:
  static QzoWrapper& Instance();

  // Registers with the bridge for its close notices.
  void Init();

  void OnLoaded(OnAdClosedDelegate callback);
  void OnLose(OnAdClosedDelegate callback);
  void OnApplicationExit(OnAdClosedDelegate callback);
  void ShowRewardedAd(const std::string& placement, OnRewardedAdClosedDelegate callback);
  bool IsRewardedAdAvailableToShow();
  bool IsRewardedAdAvailable();

  bool IsAdsEnabled();
  void SetAdsEnabled(bool enabled);
  void ShowBanner(bool show);
  void SetBannerPosition(int position);
  void EnterGame();
  void ExitGame();

  int GetIntProperty(const std::string& name, int defaultValue);
  std::string GetStringProperty(const std::string& name, const std::string& defaultValue);
  std::string GetCountry();
  void Rate(const std::string& url);
  void Share(const std::string& subject, const std::string& message);
  bool isConsentAccepted();
  void saveConsentAccepted(bool value);
  void ShowNativeAd() {}
  void HideNativeAd() {}
  bool ShouldShowInterstitial();

  // Close notices of the bridge.
  void onAdLoadClosed() override;
  void onAdWinClosed() override;
  void onAdLoseClosed() override;
  void onAdExitClosed() override;
  void onAdRewardedClosed(bool rewarded) override;

  // Screen notices of the screen manager: every screen added during a race
  // tells the plugin a race screen is up, any other a menu screen.
  virtual void onUiAdded(const std::string& name);
  virtual void onUiRemove(const std::string& name);

  // How onUiAdded tells a race from the menus; by default, whether the race
  // scene "SceneInGame" is loaded. An empty function puts that back.
  static void SetRaceRunningTest(std::function<bool()> test);

  // Drops the pending callbacks (a fresh game in tests).
  void ResetForTests();

 private:
  QzoWrapper() = default;
  static bool RaceRunning();

  OnRewardedAdClosedDelegate _OnRewardedAdClosedDelegate;
  OnAdClosedDelegate _OnApplicationExit;
  OnAdClosedDelegate _OnLose;
  OnAdClosedDelegate _OnLoaded;
};
