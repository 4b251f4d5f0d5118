/*
 * Keeps one registered holder and brings its managers up once the SDK's dependency check has
 * answered. Awake claims the static slot, Init starts the check, the answer leads to
 * InitializeFirebase, and OnDestroy gives the slot back. The slot is atomic because pool threads
 * read it as well.
 */
#include "game/services/FirebaseManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/BackendSdk.h"

using namespace engine;

std::atomic<FirebaseManager*> FirebaseManager::s_instance{nullptr};

void FirebaseManager::Awake() {
  FirebaseManager* expected = nullptr;
  // On failure the exchange writes the current holder into `expected`. A second holder therefore
  // destroys its own game object, while a repeated Awake of the registered one changes nothing.
  if (!s_instance.compare_exchange_strong(expected, this) && expected != this) Destroy(gameObject());
}

// Cleared when the registered holder goes, so nothing reaches a destroyed one.
void FirebaseManager::OnDestroy() {
  // After this a late answer to the dependency check runs neither the initialisation nor the
  // caller's callback.
  lifetime_->End();
  FirebaseManager* self = this;
  // A duplicate that Awake turned away does not match the slot, so its destruction leaves the real
  // holder registered.
  s_instance.compare_exchange_strong(self, nullptr);
}

void FirebaseManager::Init(std::function<void()> callback) {
  auto life = lifetime_;
  BackendSdk::Instance().CheckAndFixDependenciesAsync(
      [this, life, callback = std::move(callback)](DependencyStatus status) {
        life->RunIfAlive([&] {
          if (status == DependencyStatus::Available) {
            InitializeFirebase();
          } else {
            Debug::LogError(std::string("Firebase Messaging : Could not resolve all Firebase dependencies: ") +
                            DependencyStatusName(status));
            // Remote configuration stays on its defaults; its notice still
            // comes, so whoever waits for it goes on.
            if (FirebaseRemoteConfigManager* config = RemoteConfig.get()) config->onFetchCompleted.Raise();
          }
          // Runs after success and failure alike, so the caller learns that the check is over, not
          // how it went.
          if (callback) callback();
        });
      });
}

void FirebaseManager::Disable() {
  if (FirebaseAnalyticsManager* analytics = Analytics.get()) analytics->Disable();
}

// A manager without a reference is skipped and the rest still start. Analytics comes before the
// links because a received link sends an event, which would be dropped if analytics were not yet
// initialised.
void FirebaseManager::InitializeFirebase() {
  Debug::Log("FirebaseManager.Instance.Messaging.Init();");
  if (FirebaseMessagingManager* m = Messaging.get()) m->Init();
  Debug::Log("FirebaseManager.Instance.Analytics.Init();");
  if (FirebaseAnalyticsManager* a = Analytics.get()) a->Init();
  Debug::Log("FirebaseDynamicLinksManager.Init();");
  if (FirebaseDynamicLinksManager* d = DynamicLinks.get()) d->Init();
  Debug::Log("RemoteConfig.Init()");
  if (FirebaseRemoteConfigManager* r = RemoteConfig.get()) r->Initialize();
  Debug::Log("Firebase Init finished");
}
