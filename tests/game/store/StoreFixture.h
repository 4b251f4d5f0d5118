#pragma once
// A fresh app run for the store: a world with fresh preferences, settings
// and platform stand-ins (ads plugin, analytics plugin, backend SDK, games
// service), a fixed calendar clock, the configuration's in-memory values
// dropped, and helpers for the store, its analytics and its events.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/config/Clock.h"
#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/WorkerPool.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/AnalyticsPluginStandIn.h"
#include "engine/platform/BackendSdk.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/JavaBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/QzoAds.h"
#include "game/ads/QzoWrapper.h"
#include "game/core/Configuration.h"
#include "game/services/FirebaseManager.h"
#include "game/services/WyqAnalyticsController.h"
#include "game/services/WyqQzoAnalytics.h"
#include "game/store/MyStore.h"
#include "tests/support/WorldFixture.h"

namespace storetest {

// 2024-03-05 07:00:00 UTC.
inline constexpr int64_t kStartMs = 1709622000000;
inline constexpr int64_t kHourMs = 60 * 60 * 1000;

class StoreFixture : public testsupport::WorldFixture {
 protected:
  StoreFixture() {
    engine::Clock::SetFixed(kStartMs);
    ResetPlatform();
    engine::PlayerPrefs::Open(dataDir());
  }
  ~StoreFixture() override {
    engine::WorkerPool::Shared().WaitIdle();
    engine::BackendSdk::Instance().ResetForTests();
    engine::GamesService::Instance().ResetForTests();
    WyqQzoAnalytics::ResetForTests();
    engine::JavaBridge::Instance().Reset();
    engine::MainThreadQueue::Instance().Clear();
    engine::Settings::Instance().ResetForTests();
    engine::PlayerPrefs::Close();
    engine::Clock::UseSystem();
  }

  // Every stand-in as a fresh install finds it, and the configuration's
  // in-memory values dropped.
  void ResetPlatform() {
    engine::MainThreadQueue::Instance().Clear();
    engine::Settings::Instance().ResetForTests();
    engine::Settings::Instance().SetOverride(engine::GamesService::kSignInSetting, "ok");
    engine::BackendSdk::Instance().ResetForTests();
    engine::GamesService::Instance().ResetForTests();
    engine::JavaBridge::Instance().Reset();
    engine::AnalyticsPluginStandIn::Install(engine::JavaBridge::Instance());
    WyqQzoAnalytics::ResetForTests();
    QzoWrapper::Instance().ResetForTests();
    if (!engine::GameObject::Find(QzoAds::kObjectName))
      engine::GameObject::Create(QzoAds::kObjectName)->AddComponent<QzoAds>();
    Configuration::Instance().ResetForTests();
  }

  // A store started as a scene starts it (its first frame).
  MyStore* MakeStore() {
    auto* store = engine::GameObject::Create("Store")->AddComponent<MyStore>();
    world().Frame(1.0f / 60.0f);
    return store;
  }

  // Both analytics channels, initialised.
  void AddAnalytics() {
    auto* facade = engine::GameObject::Create("Analytics")->AddComponent<WyqAnalyticsController>();
    facade->Init();
    auto* holder = engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    auto* backend = engine::GameObject::Create("FirebaseAnalytics")->AddComponent<FirebaseAnalyticsManager>();
    backend->Init();
    holder->Analytics = backend;
  }

  // Analytics records of one source ("plugin", "backend") and event, as
  // their argument or parameter JSON.
  static std::vector<std::string> Events(const std::string& source, const std::string& event) {
    std::vector<std::string> found;
    for (const auto& r : engine::AnalyticsLog::ReadAll()) {
      if (r["source"] != source || r["event"] != event) continue;
      found.push_back(r.contains("args") ? r["args"].dump() : r.contains("params") ? r["params"].dump() : "");
    }
    return found;
  }

  static void AdvanceHours(double hours) { engine::Clock::Advance(static_cast<int64_t>(hours * kHourMs)); }
};

}  // namespace storetest
