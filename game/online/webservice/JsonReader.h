#pragma once
// How the web-service client reads JSON: replies are parsed with limits
// (they are outside input), and a node is read leniently, the way the
// service's records expect:
//   absent key, or a key asked of a non-object: a null node, read as "", 0
//   and false
//   text of a node: a text as is, a number its number text, a boolean
//   "True"/"False", an object, array or null ""
//   integers through a double, cut toward zero; a text that is no number 0
//   booleans: JSON true/false, the texts "true"/"false" in any case, any
//   other non-empty text true
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Orv::Util {

using Json = nlohmann::ordered_json;

inline constexpr int kMaxReplyDepth = 64;
inline constexpr size_t kMaxReplyListItems = 200;

// The reply's top-level object; nullopt for an empty body, a text that is no
// JSON, JSON that is not an object, nesting deeper than kMaxReplyDepth or an
// array of more than kMaxReplyListItems elements.
std::optional<Json> ParseReply(std::string_view text);

// The member `key` of `node`, or a null node.
const Json& Member(const Json& node, std::string_view key);

std::string AsText(const Json& node);
double AsDouble(const Json& node);
int32_t AsInt(const Json& node);
int64_t AsLong(const Json& node);
bool AsBool(const Json& node);

// Compact JSON text; bad UTF-8 in a record's text is replaced, not thrown.
std::string Compact(const Json& node);

}  // namespace Orv::Util
