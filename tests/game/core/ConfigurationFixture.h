#pragma once
// A fresh app run for the player's configuration: a world with the ads
// bridge (remote properties and country come from the ads plugin's
// stand-in), fresh preferences and settings, a fixed calendar clock and the
// configuration's in-memory values dropped.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/config/Clock.h"
#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AdsPluginStandIn.h"
#include "engine/platform/JavaBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/QzoAds.h"
#include "game/ads/QzoWrapper.h"
#include "game/core/Configuration.h"
#include "tests/support/WorldFixture.h"

namespace configtest {

// 2024-03-05 07:00:00 UTC: a whole minute, so stored dates (which drop the
// seconds) compare exactly.
inline constexpr int64_t kStartMs = 1709622000000;
inline constexpr int64_t kMinuteMs = 60 * 1000;
inline constexpr int64_t kHourMs = 60 * kMinuteMs;

class ConfigurationFixture : public testsupport::WorldFixture {
 protected:
  ConfigurationFixture() {
    engine::Clock::SetFixed(kStartMs);
    engine::PlayerPrefs::Open(dataDir());
    engine::Settings::Instance().ResetForTests();
    engine::JavaBridge::Instance().Reset();
    engine::JavaBridge::Instance().SetRecording(true);
    QzoWrapper::Instance().ResetForTests();
    engine::GameObject::Create(QzoAds::kObjectName)->AddComponent<QzoAds>();
    config().ResetForTests();
  }
  ~ConfigurationFixture() override {
    engine::JavaBridge::Instance().Reset();
    engine::Settings::Instance().ResetForTests();
    engine::PlayerPrefs::Close();
    engine::Clock::UseSystem();
  }

  static Configuration& config() { return Configuration::Instance(); }
  static engine::AdsPluginStandIn& plugin() { return engine::AdsPluginStandIn::Current(); }
  static void SetRemote(const std::string& name, int value) { plugin().SetIntProperty(name, value); }
  // A later start of the app: what lives in memory is gone, the preferences stay.
  static void Restart() { config().ResetForTests(); }
  static void AdvanceHours(double hours) { engine::Clock::Advance(static_cast<int64_t>(hours * kHourMs)); }
};

}  // namespace configtest
