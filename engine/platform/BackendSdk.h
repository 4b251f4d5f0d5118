#pragma once
// The stand-in of the phone's mobile backend SDK: a dependency check, then
// analytics, remote configuration, push messaging and invite links (each in
// its own header). Asynchronous answers and events arrive on pool threads
// (engine::WorkerPool), as they do from the phone's SDK; callers marshal to
// the main thread themselves where they need to.
//
//   BackendSdk::Instance().CheckAndFixDependenciesAsync([](DependencyStatus s) { ... });
//   BackendSdk::Instance().analytics().LogEvent("LevelStarted");
#include <atomic>
#include <functional>

#include "engine/platform/BackendSdkAnalytics.h"
#include "engine/platform/BackendSdkEventQueue.h"
#include "engine/platform/BackendSdkLinks.h"
#include "engine/platform/BackendSdkMessaging.h"
#include "engine/platform/BackendSdkRemoteConfig.h"
#include "engine/platform/BackendSdkTypes.h"

namespace engine {

class BackendSdk {
 public:
  // Made on first use and kept to the end of the process, so that work still
  // on the pool at exit never finds it gone.
  static BackendSdk& Instance();

  // Answers on a pool thread; Available unless a test said otherwise.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);

  BackendSdkAnalytics& analytics() { return analytics_; }
  BackendSdkRemoteConfig& remoteConfig() { return remoteConfig_; }
  BackendSdkMessaging& messaging() { return messaging_; }
  BackendSdkLinks& links() { return links_; }

  // ---- tests ----
  void SetDependencyStatusForTests(DependencyStatus status) { dependencyStatus_ = status; }
  // Waits for the pool, then forgets every handler, script, event and loaded
  // state (the next use reads the current data directory). Main thread only.
  void ResetForTests();

 private:
  BackendSdk();

  std::atomic<DependencyStatus> dependencyStatus_{DependencyStatus::Available};
  BackendSdkEventQueue events_;
  BackendSdkAnalytics analytics_;
  BackendSdkRemoteConfig remoteConfig_;
  BackendSdkMessaging messaging_;
  BackendSdkLinks links_;
};

}  // namespace engine
