#include "game/online/webservice/JsonReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace Orv::Util {
namespace {

// Walks the reply once before it is built, so a hostile reply is refused
// before it costs memory or recursion.
class LimitCheck : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override { return open(false); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(true); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  struct Level {
    bool array;
    size_t items;
  };

  bool value() {
    if (!levels_.empty() && levels_.back().array && ++levels_.back().items > kMaxReplyListItems) return false;
    return true;
  }
  bool open(bool array) {
    if (!value()) return false;
    if (levels_.size() >= static_cast<size_t>(kMaxReplyDepth)) return false;
    levels_.push_back({array, 0});
    return true;
  }
  bool close() {
    levels_.pop_back();
    return true;
  }

  std::vector<Level> levels_;
};

const Json& NullNode() {
  static const Json null;
  return null;
}

std::optional<double> NumberInText(std::string_view text) {
  double value = 0.0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

template <class T> T CutTowardZero(double value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(value);
}

}  // namespace

std::optional<Json> ParseReply(std::string_view text) {
  if (text.empty()) return std::nullopt;
  LimitCheck check;
  if (!Json::sax_parse(text, &check)) return std::nullopt;
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  return root;
}

const Json& Member(const Json& node, std::string_view key) {
  if (!node.is_object()) return NullNode();
  auto it = node.find(key);
  return it == node.end() ? NullNode() : *it;
}

std::string AsText(const Json& node) {
  if (node.is_string()) return node.get<std::string>();
  if (node.is_boolean()) return node.get<bool>() ? "True" : "False";
  if (node.is_number()) return node.dump();
  return "";
}

double AsDouble(const Json& node) {
  if (node.is_number()) return node.get<double>();
  if (node.is_boolean()) return node.get<bool>() ? 1.0 : 0.0;
  if (node.is_string()) return NumberInText(node.get_ref<const std::string&>()).value_or(0.0);
  return 0.0;
}

int32_t AsInt(const Json& node) { return CutTowardZero<int32_t>(AsDouble(node)); }

int64_t AsLong(const Json& node) { return CutTowardZero<int64_t>(AsDouble(node)); }

bool AsBool(const Json& node) {
  if (node.is_boolean()) return node.get<bool>();
  if (node.is_number()) return AsDouble(node) != 0.0;
  if (node.is_string()) {
    const std::string& text = node.get_ref<const std::string&>();
    if (text.empty()) return false;
    static constexpr std::string_view kFalse = "false";
    return !std::ranges::equal(text, kFalse, [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == b;
    });
  }
  return false;
}

std::string Compact(const Json& node) { return node.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace Orv::Util
