#pragma once
// The bridge to the maker's analytics plugin (Java class
// "com.kyrel.analytics.WyqQZOAnalytics"): a lazy singleton holding the
// plugin's Java object, made through its static createAnalyticsInstance
// with the current activity. Each operation makes its one Java call, then
// writes its debug line when the persistent root's debug tools were on
// when the bridge was made. Main thread only.
#include <string>

#include "engine/platform/JavaBridge.h"

class WyqQzoAnalytics {
 public:
  static constexpr const char* kAnalyticsClass = "com.kyrel.analytics.WyqQZOAnalytics";

  // The bridge, made on first use.
  static WyqQzoAnalytics& Instance();
  // True once the bridge exists (tests).
  static bool Created();
  // Forgets the bridge (tests).
  static void ResetForTests();

  void ItemBuy(const std::string& item, int amount, const std::string& price);
  void ItemSpend(const std::string& item, int amount);
  void ItemWin(const std::string& item, int amount);
  void ItemEquip(const std::string& item);
  void LevelStart(const std::string& level);
  void LevelDie(const std::string& level);
  void LevelRevive(const std::string& level, const std::string& reviveType);
  void LevelComplete(const std::string& level);
  void EnterScreen(const std::string& screenName);
  void ButtonPress(const std::string& button);
  void BackButtonPress();
  void SetGPSSpender(int value);
  void SetSendLog(bool value);
  void SetCountry(const std::string& value);
  void SetIdUser(const std::string& id);
  void SetExperimentId(const std::string& id);
  void CheckIfPostedLastSession();
  void StartSession(const std::string& userId);
  void EndSession();
  void OnPause();
  void OnResume();
  void RequestingRewarded(const std::string& placement);
  void RequestingInterstitial(const std::string& placement);
  void ShowAdRewarded(const std::string& company, const std::string& placement);
  void ShowAdInterstitial(const std::string& company, const std::string& placement);
  void CloseAd();

 private:
  WyqQzoAnalytics();
  void DebugLine(const std::string& line) const;

  engine::AndroidJavaClass analyticsClass{kAnalyticsClass};
  engine::AndroidJavaObject analyticsInstance;
  bool _debug = false;
};
