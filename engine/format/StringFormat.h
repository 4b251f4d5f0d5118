#pragma once
// Composite formatting: "{0} coins, {1:n0} points" with numbered placeholders,
// an optional number format per placeholder and "{{" / "}}" escapes.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/format/NumberFormat.h"

namespace engine {

// One argument of Format. Integers of 32 bits or fewer are held as int32,
// wider ones as int64 (an unsigned value beyond int64 is kept as its digits);
// a char is a one-character string.
class FormatArg {
 public:
  using Value = std::variant<int32_t, int64_t, float, double, std::string>;

  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FormatArg(T value) : value_(FromInteger(value)) {}  // NOLINT: implicit on purpose
  FormatArg(bool) = delete;                           // would print "1"/"0", never what is meant
  FormatArg(char value) : value_(std::string(1, value)) {}  // a character, not its code
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(std::string value) : value_(std::move(value)) {}
  FormatArg(std::string_view value) : value_(std::string(value)) {}
  FormatArg(const char* value) : value_(std::string(value != nullptr ? value : "")) {}

  const Value& value() const { return value_; }

 private:
  template <typename T>
  static Value FromInteger(T value) {
    if constexpr (std::is_signed_v<T> && sizeof(T) <= sizeof(int32_t)) {
      return static_cast<int32_t>(value);
    } else if constexpr (std::is_unsigned_v<T> && sizeof(T) < sizeof(int32_t)) {
      return static_cast<int32_t>(value);
    } else if constexpr (std::is_signed_v<T> || sizeof(T) < sizeof(int64_t)) {
      return static_cast<int64_t>(value);
    } else {
      if (value <= static_cast<T>(INT64_MAX)) return static_cast<int64_t>(value);
      return std::to_string(value);
    }
  }

  Value value_;
};

// Replaces "{i}" with argument i in its default text (floats and doubles as
// FormatGeneral7/15 with the culture's decimal separator) and "{i:fmt}" with
// FormatNumber(arg, fmt, culture); a format on a string argument is ignored.
// Never fails: a placeholder without an argument, or a malformed brace, is
// copied as written and one error line is logged for the call.
std::string Format(Culture culture, std::string_view pattern, std::initializer_list<FormatArg> args);
inline std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args = {}) {
  return Format(Culture::Invariant, pattern, args);
}

}  // namespace engine
