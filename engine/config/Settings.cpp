/*
 * Looks settings up by key in four layers (overrides, environment, file, defaults) and converts
 * their text to the type asked for. The getters share Lookup, which searches under the mutex; the
 * typed ones send text they cannot convert to ReportBadValue and return the caller's fallback. A
 * secret key may have no default, and its value is left out of Describe and of the error lines.
 * The mutex is not recursive, so methods let go of it before they call one another or write to the
 * log.
 */
#include "engine/config/Settings.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/config/XdgDirs.h"
#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A settings file is a few lines; reading a huge one would take the
// memory of the whole game.
constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

std::string Quoted(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '"';
  out += s;
  out += '"';
  return out;
}

std::string DoubleText(double value) {
  // Shortest text that reads back as the same double.
  char buffer[64];
  // The shortest form of a double takes far fewer than 64 characters, so the buffer cannot run
  // out. to_chars writes no terminator, hence the end pointer below, and ignores the locale, so
  // GetDouble can read the text back.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

const char* SourceName(Settings::Source source) {
  switch (source) {
    case Settings::Source::Override: return "override";
    case Settings::Source::Environment: return "environment";
    case Settings::Source::File: return "file";
    case Settings::Source::Default: return "default";
    case Settings::Source::None: break;
  }
  return "not set";
}

}  // namespace

Settings& Settings::Instance() {
  static Settings settings;
  return settings;
}

std::filesystem::path Settings::DefaultFilePath() {
  return XdgBaseDir("XDG_CONFIG_HOME", ".config") / "redline" / "settings.json";
}

// Turns "audio.master-volume" into "REDLINE_AUDIO_MASTER_VOLUME". Dots and dashes both become
// underscores, so "a.b" and "a-b" read the same variable.
std::string Settings::EnvironmentName(std::string_view key) {
  std::string name = "REDLINE_";
  for (char c : key) {
    if (c == '.' || c == '-') {
      name += '_';
    } else {
      name += ToUpperAscii(c);
    }
  }
  return name;
}

// A later default replaces an earlier one. The inner block ends the lock before the error is
// logged, so a log sink may itself read settings.
void Settings::SetDefault(std::string_view key, std::string_view value) {
  {
    std::lock_guard lock(mutex_);
    if (!secrets_.contains(key)) {
      defaults_.insert_or_assign(std::string(key), std::string(value));
      return;
    }
  }
  Debug::LogError("Settings: " + Quoted(key) + " is secret and cannot have a default; ignored");
}

// Without this overload a string literal would pick the bool one, because pointer to bool is a
// built-in conversion and ranks above the one to string_view.
void Settings::SetDefault(std::string_view key, const char* value) { SetDefault(key, std::string_view(value)); }
void Settings::SetDefault(std::string_view key, int value) { SetDefault(key, std::string_view(std::to_string(value))); }
void Settings::SetDefault(std::string_view key, bool value) { SetDefault(key, value ? "true" : "false"); }
void Settings::SetDefault(std::string_view key, double value) { SetDefault(key, std::string_view(DoubleText(value))); }

void Settings::SetOverride(std::string_view key, std::string_view value) {
  std::lock_guard lock(mutex_);
  overrides_.insert_or_assign(std::string(key), std::string(value));
}

void Settings::SetOverride(std::string_view key, const char* value) { SetOverride(key, std::string_view(value)); }
void Settings::SetOverride(std::string_view key, int value) { SetOverride(key, std::string_view(std::to_string(value))); }
void Settings::SetOverride(std::string_view key, bool value) { SetOverride(key, value ? "true" : "false"); }
void Settings::SetOverride(std::string_view key, double value) { SetOverride(key, std::string_view(DoubleText(value))); }

// Works in either order with SetDefault: a default set earlier is removed here, and one set later
// is refused there. Overrides, environment and file may still supply the value.
void Settings::DeclareSecret(std::string_view key) {
  bool droppedDefault = false;
  {
    std::lock_guard lock(mutex_);
    secrets_.emplace(key);
    if (auto it = defaults_.find(key); it != defaults_.end()) {
      defaults_.erase(it);
      droppedDefault = true;
    }
  }
  if (droppedDefault) {
    Debug::LogError("Settings: " + Quoted(key) + " is secret and cannot have a default; the default was dropped");
  }
}

// Notes the key in installedSecrets_ as well, so it stays secret after ResetForTests. The lock has
// to end before DeclareSecret, which takes the same mutex.
SecretSetting::SecretSetting(std::string_view key) {
  Settings& settings = Settings::Instance();
  {
    std::lock_guard lock(settings.mutex_);
    settings.installedSecrets_.emplace(key);
  }
  settings.DeclareSecret(key);
}

bool Settings::IsSecret(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return secrets_.contains(key);
}

// The first layer that has the key wins, even with an empty value: a variable set to nothing hides
// the file and the default. The secret flag is read under the same lock as the value, so the two
// belong together.
std::optional<Settings::Found> Settings::Lookup(std::string_view key) const {
  std::lock_guard lock(mutex_);
  bool secret = secrets_.contains(key);
  if (auto it = overrides_.find(key); it != overrides_.end()) return Found{it->second, Source::Override, secret};
  if (const char* env = std::getenv(EnvironmentName(key).c_str()); env != nullptr) {
    return Found{env, Source::Environment, secret};
  }
  if (auto it = file_.find(key); it != file_.end()) return Found{it->second, Source::File, secret};
  if (auto it = defaults_.find(key); it != defaults_.end()) return Found{it->second, Source::Default, secret};
  return std::nullopt;
}

void Settings::ReportBadValue(std::string_view key, const Found& found, std::string_view typeName) const {
  std::string line = "Settings: " + Quoted(key);
  // For a secret only the key and the layer are named, which still tells where to correct it.
  if (!found.secret) line += " = " + Quoted(found.value);
  line += " (from ";
  line += SourceName(found.source);
  line += ") is not ";
  line += typeName;
  line += "; using the fallback";
  Debug::LogError(line);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  std::optional<Found> found = Lookup(key);
  // The fallback is for a key found in no layer; an empty value is returned as it is.
  return found ? std::move(found->value) : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) const {
  std::optional<Found> found = Lookup(key);
  if (!found) return fallback;
  const std::string& text = found->value;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: "12px" stops at the p, "1.5" at the dot, and a leading
  // space or plus sign fails at once. A value too large for int sets ec. Each of these is reported
  // and gives the fallback.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
    ReportBadValue(key, *found, "an integer");
    return fallback;
  }
  return value;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  std::optional<Found> found = Lookup(key);
  if (!found) return fallback;
  // Letter case does not matter, so "YES" and "On" count as true. Other words, and empty text, are
  // reported.
  std::string text = ToLowerAscii(found->value);
  if (text == "1" || text == "true" || text == "yes" || text == "on") return true;
  if (text == "0" || text == "false" || text == "no" || text == "off") return false;
  ReportBadValue(key, *found, "a boolean");
  return fallback;
}

double Settings::GetDouble(std::string_view key, double fallback) const {
  std::optional<Found> found = Lookup(key);
  if (!found) return fallback;
  const std::string& text = found->value;
  double value = 0.0;
  // The decimal sign is a dot whatever the locale. Exponents are accepted, so "1e3" gives 1000,
  // and so are "inf" and "nan", which callers that need a finite number must check for.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
    ReportBadValue(key, *found, "a number");
    return fallback;
  }
  return value;
}

bool Settings::Has(std::string_view key) const { return Lookup(key).has_value(); }

Settings::Source Settings::SourceOf(std::string_view key) const {
  std::optional<Found> found = Lookup(key);
  return found ? found->source : Source::None;
}

// Reads and parses without the lock, then swaps the finished layer in, so other threads see the
// old file or the new one and no mixture. A missing file gives an empty layer without a message. A
// faulty one is logged and also clears what an earlier load brought in.
void Settings::LoadFile(const std::filesystem::path& path) {
  Layer loaded;
  std::string problem;
  std::vector<std::string> ignoredKeys;

  std::error_code ec;
  bool exists = std::filesystem::exists(path, ec);
  // If the size cannot be read, ec is set and the size test is skipped; the attempt to open the
  // file then decides.
  const std::uintmax_t size = exists ? std::filesystem::file_size(path, ec) : 0;
  if (exists && !ec && size > kMaxFileBytes) {
    problem = "is larger than 1 MiB (" + std::to_string(size) + " bytes)";
  } else if (exists) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    // An empty file does not count as a read failure: it gets past this test and is reported by
    // the parser as invalid JSON.
    if (!in || in.bad()) {
      problem = "cannot be read";
    } else {
      try {
        nlohmann::json doc = nlohmann::json::parse(text.str());
        if (!doc.is_object()) {
          problem = "must hold a JSON object";
        } else {
          // Values are kept as text like those of the other layers, so true becomes "true" and
          // 0.50 becomes "0.5". Keys are taken from the top level only: "audio.volume" has to be
          // written as one name, since a nested object, like an array or null, is ignored with a
          // message.
          for (const auto& [key, value] : doc.items()) {
            if (value.is_string()) {
              loaded.emplace(key, value.get<std::string>());
            } else if (value.is_boolean()) {
              loaded.emplace(key, value.get<bool>() ? "true" : "false");
            } else if (value.is_number_integer() || value.is_number_unsigned()) {
              loaded.emplace(key, value.dump());
            } else if (value.is_number_float()) {
              loaded.emplace(key, DoubleText(value.get<double>()));
            } else {
              ignoredKeys.push_back(key);
            }
          }
        }
      } catch (const nlohmann::json::parse_error& e) {
        // The parser's own message quotes the text around the fault, which
        // may be a secret: report the position only.
        problem = "is not valid JSON (error at byte " + std::to_string(e.byte) + ")";
      } catch (const nlohmann::json::exception&) {
        problem = "is not valid JSON";
      }
    }
  }

  // A file with a problem contributes nothing, not even the keys read before the fault.
  if (!problem.empty()) loaded.clear();
  {
    std::lock_guard lock(mutex_);
    file_ = std::move(loaded);
    filePath_ = path;
  }
  if (!problem.empty()) {
    Debug::LogError("Settings: " + path.string() + " " + problem + "; ignored");
    return;
  }
  for (const std::string& key : ignoredKeys) {
    Debug::LogError("Settings: " + path.string() + ": " + Quoted(key) +
                    " must be a string, number or bool; ignored");
  }
}

// Lists the keys of the override, file and default layers and the declared secrets. A key that
// exists only as an environment variable does not appear, since nothing here names it. The keys
// are copied out first because Lookup and IsSecret take the mutex themselves.
std::string Settings::Describe() const {
  std::set<std::string, std::less<>> keys;
  std::filesystem::path filePath;
  {
    std::lock_guard lock(mutex_);
    for (const auto& layer : {&overrides_, &file_, &defaults_})
      for (const auto& [key, value] : *layer) keys.insert(key);
    keys.insert(secrets_.begin(), secrets_.end());
    filePath = filePath_;
  }

  std::string out = "Settings (highest first: override, environment REDLINE_<KEY>, file";
  if (!filePath.empty()) out += " " + filePath.string();
  out += ", default):\n";
  for (const std::string& key : keys) {
    std::optional<Found> found = Lookup(key);
    out += "  " + key + " = ";
    // Asked separately because found, which also carries the flag, is empty for a secret that is
    // not set.
    if (IsSecret(key)) {
      out += found ? "(set)" : "(not set)";
    } else {
      out += found ? Quoted(found->value) : "(not set)";
    }
    if (found) {
      out += "  [";
      out += SourceName(found->source);
      if (found->source == Source::Environment) out += " " + EnvironmentName(key);
      out += "]";
    }
    out += '\n';
  }
  return out;
}

void Settings::ResetForTests() {
  std::lock_guard lock(mutex_);
  overrides_.clear();
  file_.clear();
  defaults_.clear();
  // Keys installed through SecretSetting stay secret; those declared only through DeclareSecret
  // are forgotten. Environment variables are not touched, so they still answer after a reset.
  secrets_ = installedSecrets_;
  filePath_.clear();
}

}  // namespace engine
