/*
 * Checks number formatting and parsing, mostly through tables of cases run in a loop. Formatting
 * combines a value, a short format such as N2 or F0 and a culture that picks the separators; the
 * general writers take no format and cap the digits at fifteen for doubles and seven for floats.
 * Parsing goes the other way and returns an optional that is empty for rejected text. Unsupported
 * formats still return text but also log a line, so those tests create a LogCapture before the
 * calls whose lines they count.
 */
#include "engine/format/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Language names and codes must lead to the same culture, so each row is looked up both ways.
// Letter case does not matter ("german", "DE-de"), and unknown or empty text gives
// Culture::Invariant instead of an error.
TEST(NumberCulture, LookupByLanguageAndCode) {
  struct Case {
    const char* language;
    const char* code;
    Culture culture;
  };
  const Case cases[] = {
      {"English", "en-US", Culture::EnUS},   {"Spanish", "es-ES", Culture::EsES},
      {"Portuguese", "pt-BR", Culture::PtBR}, {"Russian", "ru-RU", Culture::RuRU},
      {"Italian", "it-IT", Culture::ItIT},   {"French", "fr-FR", Culture::FrFR},
      {"German", "de-DE", Culture::DeDE},    {"german", "DE-de", Culture::DeDE},
      {"Klingon", "tlh", Culture::Invariant}, {"", "", Culture::Invariant},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CultureFromLanguage(c.language), c.culture) << c.language;
    EXPECT_EQ(CultureFromCode(c.code), c.culture) << c.code;
  }
}

TEST(NumberFormatN, GroupsPerCulture) {
  struct Case {
    Culture culture;
    const char* n0;
    const char* n2;
  };
  // The Russian separator is the UTF-8 form of U+00A0 and the French one is U+202F, both no-break
  // spaces, so a plain space would not match. The literals are split after each escape because a
  // hex escape takes in every hex digit that follows: "\xA0234" would be read as one oversized
  // character.
  const Case cases[] = {
      {Culture::Invariant, "1,234,567", "1,234,567.89"},
      {Culture::EnUS, "1,234,567", "1,234,567.89"},
      {Culture::EsES, "1.234.567", "1.234.567,89"},
      {Culture::PtBR, "1.234.567", "1.234.567,89"},
      {Culture::RuRU, "1\xC2\xA0" "234\xC2\xA0" "567", "1\xC2\xA0" "234\xC2\xA0" "567,89"},
      {Culture::ItIT, "1.234.567", "1.234.567,89"},
      {Culture::FrFR, "1\xE2\x80\xAF" "234\xE2\x80\xAF" "567", "1\xE2\x80\xAF" "234\xE2\x80\xAF" "567,89"},
      {Culture::DeDE, "1.234.567", "1.234.567,89"},
  };
  for (const Case& c : cases) {
    // The int and the double argument must give the same text, and n0 and N0 mean the same.
    EXPECT_EQ(FormatNumber(1234567, "n0", c.culture), c.n0);
    EXPECT_EQ(FormatNumber(1234567.0, "N0", c.culture), c.n0);
    EXPECT_EQ(FormatNumber(1234567.891, "n2", c.culture), c.n2);
    // N without a precision means two decimals, hence the n2 text.
    EXPECT_EQ(FormatNumber(1234567.891, "N", c.culture), c.n2);
  }
  // Every culture groups four-digit numbers too.
  EXPECT_EQ(FormatNumber(1234, "N0", Culture::EsES), "1.234");
}

// A double is first reduced to fifteen significant digits and then rounded to the requested
// decimals, halves away from zero. The literal 1.005 is stored slightly below 1.005, but at
// fifteen digits it reads 1.00500000000000, so F2 gives 1.01.
TEST(NumberFormatFixed, RoundsHalfAwayFromZeroOnFifteenDigits) {
  struct Case {
    double value;
    const char* format;
    Culture culture;
    const char* expected;
  };
  // A negative value that rounds to zero loses its sign (-0.004 gives 0.00), while -0.5 rounds out
  // to -1. Carries can add a digit and a group, as 999.995 does on becoming 1,000.00. Decimals
  // past the fifteen kept digits are filled with zeros, which is why 0.1 + 0.2 under F17 shows no
  // trailing 4. Non-finite values are written by name, whatever the culture or precision.
  const Case cases[] = {
      {1234567.891, "F2", Culture::DeDE, "1234567,89"},
      {1234567.891, "f2", Culture::Invariant, "1234567.89"},
      {0.5, "f0", Culture::Invariant, "1"},
      {-0.5, "f0", Culture::Invariant, "-1"},
      {1.5, "F0", Culture::Invariant, "2"},
      {2.5, "F0", Culture::Invariant, "3"},
      {0.125, "F2", Culture::Invariant, "0.13"},
      {1.005, "F2", Culture::Invariant, "1.01"},
      {-0.004, "f2", Culture::Invariant, "0.00"},
      {-0.0, "F2", Culture::Invariant, "0.00"},
      {-0.4, "F0", Culture::Invariant, "0"},
      {0.0001, "F2", Culture::Invariant, "0.00"},
      {-9.996, "F2", Culture::Invariant, "-10.00"},
      {999.995, "N2", Culture::Invariant, "1,000.00"},
      {999999.5, "N0", Culture::EnUS, "1,000,000"},
      {123.456, "N1", Culture::Invariant, "123.5"},
      {-1234.5, "N0", Culture::Invariant, "-1,235"},
      {0.05, "n1", Culture::Invariant, "0.1"},
      {12345.678, "F1", Culture::FrFR, "12345,7"},
      {7, "F", Culture::Invariant, "7.00"},
      {1e20, "F0", Culture::Invariant, "100000000000000000000"},
      {1e20, "N0", Culture::Invariant, "100,000,000,000,000,000,000"},
      {0.1 + 0.2, "F17", Culture::Invariant, "0.30000000000000000"},
      {std::nan(""), "N2", Culture::DeDE, "NaN"},
      {kInf, "F2", Culture::Invariant, "Infinity"},
      {-kInf, "N0", Culture::Invariant, "-Infinity"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.format, c.culture), c.expected) << c.value << " " << c.format;
  }
  EXPECT_EQ(FormatInvariant(2.5, "f0"), "3");
  EXPECT_EQ(FormatInvariant(1234.5, "n1"), "1,234.5");
}

TEST(NumberFormatFixed, FloatsRoundOnSevenDigits) {
  // 1.005f is 1.00499999523..., which is 1.005000 at seven digits but
  // 1.00499999523163 at fifteen: the float form must round up.
  EXPECT_EQ(FormatNumber(1.005f, "F2"), "1.01");
  // The cast picks the double form, which sees 1.00499999523163 and rounds down.
  EXPECT_EQ(FormatNumber(static_cast<double>(1.005f), "F2"), "1.00");
  // The nearest float to 123456789 is 123456792; seven digits of it are 1.234568E+08, and the
  // places after them are written as zeros.
  EXPECT_EQ(FormatNumber(123456789.0f, "F0"), "123456800");
  EXPECT_EQ(FormatNumber(0.1f, "N3", Culture::DeDE), "0,100");
  EXPECT_EQ(FormatInvariant(-0.0004f, "f3"), "0.000");
}

// Integers must not pass through a double on the way to text. 9007199254740993 is 2^53 + 1, which
// a double cannot hold, so a detour would end in 992. INT64_MIN needs care as well, since its
// magnitude does not fit in int64_t.
TEST(NumberFormatFixed, IntegersUseTheirExactDigits) {
  EXPECT_EQ(FormatNumber(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
  EXPECT_EQ(FormatNumber(UINT64_MAX, "n0", Culture::DeDE), "18.446.744.073.709.551.615");
  EXPECT_EQ(FormatNumber(9007199254740993LL, "F0"), "9007199254740993");
  EXPECT_EQ(FormatNumber(1234, "F2"), "1234.00");
  EXPECT_EQ(FormatNumber(-5, "n1", Culture::FrFR), "-5,0");
  EXPECT_EQ(FormatNumber(0u, "N0"), "0");
  EXPECT_EQ(FormatInvariant(42, "f0"), "42");
}

// An unknown letter or an excessive precision falls back to the value's default text. The culture
// still applies there, so 1.5 under DeDE becomes "1,5". An empty format counts as unsupported too.
TEST(NumberFormatFixed, UnsupportedFormatIsLoggedAndWritesDefaultText) {
  LogCapture log;
  EXPECT_EQ(FormatNumber(1.5, "X2"), "1.5");
  EXPECT_EQ(FormatNumber(1.5, "N100", Culture::DeDE), "1,5");
  EXPECT_EQ(FormatNumber(-7, "D3"), "-7");
  EXPECT_EQ(FormatNumber(2.5f, ""), "2.5");
  // One line for each of the four calls above.
  EXPECT_EQ(log.count("unsupported format"), 4);
}

// Patterns come from string tables, so a format the formatter does not know
// may meet a value that is not finite.
TEST(NumberFormatFixed, UnsupportedFormatOfNonFiniteValuesWritesTheirNames) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
  };
  const Case cases[] = {
      {std::nan(""), "G", "NaN"},
      {kInf, "P1", "Infinity"},
      {-kInf, "E3", "-Infinity"},
      {kInf, "", "Infinity"},
  };
  LogCapture log;
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.format;
    // The cast keeps NaN and the infinities, so the float form meets the same inputs as the double
    // form.
    EXPECT_EQ(FormatNumber(static_cast<float>(c.value), c.format), c.expected) << c.format;
  }
  // Four rows, each formatted once as double and once as float, make eight lines.
  EXPECT_EQ(log.count("unsupported format"), 8);
}

// The choice between plain and exponent form depends on the value after rounding to fifteen
// digits: 999999999999999.9 rounds up to 1E+15, although 999999999999999 stays plain. At the small
// end 0.0001 is plain and 0.00001 becomes 1E-05. Trailing zeros are dropped, and the exponent has
// a sign and at least two digits.
TEST(NumberFormatGeneral, FifteenDigitsForDoubles) {
  struct Case {
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1, "1"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345.0, "123456789012345"},
      {999999999999999.0, "999999999999999"},
      {999999999999999.9, "1E+15"},
      {1e15, "1E+15"},
      {1234567890123456.0, "1.23456789012346E+15"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {0.00001, "1E-05"},
      {-1.5e-7, "-1.5E-07"},
      {1e100, "1E+100"},
      {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      {std::nan(""), "NaN"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatGeneral15(c.value), c.expected) << c.expected;
  EXPECT_EQ(FormatGeneral15(1.5, Culture::DeDE), "1,5");
  // General text takes the culture's decimal separator but no grouping, even for EnUS.
  EXPECT_EQ(FormatGeneral15(1234567.0, Culture::EnUS), "1234567");
}

// The same rules as for doubles with the limit at seven digits: 9999999 is plain, 1e7 switches to
// 1E+07, and 12345678 is rounded to 1.234568E+07.
TEST(NumberFormatGeneral, SevenDigitsForFloats) {
  struct Case {
    float value;
    const char* expected;
  };
  const Case cases[] = {
      {12345678.0f, "1.234568E+07"},
      {1e7f, "1E+07"},
      {9999999.0f, "9999999"},
      {1234567.0f, "1234567"},
      {0.1f, "0.1"},
      {123.4567f, "123.4567"},
      {-2.0f, "-2"},
      {1.0f / 3, "0.3333333"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {1.5e-10f, "1.5E-10"},
      {std::numeric_limits<float>::max(), "3.402823E+38"},
      {0.0f, "0"},
      {-0.0f, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatGeneral7(c.value), c.expected) << c.expected;
  EXPECT_EQ(FormatGeneral7(0.25f, Culture::RuRU), "0,25");
}

TEST(NumberFormatWhole, WritesWholeNumbersExactly) {
  struct Case {
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {9007199254740992.0, "9007199254740992"},
      {-9007199254740992.0, "-9007199254740992"},
      {9007199254740991.0, "9007199254740991"},
      {1e15, "1000000000000000"},
      {1e20, "100000000000000000000"},
      {12.5, "13"},
      {-12.5, "-13"},
      {-0.4, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatWholeExact(c.value), c.expected) << c.expected;
  LogCapture log;
  // NaN has no whole-number text, so the result is "0" and the problem shows up as an error in the
  // log.
  EXPECT_EQ(FormatWholeExact(std::nan("")), "0");
  EXPECT_TRUE(log.contains(LogLevel::Error, "FormatWholeExact"));
}

// A single comma may stand for the decimal point, but grouping is not accepted: "1,5" is 1.5,
// while "1,234.5" and "1.000,5" are refused rather than guessed at. Surrounding whitespace is
// ignored. Overflow such as 1e400 is rejected, whereas 1e-400 underflows to an accepted 0.
TEST(NumberParse, DoubleWithPointOrDecimalComma) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"1.5", 1.5},     {"-1.5", -1.5},   {"+2", 2},       {"  3.25 \r\n", 3.25}, {"1,5", 1.5},
      {"-0,25", -0.25}, {"1e3", 1000},    {"1.5E-2", 0.015}, {".5", 0.5},       {"5.", 5},
      {"0", 0},         {"007", 7},       {"1e-400", 0},   {"123456789.125", 123456789.125},
      {"0.1", 0.1},     {"1.7976931348623157e308", std::numeric_limits<double>::max()},
  };
  for (const Case& c : cases) {
    std::optional<double> v = ParseDouble(c.text);
    // Reading an empty optional is undefined, so a failed parse must end the test here.
    ASSERT_TRUE(v.has_value()) << c.text;
    // The comparison is exact, so parsing has to land on the same double as the compiler's
    // literal.
    EXPECT_EQ(*v, c.expected) << c.text;
  }
  const char* rejects[] = {"1.000,5", "1,000,5", "1,234.5", "abc", "", "   ", "1e", "1e400", "-1e400",
                           "nan",     "inf",     "0x10",    "1 000", "--1", "+-1", ".", ",", "1.5x", "e5"};
  for (const char* text : rejects) EXPECT_FALSE(ParseDouble(text).has_value()) << text;
  // Passing false turns the decimal comma off and leaves the point working.
  EXPECT_FALSE(ParseDouble("1,5", false).has_value());
  EXPECT_EQ(ParseDouble("1.5", false), 1.5);
}

// Values outside the type's range give an empty result instead of wrapping or clamping. The limits
// are uneven, so -2147483648 parses while 2147483648 does not. Outer spaces and one sign are
// allowed; a fraction, a hex prefix or an inner space is not.
TEST(NumberParse, IntegersWithOverflowChecks) {
  struct Case {
    const char* text;
    std::optional<int32_t> expected;
  };
  const Case cases[] = {
      {"42", 42},          {"-42", -42},         {"+7", 7},           {" 12 ", 12},
      {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN}, {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt}, {"1.0", std::nullopt},  {"", std::nullopt},    {"-", std::nullopt},
      {"+-1", std::nullopt}, {"12a", std::nullopt},           {"0x1", std::nullopt}, {"1 2", std::nullopt},
  };
  // Comparing whole optionals lets accepted and rejected rows share one table.
  for (const Case& c : cases) EXPECT_EQ(ParseInt(c.text), c.expected) << c.text;
  EXPECT_EQ(ParseInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_FALSE(ParseInt64("9223372036854775808").has_value());
}

}  // namespace
}  // namespace engine
