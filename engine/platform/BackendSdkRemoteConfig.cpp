#include "engine/platform/BackendSdkRemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/config/Clock.h"
#include "engine/config/DataDir.h"
#include "engine/config/Settings.h"
#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/PlatformFiles.h"

namespace engine {

namespace {

using Values = std::map<std::string, std::string>;

std::string TextOf(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_null()) return "";
  return v.dump();
}

// A flat JSON object of key -> value; nullopt (with the reason) otherwise.
std::optional<Values> ParseValues(const std::string& text, std::string& problem) {
  auto parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    problem = "the remote configuration is not a JSON object";
    return std::nullopt;
  }
  Values values;
  for (auto it = parsed.begin(); it != parsed.end(); ++it) values[it.key()] = TextOf(it.value());
  return values;
}

bool IsHttp(std::string_view s) {
  return StartsWithIgnoreCaseAscii(s, "http://") || StartsWithIgnoreCaseAscii(s, "https://");
}

}  // namespace

bool RemoteConfigValue::BooleanValue() const {
  static const char* const kTrue[] = {"1", "true", "t", "yes", "y", "on"};
  std::string l = ToLowerAscii(text);
  return std::any_of(std::begin(kTrue), std::end(kTrue), [&](const char* t) { return l == t; });
}

std::int64_t RemoteConfigValue::LongValue() const {
  std::int64_t v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return ec == std::errc() && p == text.data() + text.size() ? v : 0;
}

double RemoteConfigValue::DoubleValue() const {
  if (text.empty()) return 0.0;
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double v = 0.0;
  in >> v;
  return in && in.peek() == std::char_traits<char>::eof() ? v : 0.0;
}

void BackendSdkRemoteConfig::LoadStateLocked() const {
  if (loaded_) return;
  loaded_ = true;
  auto text = platform_files::ReadAll(DataDir::PathFor(kStateFile));
  if (!text) return;
  auto state = nlohmann::json::parse(*text, nullptr, false);
  if (state.is_discarded() || !state.is_object()) {
    Debug::LogError("BackendSdk: remote configuration state is damaged; starting from the defaults");
    return;
  }
  auto readMap = [&](const char* name, std::map<std::string, std::string, std::less<>>& out) {
    if (auto it = state.find(name); it != state.end() && it->is_object())
      for (auto v = it->begin(); v != it->end(); ++v) out[v.key()] = TextOf(v.value());
  };
  readMap("active", active_);
  readMap("fetched", fetched_);
  fetchedPending_ = state.value("fetchedPending", false);
  info_.fetchTimeMs = state.value("fetchTimeMs", std::int64_t{0});
  if (info_.fetchTimeMs > 0) info_.lastFetchStatus = LastFetchStatus::Success;
}

void BackendSdkRemoteConfig::SaveStateLocked() const {
  nlohmann::ordered_json state;
  state["active"] = active_;
  state["fetched"] = fetched_;
  state["fetchedPending"] = fetchedPending_;
  state["fetchTimeMs"] = info_.fetchTimeMs;
  auto path = DataDir::PathFor(kStateFile);
  if (!platform_files::WriteAtomically(path, platform_files::JsonText(state)))
    Debug::LogError("BackendSdk: cannot write " + path.string());
}

void BackendSdkRemoteConfig::SetDefaultsAsync(RemoteConfigDefaults defaults, std::function<void()> done) {
  {
    // Applied at once so that no read after this call can miss a default;
    // only the answer is asynchronous.
    std::lock_guard lock(mutex_);
    for (auto& [key, value] : defaults)
      defaults_[key] = std::holds_alternative<bool>(value) ? (std::get<bool>(value) ? "true" : "false")
                                                            : std::get<std::string>(value);
  }
  if (done) WorkerPool::Shared().Submit(std::move(done));
}

void BackendSdkRemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(BackendTaskOutcome)> done) {
  std::unique_lock lock(mutex_);
  LoadStateLocked();
  ++fetchCount_;
  if (script_) {
    RemoteFetchScript s = std::move(*script_);
    script_.reset();
    lock.unlock();
    WorkerPool::Shared().Submit([this, s = std::move(s), done = std::move(done)] {
      {
        std::lock_guard l(mutex_);
        info_.lastFetchStatus = s.status;
        info_.lastFetchFailureReason = s.reason;
        info_.throttledEndTimeMs = s.throttledEndTimeMs;
        if (s.status == LastFetchStatus::Success) {
          fetched_ = {s.values.begin(), s.values.end()};
          fetchedPending_ = true;
          info_.fetchTimeMs = Clock::NowUtcMs();
          SaveStateLocked();
        }
      }
      if (done) done(s.outcome);
    });
    return;
  }

  const std::int64_t now = Clock::NowUtcMs();
  const double ageMs = static_cast<double>(now - info_.fetchTimeMs);
  if (info_.lastFetchStatus == LastFetchStatus::Success && info_.fetchTimeMs > 0 && ageMs >= 0.0 &&
      ageMs < cacheExpirationSeconds * 1000.0) {
    lock.unlock();
    backend_detail::AnswerOnPool(std::move(done), BackendTaskOutcome::Completed);
    return;
  }
  lock.unlock();

  std::string source = Settings::Instance().GetString(kSourceSetting);
  if (source.empty()) {
    WorkerPool::Shared().Submit([this, done = std::move(done)] {
      Debug::Log(std::string("BackendSdk: no remote configuration source is set (") + kSourceSetting +
                 "); the defaults stay");
      FinishFetch(std::nullopt, "", done);
    });
    return;
  }
  if (IsHttp(source)) {
    std::string endpoint = UrlEndpoint(source);
    HttpClient::Shared().Start(WebRequest::Get(source).setTimeout(15.0),
                               [this, endpoint, done = std::move(done)](WebResponse reply) mutable {
      WorkerPool::Shared().Submit([this, endpoint, reply = std::move(reply), done = std::move(done)] {
        std::string problem;
        std::optional<Values> values;
        if (!reply.ok())
          problem = "GET " + endpoint + " answered " + std::to_string(reply.status) +
                    (reply.error.empty() ? "" : " (" + reply.error + ")");
        else
          values = ParseValues(reply.text, problem);
        FinishFetch(std::move(values), problem, done);
      });
    });
    return;
  }
  WorkerPool::Shared().Submit([this, source, done = std::move(done)] {
    std::string problem;
    std::optional<Values> values;
    if (auto text = platform_files::ReadAll(source))
      values = ParseValues(*text, problem);
    else
      problem = "cannot read " + source;
    FinishFetch(std::move(values), problem, done);
  });
}

void BackendSdkRemoteConfig::FinishFetch(std::optional<Values> values, std::string problem,
                                         std::function<void(BackendTaskOutcome)> done) {
  if (!problem.empty()) Debug::LogError("BackendSdk: remote configuration fetch failed: " + problem);
  {
    std::lock_guard lock(mutex_);
    if (values) {
      fetched_ = {values->begin(), values->end()};
      fetchedPending_ = true;
      info_ = RemoteConfigInfo{LastFetchStatus::Success, FetchFailureReason::Invalid, 0, Clock::NowUtcMs()};
      SaveStateLocked();
    } else {
      info_.lastFetchStatus = LastFetchStatus::Failure;
      info_.lastFetchFailureReason = FetchFailureReason::Error;
    }
  }
  if (done) done(values ? BackendTaskOutcome::Completed : BackendTaskOutcome::Faulted);
}

void BackendSdkRemoteConfig::ActivateAsync(std::function<void(bool activated)> done) {
  bool activated = false;
  {
    std::lock_guard lock(mutex_);
    LoadStateLocked();
    if (fetchedPending_) {
      active_ = fetched_;
      fetchedPending_ = false;
      activated = true;
      SaveStateLocked();
    }
  }
  backend_detail::AnswerOnPool(std::move(done), activated);
}

RemoteConfigInfo BackendSdkRemoteConfig::info() const {
  std::lock_guard lock(mutex_);
  LoadStateLocked();
  return info_;
}

RemoteConfigValue BackendSdkRemoteConfig::GetValue(std::string_view key) const {
  std::lock_guard lock(mutex_);
  LoadStateLocked();
  if (auto it = active_.find(key); it != active_.end()) return {it->second, RemoteValueSource::Remote};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, RemoteValueSource::Default};
  return {};
}

void BackendSdkRemoteConfig::ScriptNextFetch(RemoteFetchScript script) {
  std::lock_guard lock(mutex_);
  script_ = std::move(script);
}

int BackendSdkRemoteConfig::fetchCount() const {
  std::lock_guard lock(mutex_);
  return fetchCount_;
}

void BackendSdkRemoteConfig::ResetForTests() {
  std::lock_guard lock(mutex_);
  loaded_ = false;
  active_.clear();
  fetched_.clear();
  fetchedPending_ = false;
  info_ = {};
  defaults_.clear();
  script_.reset();
  fetchCount_ = 0;
}

}  // namespace engine
