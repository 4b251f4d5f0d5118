#pragma once
// A small text codec for the reward data of quests from the games service:
// "key":"value" pairs joined by commas, e.g. "id":"win_10_races","coin1":"500",
// carried in a fixed block of 1024 bytes.
#include <map>
#include <string>
#include <string_view>
#include <vector>

class MilestoneSerializer {
 public:
  static constexpr size_t kBlockSize = 1024;

  // "key":"value"
  static std::string Serialize(std::string_view key, std::string_view value);
  // "id":"<id>","<reward>":"<count>"
  static std::string Serialize(std::string_view id, std::string_view reward, std::string_view count);
  // A block of kBlockSize bytes: the text's characters' low 8 bits, then
  // zeros. A longer text is cut at kBlockSize characters (logged).
  static std::vector<unsigned char> SerializeToByteArray(std::string_view s);
  // One character per byte over the whole block (trailing zeros included).
  static std::string DeserializeFromByteArray(const std::vector<unsigned char>& bytes);
  // key -> value, quotes removed; pieces that are not one pair are skipped.
  // A key given twice makes the whole text unreadable: an empty map (logged).
  static std::map<std::string, std::string> DesSerializeFromString(std::string_view data);
};
