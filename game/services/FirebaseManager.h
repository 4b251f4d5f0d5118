#pragma once
// The holder of the backend SDK's managers. Init runs the SDK's dependency
// check and, once it answers (on a pool thread), initialises push messaging,
// analytics, invite links and remote configuration in that order, then calls
// the caller's callback there. Other components reach the analytics and
// push managers through FirebaseManager::Instance()->Analytics / ->Messaging.
//
// When the check fails nothing is initialised, but remote configuration
// still raises onFetchCompleted (with its built-in defaults in force), so a
// start-up that waits for the notice goes on.
#include <atomic>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/services/FirebaseAnalyticsManager.h"
#include "game/services/FirebaseDynamicLinksManager.h"
#include "game/services/FirebaseMessagingManager.h"
#include "game/services/FirebaseRemoteConfigManager.h"
#include "game/services/ServiceLifetime.h"

class FirebaseManager : public engine::MonoBehaviour {
 public:
  FirebaseManager() = default;
  FirebaseManager(const FirebaseManager& other)
      : MonoBehaviour(other),
        Messaging(other.Messaging),
        Analytics(other.Analytics),
        DynamicLinks(other.DynamicLinks),
        RemoteConfig(other.RemoteConfig) {}

  static FirebaseManager* Instance() { return s_instance; }
  // The holder's analytics; none without a holder or its analytics, and
  // then an event is dropped.
  static FirebaseAnalyticsManager* AnalyticsOrNull() {
    FirebaseManager* holder = s_instance;
    return holder ? holder->Analytics.get() : nullptr;
  }

  void Awake() override;
  void OnDestroy() override;

  // Starts the dependency check and returns at once.
  void Init(std::function<void()> callback);
  // Analytics off for the rest of the run (consent revoked).
  void Disable();
  // The managers' initialisation, in order; run from Init's continuation.
  void InitializeFirebase();

  // Authored references to the four managers.
  engine::Ref<FirebaseMessagingManager> Messaging;
  engine::Ref<FirebaseAnalyticsManager> Analytics;
  engine::Ref<FirebaseDynamicLinksManager> DynamicLinks;
  engine::Ref<FirebaseRemoteConfigManager> RemoteConfig;

 private:
  static std::atomic<FirebaseManager*> s_instance;
  std::shared_ptr<ServiceLifetime> lifetime_ = ServiceLifetime::Make();
};
