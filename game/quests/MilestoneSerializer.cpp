/*
 * Writes pairs as quoted text, packs text into a block of fixed size and reads pairs back into a
 * map. Keys and values are written as they stand, without escaping, so they must not contain
 * quotes.
 */
#include "game/quests/MilestoneSerializer.h"

#include "engine/core/Log.h"

using engine::Debug;

namespace {

// The separator must not be empty: it would match at the same place for ever. A text that ends in
// the separator yields a last empty piece, unless dropEmpty is set.
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool dropEmpty) {
  std::vector<std::string> pieces;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(separator, from);
    std::string_view piece = text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
    if (!dropEmpty || !piece.empty()) pieces.emplace_back(piece);
    if (at == std::string_view::npos) break;
    from = at + separator.size();
  }
  return pieces;
}

std::string WithoutQuotes(std::string text) {
  std::erase(text, '"');
  return text;
}

}  // namespace

std::string MilestoneSerializer::Serialize(std::string_view key, std::string_view value) {
  return "\"" + std::string(key) + "\":\"" + std::string(value) + "\"";
}

std::string MilestoneSerializer::Serialize(std::string_view id, std::string_view reward, std::string_view count) {
  return Serialize("id", id) + "," + Serialize(reward, count);
}

std::vector<unsigned char> MilestoneSerializer::SerializeToByteArray(std::string_view s) {
  if (s.size() > kBlockSize)
    Debug::LogWarning("MilestoneSerializer: a text of " + std::to_string(s.size()) + " characters is cut to " +
                      std::to_string(kBlockSize));
  // Zeroed up front, so a short text is padded already. A text of exactly 1024 characters leaves
  // no zero at the end.
  std::vector<unsigned char> bytes(kBlockSize, 0);
  for (size_t i = 0; i < s.size() && i < kBlockSize; ++i) bytes[i] = static_cast<unsigned char>(s[i]);
  return bytes;
}

std::string MilestoneSerializer::DeserializeFromByteArray(const std::vector<unsigned char>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

std::map<std::string, std::string> MilestoneSerializer::DesSerializeFromString(std::string_view data) {
  std::map<std::string, std::string> values;
  // The separator includes the quotes around the comma, so "id":"a","coin1":"5" falls into "id":"a
  // and coin1":"5". Each then splits at its colon, and WithoutQuotes removes the outer quote left
  // on "id and on 5".
  for (const std::string& piece : Split(data, "\",\"", true)) {
    std::vector<std::string> parts = Split(piece, "\":\"", false);
    if (parts.size() != 2) continue;
    std::string key = WithoutQuotes(parts[0]);
    // emplace does not overwrite; its false result is what reveals a repeated key.
    if (!values.emplace(key, WithoutQuotes(parts[1])).second) {
      Debug::LogWarning("MilestoneSerializer: the key \"" + key + "\" is given twice; nothing is read");
      return {};
    }
  }
  return values;
}
