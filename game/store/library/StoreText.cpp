/*
 * Converts stocks and flags to text and back, and judges whether a text fits its sub-key.
 * ValueProblem builds on the two parsers and adds the stock's range. The parsers alone do not
 * enforce that range, so a caller that needs it has to ask ValueProblem.
 */
#include "game/store/library/StoreText.h"

#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/format/NumberFormat.h"

namespace {
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' || text.front() == '\n'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

// Folds only the letters A to Z, so the result does not depend on the device's locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}
}  // namespace

std::string StoreText::FormatStock(double stock) {
  if (std::isfinite(stock) && stock == std::trunc(stock) && std::fabs(stock) <= kMaxStock)
    return engine::FormatWholeExact(stock);
  if (!std::isfinite(stock)) return engine::FormatWholeExact(stock);  // logs and writes "0"
  // Reached by fractions such as 2.5 and by whole numbers above 2^53. For the latter to_chars may
  // choose exponent form: 1e300 becomes "1e+300".
  std::array<char, 64> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), stock);
  if (ec != std::errc()) return engine::FormatGeneral15(stock);
  return std::string(buffer.data(), end);
}

std::optional<double> StoreText::ParseStock(std::string_view text) {
  std::optional<double> value = engine::ParseDouble(text, true);
  // Every comparison with NaN is false, so without this test a NaN would slip past both range
  // checks in ValueProblem.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::string StoreText::FormatFlag(bool flag) { return flag ? "True" : "False"; }

std::optional<bool> StoreText::ParseFlag(std::string_view text) {
  text = TrimBlanks(text);
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

std::string StoreText::ValueProblem(std::string_view subKey, std::string_view text) {
  // Has to come before the sub-key tests, because ParseFlag answers none for an empty text and
  // "Equipped" would then be refused.
  if (text.empty()) return "";
  // Sub-keys match in exact case, so "stock" would run through to the last return and be taken
  // unchecked.
  if (subKey == kStock) {
    std::optional<double> stock = ParseStock(text);
    if (!stock) return "is not a number";
    if (*stock < 0.0) return "is below 0";
    if (*stock > kMaxStock) return "is above the largest stock the store holds";
    return "";
  }
  if (subKey == kEquipped) return ParseFlag(text) ? "" : "is not True or False";
  if (subKey == kExtraData) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    return !json.is_discarded() && json.is_object() ? "" : "is not a JSON object";
  }
  return "";
}
