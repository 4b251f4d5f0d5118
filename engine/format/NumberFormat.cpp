/*
 * Turns numbers into text and text into numbers. Formatting by code or in default text goes
 * through Decimal: ToDecimal fills it from a double or an integer, then WriteFixed lays it out for
 * the N and F formats and WriteGeneral for the default text, with separators from SymbolsFor.
 * Floating values are first cut to 15 or 7 significant digits, so a fixed format rounds them
 * twice. Parsing checks the grammar by hand before from_chars converts the text. No state is kept
 * between calls.
 */
#include "engine/format/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kDoublePrecision = 15;
constexpr int kFloatPrecision = 7;

// A decimal number 0.d1d2d3... x 10^scale. Empty digits is zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int scale = 0;
};

// The finite value to `precision` significant digits, correctly rounded by
// printf, with trailing zeros dropped.
Decimal ToDecimal(double value, int precision) {
  Decimal d;
  if (!std::isfinite(value)) return d;  // callers write non-finite values themselves
  d.negative = std::signbit(value);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(value));
  // buf is "d.ddd...e+XX" (or "de+XX" when precision is 1).
  const char* p = buf;
  // Taking digits alone skips the decimal point, whatever character the C locale prints for it.
  while (*p != '\0' && *p != 'e') {
    if (IsAsciiDigit(*p)) d.digits += *p;
    ++p;
  }
  int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  // printf puts one digit before the point and Decimal puts none, hence the + 1: 1234.5 prints as
  // 1.2345...e+03 and becomes digits "12345" with scale 4.
  d.scale = d.digits.empty() ? 0 : exponent + 1;
  return d;
}

Decimal ToDecimal(bool negative, uint64_t magnitude) {
  Decimal d;
  d.negative = negative;
  if (magnitude == 0) return d;
  d.digits = std::to_string(magnitude);
  // All digits stand before the point, so the scale is their count, and it must be taken before
  // the trailing zeros go: 1200 becomes digits "12" with scale 4.
  d.scale = static_cast<int>(d.digits.size());
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Rounds half away from zero to `decimals` places and writes the result.
std::string WriteFixed(Decimal d, int decimals, std::string_view group, std::string_view decimalSep) {
  // For 1.005 with two decimals the digits are "1005" and the scale is 1, so keep is 3; the next
  // digit, '5', rounds "100" up to "101", written as 1.01.
  int keep = d.scale + decimals;  // digits that survive the rounding
  // The rounding position lies left of the first digit, so the value is under half a unit: 0.004
  // with one decimal has scale -2 and keep -1, and becomes zero. A keep of 0 goes to the next
  // branch, where 0.05 can still round up to 0.1.
  if (keep < 0) {
    d.digits.clear();
  } else if (keep < static_cast<int>(d.digits.size())) {
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
      int i = keep - 1;
      while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
        d.digits[static_cast<size_t>(i)] = '0';
        --i;
      }
      // The carry ran past the first digit, or no digit was kept. 9.99 with one decimal goes from
      // "99" to "00" to "100", and the larger scale makes it 10.0.
      if (i < 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.scale;
      } else {
        ++d.digits[static_cast<size_t>(i)];
      }
    }
  }
  // An empty string counts as zero too. The test runs after rounding, so -0.001 with two decimals
  // is written "0.00" without a sign.
  bool zero = d.digits.find_first_not_of('0') == std::string::npos;
  // Positions outside the string read as '0': past the end for dropped trailing zeros, below 0 for
  // the zeros between the point and the first digit when the scale is negative.
  auto digitAt = [&d](int pos) {
    return pos >= 0 && pos < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(pos)] : '0';
  };

  std::string integer;
  if (zero || d.scale <= 0) {
    integer = "0";
  } else {
    for (int i = 0; i < d.scale; ++i) integer += digitAt(i);
  }

  std::string out;
  if (d.negative && !zero) out += '-';
  for (size_t i = 0; i < integer.size(); ++i) {
    // A separator goes before a digit when a multiple of three digits is still to come: 1234567
    // gets one at i = 1 and one at i = 4.
    if (i > 0 && !group.empty() && (integer.size() - i) % 3 == 0) out += group;
    out += integer[i];
  }
  if (decimals > 0) {
    out += decimalSep;
    for (int i = 0; i < decimals; ++i) out += zero ? '0' : digitAt(d.scale + i);
  }
  return out;
}

std::string WriteGeneral(const Decimal& d, int precision, std::string_view decimalSep) {
  // This returns before the sign is looked at, so negative zero is written "0".
  if (d.digits.empty()) return "0";
  std::string out;
  if (d.negative) out += '-';
  const int size = static_cast<int>(d.digits.size());
  // With precision 15, 1E+15 has scale 16 and takes the exponent form; 0.0001 has scale -3 and
  // stays plain, while 0.00001 has scale -4 and becomes "1E-05".
  if (d.scale > precision || d.scale < -3) {
    out += d.digits[0];
    if (size > 1) {
      out += decimalSep;
      out.append(d.digits, 1);
    }
    // One digit moves in front of the separator, so the exponent is one less than the scale.
    int exponent = d.scale - 1;
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += buf;
  } else if (d.scale <= 0) {
    out += '0';
    out += decimalSep;
    out.append(static_cast<size_t>(-d.scale), '0');
    out += d.digits;
  } else if (size <= d.scale) {
    // A whole number gets back the trailing zeros ToDecimal dropped: "12" with scale 4 gives 1200.
    out += d.digits;
    out.append(static_cast<size_t>(d.scale - size), '0');
  } else {
    out.append(d.digits, 0, static_cast<size_t>(d.scale));
    out += decimalSep;
    out.append(d.digits, static_cast<size_t>(d.scale));
  }
  return out;
}

// Call it only after isfinite has failed: a finite value would come out as an infinity.
const char* NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

struct NumberFormatCode {
  bool grouped = false;
  int decimals = 2;
};

// On false, code may be half filled, so callers use it only on true. A bare letter leaves decimals
// at its preset value.
bool ParseNumberFormat(std::string_view format, NumberFormatCode& code) {
  if (format.empty()) return false;
  char kind = ToLowerAscii(format[0]);
  if (kind != 'n' && kind != 'f') return false;
  code.grouped = kind == 'n';
  std::string_view digits = format.substr(1);
  if (digits.empty()) return true;
  // Two digits at most bound the decimals to 99 and thus the length of the output.
  if (digits.size() > 2) return false;
  code.decimals = 0;
  for (char c : digits) {
    if (!IsAsciiDigit(c)) return false;
    code.decimals = code.decimals * 10 + (c - '0');
  }
  return true;
}

void LogBadFormat(std::string_view format) {
  Debug::LogError(std::string("FormatNumber: unsupported format \"") + std::string(format) +
                  "\", writing the default text");
}

std::string FormatDecimal(const Decimal& d, const NumberFormatCode& code, Culture culture) {
  NumberSymbols symbols = SymbolsFor(culture);
  // An empty group string is what turns grouping off in WriteFixed.
  return WriteFixed(d, code.decimals, code.grouped ? symbols.group : std::string_view{}, symbols.decimal);
}

std::string FormatFloating(double value, int precision, std::string_view format, Culture culture) {
  NumberFormatCode code;
  const bool known = ParseNumberFormat(format, code);
  // The format is judged before the value, so a bad format is logged even when the value is NaN or
  // infinite.
  if (!known) LogBadFormat(format);
  // Non-finite values never reach ToDecimal, which reads digits only.
  if (!std::isfinite(value)) return NonFinite(value);
  if (!known) return WriteGeneral(ToDecimal(value, precision), precision, SymbolsFor(culture).decimal);
  return FormatDecimal(ToDecimal(value, precision), code, culture);
}

// Checks the invariant number grammar; on success `order` tells whether an
// out-of-range value was too large (> 0) or too small (<= 0).
bool ScanNumber(std::string_view s, int64_t& order) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t intStart = i;
  while (i < s.size() && IsAsciiDigit(s[i])) ++i;
  size_t intEnd = i;
  size_t fracStart = i, fracEnd = i;
  if (i < s.size() && s[i] == '.') {
    fracStart = ++i;
    while (i < s.size() && IsAsciiDigit(s[i])) ++i;
    fracEnd = i;
  }
  // One side of the point may be empty but not both: "5." and ".5" pass, while "." and a lone sign
  // fail.
  if (intEnd == intStart && fracEnd == fracStart) return false;
  int64_t exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size() || !IsAsciiDigit(s[i])) return false;
    while (i < s.size() && IsAsciiDigit(s[i])) {
      // The exponent stops growing at seven digits, which avoids overflow while the remaining
      // digits are still consumed and checked.
      if (exponent < 1'000'000) exponent = exponent * 10 + (s[i] - '0');
      ++i;
    }
    if (negative) exponent = -exponent;
  }
  if (i != s.size()) return false;

  size_t firstNonZero = intStart;
  while (firstNonZero < intEnd && s[firstNonZero] == '0') ++firstNonZero;
  if (firstNonZero < intEnd) {
    // The order is the decimal scale of the first nonzero digit: "123e400" gives 403, and
    // "0.001e-400" gives -402 in the branch below.
    order = exponent + static_cast<int64_t>(intEnd - firstNonZero);
  } else {
    size_t zeros = 0;
    while (fracStart + zeros < fracEnd && s[fracStart + zeros] == '0') ++zeros;
    order = exponent - static_cast<int64_t>(zeros);
  }
  return true;
}

template <typename Int>
std::optional<Int> ParseInteger(std::string_view text) {
  std::string_view s = TrimAscii(text);
  // from_chars takes a '-' but not a '+'; allow one sign of either kind.
  size_t digitsAt = 0;
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
  } else if (!s.empty() && s.front() == '-') {
    digitsAt = 1;
  }
  // After a '+' is removed, digitsAt is still 0, so "+-5" is refused here instead of reaching
  // from_chars as "-5".
  if (digitsAt >= s.size() || !IsAsciiDigit(s[digitsAt])) return std::nullopt;
  Int value{};
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The pointer test refuses trailing text such as "12a", which from_chars alone would read as 12.
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

}  // namespace

Culture CultureFromLanguage(std::string_view language) {
  struct Entry {
    std::string_view name;
    Culture culture;
  };
  static constexpr Entry kLanguages[] = {
      {"English", Culture::EnUS}, {"Spanish", Culture::EsES}, {"Portuguese", Culture::PtBR},
      {"Russian", Culture::RuRU}, {"Italian", Culture::ItIT}, {"French", Culture::FrFR},
      {"German", Culture::DeDE},
  };
  for (const Entry& e : kLanguages) {
    if (EqualsIgnoreCaseAscii(e.name, language)) return e.culture;
  }
  return Culture::Invariant;
}

Culture CultureFromCode(std::string_view code) {
  struct Entry {
    std::string_view code;
    Culture culture;
  };
  static constexpr Entry kCodes[] = {
      {"en-US", Culture::EnUS}, {"es-ES", Culture::EsES}, {"pt-BR", Culture::PtBR}, {"ru-RU", Culture::RuRU},
      {"it-IT", Culture::ItIT}, {"fr-FR", Culture::FrFR}, {"de-DE", Culture::DeDE},
  };
  for (const Entry& e : kCodes) {
    if (EqualsIgnoreCaseAscii(e.code, code)) return e.culture;
  }
  return Culture::Invariant;
}

// The views point at string literals, so they stay valid for the whole run.
NumberSymbols SymbolsFor(Culture culture) {
  switch (culture) {
    case Culture::EsES:
    case Culture::PtBR:
    case Culture::ItIT:
    case Culture::DeDE: return {".", ","};
    case Culture::RuRU: return {"\xC2\xA0", ","};
    case Culture::FrFR: return {"\xE2\x80\xAF", ","};
    case Culture::EnUS:
    case Culture::Invariant: break;
  }
  return {",", "."};
}

namespace detail {

// Taking the sign apart from an unsigned magnitude lets the lowest int64 value be written without
// overflow.
std::string FormatInteger(bool negative, uint64_t magnitude, std::string_view format, Culture culture) {
  NumberFormatCode code;
  if (!ParseNumberFormat(format, code)) {
    LogBadFormat(format);
    return (negative ? "-" : "") + std::to_string(magnitude);
  }
  return FormatDecimal(ToDecimal(negative, magnitude), code, culture);
}

}  // namespace detail

std::string FormatNumber(double value, std::string_view format, Culture culture) {
  return FormatFloating(value, kDoublePrecision, format, culture);
}

std::string FormatNumber(float value, std::string_view format, Culture culture) {
  // Widening is exact; the 7-digit rounding then matches the runtime's
  // single-precision formatting.
  return FormatFloating(static_cast<double>(value), kFloatPrecision, format, culture);
}

std::string FormatGeneral15(double value, Culture culture) {
  if (!std::isfinite(value)) return NonFinite(value);
  return WriteGeneral(ToDecimal(value, kDoublePrecision), kDoublePrecision, SymbolsFor(culture).decimal);
}

std::string FormatGeneral7(float value, Culture culture) {
  double v = static_cast<double>(value);
  if (!std::isfinite(v)) return NonFinite(v);
  return WriteGeneral(ToDecimal(v, kFloatPrecision), kFloatPrecision, SymbolsFor(culture).decimal);
}

std::string FormatWholeExact(double value) {
  if (!std::isfinite(value)) {
    Debug::LogError("FormatWholeExact: value is not finite, writing 0");
    return "0";
  }
  double whole = std::round(value);
  if (whole == 0) return "0";  // never "-0"
  // %.0f of a whole double prints its exact decimal value.
  char buf[400];
  // The largest double has 309 digits, so the text, its sign and the terminator fit in the buffer.
  std::snprintf(buf, sizeof buf, "%.0f", whole);
  return buf;
}

std::optional<double> ParseDouble(std::string_view text, bool acceptDecimalComma) {
  std::string s(TrimAscii(text));
  // "1,5" is read as 1.5 and "1,234" as 1.234. With two commas, or with a point present, the
  // commas stay and ScanNumber refuses the text.
  if (acceptDecimalComma && s.find('.') == std::string::npos) {
    size_t comma = s.find(',');
    if (comma != std::string::npos && s.find(',', comma + 1) == std::string::npos) s[comma] = '.';
  }
  int64_t order = 0;
  // The scan also keeps out "inf" and "nan", which from_chars would accept, and guarantees that s
  // is not empty below.
  if (!ScanNumber(s, order)) return std::nullopt;
  const char* begin = s.data();
  // from_chars does not take a leading '+'.
  if (*begin == '+') ++begin;
  double value = 0;
  auto [ptr, ec] = std::from_chars(begin, s.data() + s.size(), value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // from_chars reports overflow and underflow with the same error, so the order from the scan
    // tells them apart.
    if (order > 0) return std::nullopt;
    return s.front() == '-' ? -0.0 : 0.0;
  }
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<int32_t> ParseInt(std::string_view text) { return ParseInteger<int32_t>(text); }

std::optional<int64_t> ParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }

}  // namespace engine
