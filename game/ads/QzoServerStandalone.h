#pragma once
// Remote properties fetched straight from the maker's properties endpoint,
// without the ads plugin, and kept in the preferences; read back with
// defaults as the plugin's are. Nothing in the game starts it.
//
// The reply is one text of '#'-separated fields read as groups:
//   "setprop" # name # value         an integer property
//   "setstringprop" # name # value   a text property
//   "should_consent_gdpr" # value    whether consent must be asked
// and any other field is skipped on its own. A property p is stored under
// "rmcfg_setprop_p" or "rmcfg_setstringprop_p", the consent field under
// "ShouldConsentGDPR".
//
// The reply is outside input that names preference keys, so it is bounded:
// at most kMaxReplyBytes (a longer one is refused whole), names of 1 to
// kMaxNameLength letters, digits, '_', '-' or '.', values of at most
// kMaxValueBytes and at most kMaxProperties properties per reply. A group
// that breaks a rule is skipped (and counted in one log line); the groups
// around it are kept. A failed request stores nothing and keeps what
// earlier replies stored.
//
// The request runs on the network thread, which writes the two flags; the
// main thread waits for it frame by frame, then parses and alone writes the
// preferences.
#include <atomic>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

class QzoServerStandalone : public engine::MonoBehaviour {
 public:
  // Setting that gives the request address; empty (the default) fetches nothing.
  static constexpr const char* kUrlSetting = "ads.standalone_url";

  static constexpr size_t kMaxReplyBytes = 64 * 1024;
  static constexpr size_t kMaxNameLength = 64;
  static constexpr size_t kMaxValueBytes = 4 * 1024;
  static constexpr int kMaxProperties = 256;

  static constexpr const char* playerPrefFormat = "rmcfg_{0}_{1}";
  static constexpr const char* intProp = "setprop";
  static constexpr const char* stringProp = "setstringprop";
  static constexpr const char* shouldConsentKey = "should_consent_gdpr";
  static constexpr const char* kShouldConsentPref = "ShouldConsentGDPR";

  // ---- authored ----
  // Taken from kUrlSetting at creation when none is authored.
  std::string _url;
  // The whole exchange's limit, on the wall clock.
  int _timeoutMs = 45000;

  void Initialize();

  static int GetIntProperty(const std::string& key, int defaultValue);
  static std::string GetStringProperty(const std::string& key, const std::string& defaultValue);

  // A request is under way; a reply has been parsed to its end.
  static bool IsFetching() { return m_isFetching; }
  static bool RequestFinished() { return m_requestFinished; }
  // Both flags as at the start of a run (tests).
  static void ResetForTests();

  void Awake() override;

 private:
  engine::Routine iFetch(std::string url, int timeoutMs);
  static void Parse(std::string_view response);

  static std::atomic<bool> m_isFetching;
  static std::atomic<bool> m_requestFinished;
};
