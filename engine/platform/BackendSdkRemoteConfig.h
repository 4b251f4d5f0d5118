#pragma once
// The remote-configuration part of the backend SDK stand-in.
//
// - In-app defaults are handed over asynchronously.
// - A fetch reads a flat JSON object from the source named by the setting
//   "backend.remote_config": a file path, or an http(s) address. With no
//   source the fetch fails and the defaults stay in force. A successful fetch
//   younger than the cache expiry is reused without reading the source.
// - Fetched values wait until Activate; activated values and the last fetch
//   are kept in "remote_config.json" in the data directory, so a later run
//   starts from them.
// - Reads answer the activated value, else the in-app default, else the
//   static value (false, "", 0).
// Fetch, activation and defaults answer on pool threads.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/BackendSdkTypes.h"

namespace engine {

using RemoteConfigDefault = std::variant<bool, std::string>;
using RemoteConfigDefaults = std::vector<std::pair<std::string, RemoteConfigDefault>>;

enum class RemoteValueSource { Static, Default, Remote };

// One value as the SDK keeps it: text, converted on each read.
struct RemoteConfigValue {
  std::string text;
  RemoteValueSource source = RemoteValueSource::Static;

  // "1", "true", "t", "yes", "y", "on" (any case) are true; anything else false.
  bool BooleanValue() const;
  const std::string& StringValue() const { return text; }
  // The whole text as a number, else 0.
  std::int64_t LongValue() const;
  double DoubleValue() const;
  std::vector<std::uint8_t> ByteArrayValue() const { return {text.begin(), text.end()}; }
};

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct RemoteConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  std::int64_t throttledEndTimeMs = 0;  // unix ms
  std::int64_t fetchTimeMs = 0;         // unix ms of the last successful fetch, 0 for none
};

// What the next fetch answers, bypassing its source (tests).
struct RemoteFetchScript {
  BackendTaskOutcome outcome = BackendTaskOutcome::Completed;
  LastFetchStatus status = LastFetchStatus::Success;
  FetchFailureReason reason = FetchFailureReason::Invalid;
  std::int64_t throttledEndTimeMs = 0;
  std::map<std::string, std::string> values;  // fetched values, for a success
};

class BackendSdkRemoteConfig {
 public:
  static constexpr const char* kSourceSetting = "backend.remote_config";
  static constexpr const char* kStateFile = "remote_config.json";

  void SetDefaultsAsync(RemoteConfigDefaults defaults, std::function<void()> done = nullptr);
  void FetchAsync(double cacheExpirationSeconds, std::function<void(BackendTaskOutcome)> done);
  // Answers true when there were fetched values not yet active.
  void ActivateAsync(std::function<void(bool activated)> done);

  RemoteConfigInfo info() const;
  RemoteConfigValue GetValue(std::string_view key) const;

  // ---- tests ----
  void ScriptNextFetch(RemoteFetchScript script);
  // Fetch requests made so far.
  int fetchCount() const;
  void ResetForTests();

 private:
  void LoadStateLocked() const;
  void SaveStateLocked() const;
  // Ends a fetch with its values (on a pool thread).
  void FinishFetch(std::optional<std::map<std::string, std::string>> values, std::string problem,
                   std::function<void(BackendTaskOutcome)> done);

  mutable std::mutex mutex_;
  mutable bool loaded_ = false;
  mutable std::map<std::string, std::string, std::less<>> active_;
  mutable std::map<std::string, std::string, std::less<>> fetched_;
  mutable bool fetchedPending_ = false;
  mutable RemoteConfigInfo info_;
  std::map<std::string, std::string, std::less<>> defaults_;
  std::optional<RemoteFetchScript> script_;
  int fetchCount_ = 0;
};

}  // namespace engine
