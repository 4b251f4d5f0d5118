/*
 * Turns the player's saved settings into one byte image and back. Saving walks the configuration's
 * key list, puts a one-letter kind tag before each value's text and writes the pairs after a
 * count. Restoring parses the whole image into a temporary map, then checks each entry's key, tag
 * and text before storing it. Both static entry points work on a local serializer, so its map is a
 * staging area between bytes and preferences. Damage to the structure rejects the whole image,
 * while a bad entry costs just that entry.
 */
#include "game/race/ConfigurationSerializer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/format/BinaryReader.h"
#include "engine/format/BinaryWriter.h"
#include "engine/format/NumberFormat.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Configuration.h"

using namespace engine;

namespace {
constexpr const char* kPlayerNameKey = "player_name";
constexpr const char* kCountryKey = "UserCountry";
// An entry is at least two empty strings.
constexpr size_t kMinEntryBytes = 2;
}  // namespace

void ConfigurationSerializer::SetConfigurationKey(const std::string& id, const std::string& data) {
  m_configurationkeys.Set(id, data);
}

std::vector<std::uint8_t> ConfigurationSerializer::SerializeToByteArray() const {
  BinaryWriter writer;
  writer.WriteInt32(static_cast<int32_t>(m_configurationkeys.size()));
  for (const auto& [key, value] : m_configurationkeys) {
    writer.WriteString(key);
    writer.WriteString(value);
  }
  return writer.take();
}

bool ConfigurationSerializer::DeserializeFromByteArray(std::span<const std::uint8_t> bytes) {
  return DeserializeFromByteArray(bytes, 0, bytes.size());
}

bool ConfigurationSerializer::DeserializeFromByteArray(std::span<const std::uint8_t> bytes, std::size_t index,
                                                       std::size_t count) {
  // The count is compared with what is left after the index, because index + count could wrap
  // around for huge values. With 10 bytes and index 4, a count up to 6 passes.
  if (index > bytes.size() || count > bytes.size() - index) {
    Debug::LogError("ConfigurationSerializer: the slice lies outside the " + std::to_string(bytes.size()) +
                    " bytes given");
    return false;
  }
  BinaryReader reader(bytes.subspan(index, count));
  KeyMap entries;
  // The only real bound is the size of an entry: with 20 bytes left, a count above 10 cannot be
  // true and is refused before the loop starts.
  std::optional<int32_t> entryCount = reader.ReadCount(std::numeric_limits<int32_t>::max(), kMinEntryBytes);
  for (int32_t i = 0; entryCount && i < *entryCount; ++i) {
    std::optional<std::string> key = reader.ReadString();
    std::optional<std::string> value = reader.ReadString();
    // A failed read just ends the loop; the verdict comes from reader.ok() below.
    if (!key || !value) break;
    entries.Set(std::move(*key), std::move(*value));
  }
  if (!reader.ok()) {
    Debug::LogError("ConfigurationSerializer: the configuration image is truncated or malformed at byte " +
                    std::to_string(reader.position()) + " of " + std::to_string(count));
    return false;
  }
  // Leftover bytes mean that the count and the content disagree, so the image is refused although
  // each entry read well.
  if (reader.remaining() != 0) {
    Debug::LogError("ConfigurationSerializer: " + std::to_string(reader.remaining()) +
                    " bytes follow the last entry of the configuration image");
    return false;
  }
  m_configurationkeys = std::move(entries);
  return true;
}

std::string ConfigurationSerializer::FormatInt(int value) { return std::to_string(value); }

// Whole values with every digit; others in the shortest text that reads
// back to the same float.
std::string ConfigurationSerializer::FormatFloat(float value) {
  if (std::isfinite(value) && value == std::trunc(value)) return FormatWholeExact(value);
  if (!std::isfinite(value)) return FormatWholeExact(value);  // logs and writes "0"
  std::array<char, 64> buffer{};
  // std::to_chars ignores the locale, so the decimal mark is a point on every device: 0.1f becomes
  // "0.1".
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (ec != std::errc()) return FormatGeneral7(value);
  return std::string(buffer.data(), end);
}

std::vector<std::uint8_t> ConfigurationSerializer::getByteSave(int storyLevelCount) {
  Configuration& configuration = Configuration::Instance();
  ConfigurationSerializer serializer;
  for (const Configuration::CloudSaveKey& k : Configuration::CloudSaveKeys(storyLevelCount)) {
    std::string value;
    if (k.key == kPlayerNameKey)
      value = configuration.GetPlayerName();
    else if (k.key == kCountryKey)
      value = configuration.GetCountry();
    else if (k.type == 'i')
      value = FormatInt(PlayerPrefs::GetInt(k.key, k.intDefault));
    else if (k.type == 'f')
      value = FormatFloat(PlayerPrefs::GetFloat(k.key, k.floatDefault));
    else
      value = PlayerPrefs::GetString(k.key, "");
    // The tag comes from the key list: an int of 12 is stored as "i12", an empty text as its tag
    // alone.
    serializer.SetConfigurationKey(k.key, std::string(1, k.type) + value);
  }
  return serializer.SerializeToByteArray();
}

bool ConfigurationSerializer::setByteSave(std::span<const std::uint8_t> bytes) {
  ConfigurationSerializer serializer;
  if (!serializer.DeserializeFromByteArray(bytes)) {
    Debug::LogError("ConfigurationSerializer setByteSave: the configuration could not be read; nothing restored");
    return false;
  }
  // Entries skipped in here do not change the answer: true means that the image was read, not that
  // each value was restored.
  serializer.ApplyToConfiguration();
  return true;
}

void ConfigurationSerializer::ApplyToConfiguration() const {
  std::unordered_map<std::string, char> kinds;
  // Asked for zero levels, the list supplies the kinds of the fixed keys; story level keys fall
  // through to IsStoryLevelKey and count as ints.
  for (const Configuration::CloudSaveKey& k : Configuration::CloudSaveKeys(0)) kinds[k.key] = k.type;

  for (const auto& [key, tagged] : m_configurationkeys) {
    auto known = kinds.find(key);
    const char kind = known != kinds.end() ? known->second : (Configuration::IsStoryLevelKey(key) ? 'i' : '\0');
    if (kind == '\0') {
      Debug::LogWarning("ConfigurationSerializer: skipped \"" + key + "\", not a key the configuration saves");
      continue;
    }
    // An empty value gets a tag that fails the test below, so substr(1) further down has a
    // character to skip.
    char tag = tagged.empty() ? '\0' : tagged[0];
    if (tag != 'i' && tag != 'f' && tag != 's') {
      Debug::LogWarning("ConfigurationSerializer: skipped \"" + key + "\", its value has no known tag");
      continue;
    }
    if (tag != kind) {
      Debug::LogWarning("ConfigurationSerializer: skipped \"" + key + "\", tagged '" + std::string(1, tag) +
                        "' but saved as '" + std::string(1, kind) + "'");
      continue;
    }
    std::string_view text = std::string_view(tagged).substr(1);
    if (tag == 'i') {
      std::optional<int32_t> value = ParseInt(text);
      if (!value) {
        Debug::LogWarning("ConfigurationSerializer: skipped \"" + key + "\", not an int");
        continue;
      }
      PlayerPrefs::SetInt(key, *value);
    } else if (tag == 'f') {
      std::optional<double> value = ParseDouble(text, true);
      // The negated comparison also catches NaN. It has to come before the cast, since converting
      // a double beyond float's range, such as 1e39, is undefined.
      if (!value || !(std::fabs(*value) <= std::numeric_limits<float>::max())) {
        Debug::LogWarning("ConfigurationSerializer: skipped \"" + key + "\", not a float");
        continue;
      }
      PlayerPrefs::SetFloat(key, static_cast<float>(*value));
    } else if (key == kPlayerNameKey) {
      // Through the configuration, which keeps the name in memory too.
      Configuration::Instance().SetPlayerName(std::string(text));
    } else {
      PlayerPrefs::SetString(key, text);
    }
  }
}
