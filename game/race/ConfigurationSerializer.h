#pragma once
// The configuration's part of the cloud save: a fixed list of preference
// keys (Configuration::CloudSaveKeys), each value tagged by its kind.
//   int32 count, then count times: key string, value string
// A value string is one tag character and the value as text: "i" an int,
// "f" a float (invariant text with "."; "," is read too), "s" a text.
// Strings are their UTF-8 length in 7-bit groups followed by the bytes.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/store/library/OrderedTextMap.h"

class ConfigurationSerializer {
 public:
  // Key to tagged value, in the order the keys were first set.
  using KeyMap = OrderedTextMap<std::string>;

  virtual ~ConfigurationSerializer() = default;

  const KeyMap& configurationkeys() const { return m_configurationkeys; }
  // A repeated key keeps its first place and takes the last value.
  virtual void SetConfigurationKey(const std::string& id, const std::string& data);

  std::vector<std::uint8_t> SerializeToByteArray() const;
  // Only an image that reads to its end, with its count within the bytes
  // that remain, replaces the entries; anything else is logged, changes
  // nothing and answers false.
  bool DeserializeFromByteArray(std::span<const std::uint8_t> bytes);
  bool DeserializeFromByteArray(std::span<const std::uint8_t> bytes, std::size_t index, std::size_t count);

  // The configuration's bytes: every cloud-save key read from the
  // preferences now ("player_name" and "UserCountry" through the
  // configuration, so a guest name is made and stored when none is).
  static std::vector<std::uint8_t> getByteSave(int storyLevelCount);
  // Writes the entries of an image back into the preferences. The image is
  // read whole first: one that does not read changes nothing and answers
  // false. Only keys the configuration itself saves are written, each with
  // its own kind (the story level states of every level the format can
  // carry, Configuration::IsStoryLevelKey, not only this game's levels); any
  // other entry, or a value that does not read as its tag, is skipped and
  // logged.
  static bool setByteSave(std::span<const std::uint8_t> bytes);
  // Writes the entries this serializer holds, as setByteSave does.
  void ApplyToConfiguration() const;

  // The value texts of the three kinds.
  static std::string FormatInt(int value);
  static std::string FormatFloat(float value);

 private:
  KeyMap m_configurationkeys;
};
