#pragma once
// A running world with a fresh data directory and preferences, fresh
// backend SDK, games service and Java stand-ins, and helpers to build the
// backend managers as the scene holds them.
#include <chrono>
#include <string>
#include <thread>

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
#include "game/services/FirebaseManager.h"
#include "game/core/Configuration.h"
#include "game/ui/localisation/LanguageSettings.h"
#include "game/services/WyqQzoAnalytics.h"
#include "tests/support/WorldFixture.h"

namespace servicestest {

class ServicesFixture : public testsupport::WorldFixture {
 protected:
  ServicesFixture() {
    engine::PlayerPrefs::Open(dataDir());
    engine::MainThreadQueue::Instance().Clear();
    engine::BackendSdk::Instance().ResetForTests();
    engine::GamesService::Instance().ResetForTests();
    engine::JavaBridge::Instance().Reset();
    engine::AnalyticsPluginStandIn::Install(engine::JavaBridge::Instance());
    WyqQzoAnalytics::ResetForTests();
    Configuration::Instance().ResetForTests();
    LanguageSettings::ResetForTests();
    auto& settings = engine::Settings::Instance();
    settings.SetOverride(engine::BackendSdkRemoteConfig::kSourceSetting, "");
    settings.SetOverride(engine::GamesService::kSignInSetting, "ok");
    settings.SetOverride(FirebaseMessagingManager::kPushUrlSetting, "");
    settings.SetOverride(FirebaseMessagingManager::kPushKeySetting, "");
  }
  ~ServicesFixture() override {
    // Nothing of the SDK may still be running when the world goes.
    engine::WorkerPool::Shared().WaitIdle();
    engine::BackendSdk::Instance().ResetForTests();
    engine::GamesService::Instance().ResetForTests();
    WyqQzoAnalytics::ResetForTests();
    Configuration::Instance().ResetForTests();
    LanguageSettings::ResetForTests();
    engine::MainThreadQueue::Instance().Clear();
    engine::PlayerPrefs::Close();
  }

  // The holder and its four managers, each on its own object as authored.
  FirebaseManager* MakeBackend(bool forceDefault = false) {
    auto* holder = engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    holder->Messaging = engine::GameObject::Create("Messaging")->AddComponent<FirebaseMessagingManager>();
    holder->Analytics = engine::GameObject::Create("Analytics")->AddComponent<FirebaseAnalyticsManager>();
    holder->DynamicLinks = engine::GameObject::Create("DynamicLinks")->AddComponent<FirebaseDynamicLinksManager>();
    auto* config = engine::GameObject::Create("RemoteConfig")->AddComponent<FirebaseRemoteConfigManager>();
    config->m_IsForceDefault = forceDefault;
    holder->RemoteConfig = config;
    return holder;
  }

  // Runs Init to its end (pool work and the main thread's share of it).
  void InitBackend(FirebaseManager* holder) {
    holder->Init(nullptr);
    Settle();
  }

  // Lets pool work finish and the main thread run what it posted.
  void Settle(int frames = 2) {
    for (int i = 0; i < frames; ++i) {
      engine::WorkerPool::Shared().WaitIdle();
      world().Frame(1.0f / 60.0f);
    }
    engine::WorkerPool::Shared().WaitIdle();
  }

  static int CountEvents(const std::string& source, const std::string& event) {
    int n = 0;
    for (const auto& r : engine::AnalyticsLog::ReadAll())
      if (r["source"] == source && r["event"] == event) ++n;
    return n;
  }
};

}  // namespace servicestest
