#pragma once
// Number text as the game's original runtime writes and reads it: the "N"
// and "F" standard formats per culture, the default (general) text of
// doubles and floats, and invariant parsing of stored numbers.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

enum class Culture { Invariant, EnUS, EsES, PtBR, RuRU, ItIT, FrFR, DeDE };

// "English", "Spanish", "Portuguese", "Russian", "Italian", "French",
// "German" (ASCII case ignored); anything else is Invariant.
Culture CultureFromLanguage(std::string_view language);
// "en-US", "es-ES", "pt-BR", "ru-RU", "it-IT", "fr-FR", "de-DE" (ASCII case
// ignored); anything else is Invariant.
Culture CultureFromCode(std::string_view code);

// UTF-8 separators. ru-RU groups with U+00A0 and fr-FR with U+202F.
struct NumberSymbols {
  std::string_view group;
  std::string_view decimal;
};
NumberSymbols SymbolsFor(Culture culture);

namespace detail {
std::string FormatInteger(bool negative, uint64_t magnitude, std::string_view format, Culture culture);
}

// Formats "N<d>"/"n<d>" (grouped) and "F<d>"/"f<d>" (not grouped) with d
// decimals, 0-99; "N" and "F" alone mean two. The double is first taken to
// 15 significant digits (7 for a float), then rounded half away from zero,
// as the runtime does, so 1.005 gives "1.01". Every culture groups every
// three digits (the runtime's habit of not grouping 4-digit numbers in some
// cultures is not reproduced). A result that rounds to zero has no sign.
// NaN and infinities print "NaN", "Infinity", "-Infinity". An unsupported
// format is logged and the value is written in its default text.
std::string FormatNumber(double value, std::string_view format, Culture culture = Culture::Invariant);
std::string FormatNumber(float value, std::string_view format, Culture culture = Culture::Invariant);
// Integers are formatted from their exact digits.
template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string FormatNumber(T value, std::string_view format, Culture culture = Culture::Invariant) {
  if constexpr (std::is_signed_v<T>) {
    auto v = static_cast<int64_t>(value);
    uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return detail::FormatInteger(v < 0, magnitude, format, culture);
  } else {
    return detail::FormatInteger(false, static_cast<uint64_t>(value), format, culture);
  }
}

// The same formats under the invariant culture, for stored text.
inline std::string FormatInvariant(double value, std::string_view format) {
  return FormatNumber(value, format, Culture::Invariant);
}
inline std::string FormatInvariant(float value, std::string_view format) {
  return FormatNumber(value, format, Culture::Invariant);
}
template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string FormatInvariant(T value, std::string_view format) {
  return FormatNumber(value, format, Culture::Invariant);
}

// The runtime's default text of a double: up to 15 significant digits,
// trailing zeros dropped, plain for magnitudes in [1E-04, 1E+15) and
// otherwise "1.5E+15" / "1E-05" (sign and at least two exponent digits).
// The culture only changes the decimal separator.
std::string FormatGeneral15(double value, Culture culture = Culture::Invariant);
// The runtime's default text of a float: the same with 7 significant digits,
// so exponent form from 1E+07 upward ("1.234568E+07").
std::string FormatGeneral7(float value, Culture culture = Culture::Invariant);

// A whole number written exactly with no exponent (exact up to 2^53 and
// beyond for doubles that hold whole numbers). A fraction is rounded half
// away from zero; NaN and infinities write "0" and log.
std::string FormatWholeExact(double value);

// Invariant text: optional sign, digits, optional "." fraction, optional
// exponent; no group separators; ASCII white space trimmed. With
// acceptDecimalComma, a single ',' is the decimal separator when the text
// has no '.' (older stored text was written with a decimal comma). Overflow
// answers nullopt, underflow answers zero. Failures are not logged: the
// caller knows what the text was for.
std::optional<double> ParseDouble(std::string_view text, bool acceptDecimalComma = true);
// Optional sign and decimal digits, ASCII white space trimmed; nullopt on
// anything else or on overflow.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

}  // namespace engine
