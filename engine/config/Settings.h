#pragma once
// Typed settings read through layers, highest first:
//   1. overrides set in code (tests, command-line options),
//   2. environment variables REDLINE_<KEY> (key upper-cased, '.' and '-' as '_'),
//   3. the settings file (a flat JSON object of string, number or bool values),
//   4. defaults registered in code.
// Secret keys (push keys, service tokens) have no default and their values are
// never logged nor described: messages about them name only the key. Every
// secret is declared where the settings are made, by a SecretSetting at
// static-initialisation time, so no path can read, log or describe one first.
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Settings {
 public:
  enum class Source { None, Override, Environment, File, Default };

  static Settings& Instance();

  // `$XDG_CONFIG_HOME/redline/settings.json`, else `~/.config/redline/settings.json`.
  static std::filesystem::path DefaultFilePath();
  // "server.url" -> "REDLINE_SERVER_URL".
  static std::string EnvironmentName(std::string_view key);

  void SetDefault(std::string_view key, std::string_view value);
  void SetDefault(std::string_view key, const char* value);
  void SetDefault(std::string_view key, int value);
  void SetDefault(std::string_view key, bool value);
  void SetDefault(std::string_view key, double value);

  void SetOverride(std::string_view key, std::string_view value);
  void SetOverride(std::string_view key, const char* value);
  void SetOverride(std::string_view key, int value);
  void SetOverride(std::string_view key, bool value);
  void SetOverride(std::string_view key, double value);

  void DeclareSecret(std::string_view key);
  bool IsSecret(std::string_view key) const;

  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  // A value that does not parse as the asked type answers the fallback and
  // logs one error line.
  int GetInt(std::string_view key, int fallback) const;
  // "1", "true", "yes", "on" and "0", "false", "no", "off", in any case.
  bool GetBool(std::string_view key, bool fallback) const;
  double GetDouble(std::string_view key, double fallback) const;
  bool Has(std::string_view key) const;
  // Which layer answers for `key` now.
  Source SourceOf(std::string_view key) const;

  // Replaces the file layer with the file's values. A missing file leaves the
  // layer empty; an unreadable or malformed one, or one over 1 MiB, is
  // logged in one line and ignored.
  void LoadFile(const std::filesystem::path& path = DefaultFilePath());

  // One line per known key: its value (secrets as "(set)" / "(not set)") and
  // the layer it comes from; for --help style output.
  std::string Describe() const;

  // Forgets every default, override and the file layer, and every secret
  // but those of SecretSetting.
  void ResetForTests();

 private:
  struct Found {
    std::string value;
    Source source = Source::None;
    bool secret = false;
  };
  std::optional<Found> Lookup(std::string_view key) const;
  void ReportBadValue(std::string_view key, const Found& found, std::string_view typeName) const;

  using Layer = std::map<std::string, std::string, std::less<>>;
  mutable std::mutex mutex_;
  Layer overrides_;
  Layer file_;
  Layer defaults_;
  std::set<std::string, std::less<>> secrets_;
  std::set<std::string, std::less<>> installedSecrets_;  // from SecretSetting; kept across resets
  std::filesystem::path filePath_;
  friend struct SecretSetting;
};

// Declares a secret for the whole run, at static-initialisation time:
//   static const engine::SecretSetting kPushKey("push.key");
struct SecretSetting {
  explicit SecretSetting(std::string_view key);
};

}  // namespace engine
