/*
 * Answers typed configuration reads from one of two sources, chosen by isInitialized_: the
 * component's own table until the fetch has ended, the backend SDK from then on. Initialize hands
 * the table to the SDK, then either finishes at once under m_IsForceDefault or starts the fetch,
 * whose end reaches OnFetchEnded. Both paths set isInitialized_ before raising onFetchCompleted,
 * so a handler that reads a value already gets it from the SDK. The flag is set whatever the
 * outcome, so a failed fetch moves the reads to the SDK too.
 */
#include "game/services/FirebaseRemoteConfigManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/format/DateTime.h"
#include "engine/platform/BackendSdk.h"

using namespace engine;

std::atomic<FirebaseRemoteConfigManager*> FirebaseRemoteConfigManager::s_instance{nullptr};

RemoteConfigDefaults FirebaseRemoteConfigManager::BuiltInDefaults() {
  return {
      {"show_onloaded_ad", true},
      {"reward_enabled", true},
      {"interstitial_enabled", true},
      {"banner_enabled", true},
      {"multiplayer_lobby_enabled", true},
      {"splash_crosspromotion_enabled", false},
      {"splash_enable_interstitial", true},
      {"crosspromotion_spenders", true},
      {"splash_crosspromotion_ad_order", std::string("APPA;APPB")},
      {"splash_crosspromotion_btn_continue", true},
      {"sayollo_enable", false},
  };
}

namespace {

// Local time text for a log line; when the milliseconds give no date, the plain number is shown
// instead.
std::string DateText(std::int64_t unixMs) {
  auto date = DateTime::FromUnixTimeMilliseconds(unixMs);
  return date ? date->ToLocalTime().ToString() : std::to_string(unixMs);
}

// A default read as a number: a bool is 1 or 0, a text reads as the SDK
// reads a fetched text (0 when it is no number).
double NumberOf(const RemoteConfigDefault& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b ? 1.0 : 0.0;
  return RemoteConfigValue{std::get<std::string>(value)}.DoubleValue();
}

std::string TextOf(const RemoteConfigDefault& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  return std::get<std::string>(value);
}

}  // namespace

// The table is built with the component, not when it starts: the dependency
// check answers on a pool thread and may reach Initialize before the
// component's first frame.
FirebaseRemoteConfigManager::FirebaseRemoteConfigManager() : defaults_(BuiltInDefaults()) {}

// Atomics cannot be copied, so the copy is written by hand. The flags, the notice and the lifetime
// take their initial values: a copy starts as not yet fetched.
FirebaseRemoteConfigManager::FirebaseRemoteConfigManager(const FirebaseRemoteConfigManager& other)
    : MonoBehaviour(other), m_IsForceDefault(other.m_IsForceDefault), defaults_(BuiltInDefaults()) {}

void FirebaseRemoteConfigManager::Awake() {
  FirebaseRemoteConfigManager* expected = nullptr;
  // A failed exchange writes the present holder into `expected`. Only a different holder makes
  // this component a duplicate; a repeated Awake on the holder itself passes.
  if (!s_instance.compare_exchange_strong(expected, this) && expected != this) {
    Destroy(gameObject());
    return;
  }
  DontDestroyOnLoad(gameObject());
}

void FirebaseRemoteConfigManager::OnDestroy() {
  // The fetch callback asks this same lifetime object before it touches the component, so a late
  // answer from a pool thread is dropped once it has ended.
  lifetime_->End();
  FirebaseRemoteConfigManager* self = this;
  // Clears the pointer only while it still names this component, so a duplicate removed by Awake
  // leaves the real holder in place.
  s_instance.compare_exchange_strong(self, nullptr);
}

void FirebaseRemoteConfigManager::Initialize() {
  auto& sdk = BackendSdk::Instance().remoteConfig();
  // Comes before either path sets isInitialized_: from then on reads ask the SDK and no longer
  // look at defaults_.
  sdk.SetDefaultsAsync(defaults_);
  if (m_IsForceDefault) {
    isFetching_ = false;
    isInitialized_ = true;
    onFetchCompleted.Raise();
    return;
  }
  // The callback holds its own reference, so the lifetime object can still be asked after the
  // component and its member are gone.
  auto life = lifetime_;
  sdk.FetchAsync(kCacheExpirationSeconds, [this, life](BackendTaskOutcome outcome) {
    life->RunIfAlive([&] { OnFetchEnded(outcome); });
  });
}

void FirebaseRemoteConfigManager::OnFetchEnded(BackendTaskOutcome outcome) {
  switch (outcome) {
    case BackendTaskOutcome::Cancelled: Debug::Log("Fetch canceled."); break;
    case BackendTaskOutcome::Faulted: Debug::Log("Fetch encountered an error."); break;
    case BackendTaskOutcome::Completed: Debug::Log("Fetch completed successfully!"); break;
  }
  isFetching_ = false;
  auto& sdk = BackendSdk::Instance().remoteConfig();
  RemoteConfigInfo info = sdk.info();
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Pending: Debug::Log("Latest Fetch call still pending."); break;
    case LastFetchStatus::Failure:
      // Only these two reasons are logged; another one passes silently, and the notice is still
      // raised below.
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
        Debug::Log("Fetch throttled until " + DateText(info.throttledEndTimeMs));
      else if (info.lastFetchFailureReason == FetchFailureReason::Error)
        Debug::Log("Fetch failed for unknown reason");
      break;
    case LastFetchStatus::Success: {
      isFetching_ = true;
      // `info` is a local and the activation may end after this function has returned, so both
      // lambdas carry a copy of the time.
      std::int64_t fetchTime = info.fetchTimeMs;
      // The activation's end is told on the main thread.
      sdk.ActivateAsync([fetchTime](bool) {
        MainThreadQueue::Instance().Post([fetchTime] {
          Debug::Log("Remote data loaded and ready (last fetch time " + DateText(fetchTime) + ").");
        });
      });
      break;
    }
  }
  isInitialized_ = true;
  onFetchCompleted.Raise();
}

// The pointer leads into defaults_, which is filled by the constructor and not changed here
// afterwards. On nullptr each read gives its own empty answer: false, "", 0, 0.0 or no bytes.
const RemoteConfigDefault* FirebaseRemoteConfigManager::FindDefault(std::string_view key) const {
  for (const auto& [k, v] : defaults_)
    if (k == key) return &v;
  return nullptr;
}

bool FirebaseRemoteConfigManager::GetValueBool(std::string_view key) const {
  if (isInitialized_) return BackendSdk::Instance().remoteConfig().GetValue(key).BooleanValue();
  const RemoteConfigDefault* v = FindDefault(key);
  if (!v) return false;
  if (const bool* b = std::get_if<bool>(v)) return *b;
  // A text default converts by the same rules as a fetched text.
  return RemoteConfigValue{std::get<std::string>(*v)}.BooleanValue();
}

std::string FirebaseRemoteConfigManager::GetValueString(std::string_view key) const {
  if (isInitialized_) return BackendSdk::Instance().remoteConfig().GetValue(key).StringValue();
  const RemoteConfigDefault* v = FindDefault(key);
  return v ? TextOf(*v) : "";
}

std::int64_t FirebaseRemoteConfigManager::GetValueLong(std::string_view key) const {
  if (isInitialized_) return BackendSdk::Instance().remoteConfig().GetValue(key).LongValue();
  const RemoteConfigDefault* v = FindDefault(key);
  if (!v) return 0;
  double d = std::trunc(NumberOf(*v));
  // Converting a double outside the 64-bit range is undefined in C++, so such a default reads as
  // 0; the limit lies just below 2^63, about 9.22e18. Within it the fraction is cut toward zero:
  // 2.9 gives 2, -2.9 gives -2, and a bool true gives 1.
  constexpr double kLimit = 9.2e18;  // inside the 64-bit range
  return d > kLimit || d < -kLimit ? 0 : static_cast<std::int64_t>(d);
}

double FirebaseRemoteConfigManager::GetValueDouble(std::string_view key) const {
  if (isInitialized_) return BackendSdk::Instance().remoteConfig().GetValue(key).DoubleValue();
  const RemoteConfigDefault* v = FindDefault(key);
  return v ? NumberOf(*v) : 0.0;
}

std::vector<std::uint8_t> FirebaseRemoteConfigManager::GetValueBytes(std::string_view key) const {
  if (isInitialized_) return BackendSdk::Instance().remoteConfig().GetValue(key).ByteArrayValue();
  // Before the fetch: the default's text as UTF-8 bytes; none for a key not in the table.
  const RemoteConfigDefault* v = FindDefault(key);
  if (!v) return {};
  // A bool goes out as its word: true becomes the four bytes of "true", not a single byte 1.
  std::string text = TextOf(*v);
  return {text.begin(), text.end()};
}
