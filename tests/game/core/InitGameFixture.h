#pragma once
// A fresh start of the app: a world with fresh preferences, settings, Java
// stand-ins, backend SDK and games service, the backend's remote
// configuration read from a file the test writes, and the game's first
// scene. Frames are stepped only after the pool threads are idle, so the
// backend's answers arrive at the same frame on every run.
#include <mutex>
#include <string>
#include <vector>

#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorkerPool.h"
#include "engine/core/World.h"
#include "engine/platform/AdsPluginStandIn.h"
#include "engine/platform/BackendSdk.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/JavaBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ads/QzoAds.h"
#include "game/ads/QzoWrapper.h"
#include "game/core/Configuration.h"
#include "game/core/InitGame.h"
#include "game/services/FirebaseMessagingManager.h"
#include "game/services/WyqQzoAnalytics.h"
#include "tests/support/WorldFixture.h"

namespace startuptest {

class InitGameFixture : public testsupport::WorldFixture {
 protected:
  InitGameFixture() {
    engine::PlayerPrefs::Open(dataDir());
    ResetServices();
    Configuration::Instance().ResetForTests();
    auto& settings = engine::Settings::Instance();
    settings.SetOverride(engine::BackendSdkRemoteConfig::kSourceSetting, "");
    settings.SetOverride(engine::GamesService::kSignInSetting, "ok");
    settings.SetOverride(FirebaseMessagingManager::kPushUrlSetting, "");
    settings.SetOverride(FirebaseMessagingManager::kPushKeySetting, "");
    // Lines come from the main thread and the backend's pool threads.
    InitGame::SetTraceSink([this](const std::string& line) {
      std::lock_guard lock(traceMutex_);
      trace_.push_back(line);
    });
  }

  ~InitGameFixture() override {
    // Nothing of the SDK may still be running when the world goes.
    engine::WorkerPool::Shared().WaitIdle();
    InitGame::SetTraceSink(nullptr);
    QzoAds::SetRemoteConfig(nullptr);
    ResetServices();
    engine::PlayerPrefs::Close();
  }

  // The backend's remote configuration for this start: a flat JSON object.
  void RemoteConfig(const std::string& json) {
    auto path = remoteDir_.WriteFile("remote.json", json);
    engine::Settings::Instance().SetOverride(engine::BackendSdkRemoteConfig::kSourceSetting, path.string());
  }

  // Builds the game's first scene; its start-up runs from the next frame.
  InitGame* Boot() {
    world().loadSceneNow(engine::SceneManager::FirstSceneName(), engine::LoadSceneMode::Single);
    return engine::FindObjectOfType<InitGame>();
  }

  void Step() {
    engine::WorkerPool::Shared().WaitIdle();
    world().Frame(1.0f / 60.0f);
  }

  static engine::AdsPluginStandIn& plugin() { return engine::AdsPluginStandIn::Current(); }

  std::vector<std::string> Trace() {
    std::lock_guard lock(traceMutex_);
    return trace_;
  }
  // Index of the first trace line that starts with `prefix`, or -1.
  int TraceIndex(const std::string& prefix) {
    std::vector<std::string> lines = Trace();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
  }

 private:
  // Every stand-in and singleton as a fresh install finds it.
  static void ResetServices() {
    engine::MainThreadQueue::Instance().Clear();
    engine::Settings::Instance().ResetForTests();
    engine::BackendSdk::Instance().ResetForTests();
    engine::GamesService::Instance().ResetForTests();
    engine::JavaBridge::Instance().Reset();
    WyqQzoAnalytics::ResetForTests();
    QzoWrapper::Instance().ResetForTests();
  }

  std::mutex traceMutex_;
  std::vector<std::string> trace_;
  testsupport::TempDir remoteDir_{"redline-remote"};
};

}  // namespace startuptest
