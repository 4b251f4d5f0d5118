/*
 * Gives each ads test a clean set of process-wide services and a QzoAds component to act on. The
 * constructor resets the shared singletons and creates the component last, so it starts with the
 * test's switches and call recording in place; the destructor detaches the hooks and resets the
 * singletons again, so nothing carries over to the next test. Tests set `flags`, advance frames
 * and then read the recorded plugin calls.
 */
#pragma once
// A running world with fresh preferences, settings and Java stand-ins, the
// bridge object "QzoAds" with a recording listener, and remote switches the
// test sets.
#include <map>
#include <string>
#include <vector>

#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AdsPluginStandIn.h"
#include "engine/platform/DesktopLauncher.h"
#include "engine/platform/JavaBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/IAdsRemoteConfig.h"
#include "game/ads/IQZOListener.h"
#include "game/ads/QzoAds.h"
#include "game/ads/QzoWrapper.h"
#include "tests/support/WorldFixture.h"

namespace adstest {

class FakeRemoteConfig : public IAdsRemoteConfig {
 public:
  bool GetValueBool(std::string_view key) override {
    // The map is keyed by std::string without a transparent comparator, so the view has to be
    // copied for the lookup. A key the test has not set falls back to the shipped defaults, not to
    // false.
    auto it = values.find(std::string(key));
    return it != values.end() ? it->second : IAdsRemoteConfig::Defaults().GetValueBool(key);
  }
  std::map<std::string, bool> values;
};

// Adds one entry per callback, so a test can check order and repeats as well as presence.
class RecordingListener : public IQZOListener {
 public:
  void onAdLoadClosed() override { events.push_back("load"); }
  void onAdWinClosed() override { events.push_back("win"); }
  void onAdLoseClosed() override { events.push_back("lose"); }
  void onAdExitClosed() override { events.push_back("exit"); }
  void onAdRewardedClosed(bool rewarded) override { events.push_back(rewarded ? "rewarded" : "not rewarded"); }
  std::vector<std::string> events;
};

class AdsFixture : public testsupport::WorldFixture {
 protected:
  AdsFixture() {
    engine::PlayerPrefs::Open(dataDir());
    engine::Settings::Instance().ResetForTests();
    engine::JavaBridge::Instance().Reset();
    engine::JavaBridge::Instance().SetRecording(true);
    // `flags` is already constructed when the constructor body runs. The destructor replaces this
    // pointer with null before the member is destroyed.
    QzoAds::SetRemoteConfig(&flags);
    QzoWrapper::Instance().ResetForTests();
    ads = engine::GameObject::Create(QzoAds::kObjectName)->AddComponent<QzoAds>();
  }
  ~AdsFixture() override {
    QzoAds::SetRemoteConfig(nullptr);
    QzoWrapper::SetRaceRunningTest({});
    QzoWrapper::Instance().ResetForTests();
    engine::DesktopLauncher::SetRunnerForTests({});
    engine::DesktopLauncher::SetEnabled(false);
    engine::JavaBridge::Instance().Reset();
    engine::Settings::Instance().ResetForTests();
    // Closed last, so the resets above still run with the preferences open.
    engine::PlayerPrefs::Close();
  }

  // Calls the game made to the ads plugin, by method.
  size_t PluginCalls(const std::string& method) const {
    return engine::JavaBridge::Instance().RecordedCalls(QzoAds::kJavaClass, method).size();
  }
  std::vector<engine::JavaCall> Calls(const std::string& method) const {
    // Returns only calls to the ads plugin's Java class; calls to other classes are left out.
    return engine::JavaBridge::Instance().RecordedCalls(QzoAds::kJavaClass, method);
  }
  engine::AdsPluginStandIn& plugin() { return engine::AdsPluginStandIn::Current(); }
  void NextFrame() { world().Frame(1.0f / 60); }

  FakeRemoteConfig flags;
  QzoAds* ads = nullptr;
};

}  // namespace adstest
