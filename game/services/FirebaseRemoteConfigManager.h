#pragma once
// The game's remote configuration: a built-in table of keys with their
// defaults, one fetch per run started by FirebaseManager, the notice
// onFetchCompleted when that fetch has ended, and typed reads that answer
// from the table until then and from the backend SDK afterwards.
//
// The fetch ends on one of the SDK's pool threads: its log lines, the flags
// and the onFetchCompleted handlers run there. Reads are made on the main
// thread. A handler added after the notice was raised runs at once.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/BackendSdkRemoteConfig.h"
#include "game/services/OnceNotice.h"
#include "game/services/ServiceLifetime.h"

class FirebaseRemoteConfigManager : public engine::MonoBehaviour {
 public:
  // Cache expiry of the run's one fetch.
  static constexpr double kCacheExpirationSeconds = 30 * 60;

  FirebaseRemoteConfigManager();
  // Copies the authored switch only.
  FirebaseRemoteConfigManager(const FirebaseRemoteConfigManager& other);

  static FirebaseRemoteConfigManager* Instance() { return s_instance; }
  // The built-in values in force until the first fetch completes.
  static engine::RemoteConfigDefaults BuiltInDefaults();

  void Awake() override;
  void OnDestroy() override;

  // Called by FirebaseManager once its dependency check has answered.
  void Initialize();

  bool GetValueBool(std::string_view key) const;
  std::string GetValueString(std::string_view key) const;
  std::int64_t GetValueLong(std::string_view key) const;
  double GetValueDouble(std::string_view key) const;
  std::vector<std::uint8_t> GetValueBytes(std::string_view key) const;

  // Which source reads use: the built-in table until the fetch has ended.
  bool IsInitialized() const { return isInitialized_; }
  bool IsFetching() const { return isFetching_; }
  void setIsFetching(bool fetching) { isFetching_ = fetching; }

  // The built-in table, in its order.
  const engine::RemoteConfigDefaults& defaults() const { return defaults_; }

  OnceNotice onFetchCompleted;
  // Authored: no fetch, the built-in defaults stay in force.
  bool m_IsForceDefault = false;

 private:
  void OnFetchEnded(engine::BackendTaskOutcome outcome);
  const engine::RemoteConfigDefault* FindDefault(std::string_view key) const;

  static std::atomic<FirebaseRemoteConfigManager*> s_instance;

  std::atomic<bool> isFetching_{false};
  std::atomic<bool> isInitialized_{false};
  engine::RemoteConfigDefaults defaults_;
  std::shared_ptr<ServiceLifetime> lifetime_ = ServiceLifetime::Make();
};
