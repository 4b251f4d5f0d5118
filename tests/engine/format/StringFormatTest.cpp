/*
 * Checks the placeholder formatter, which copies a pattern and replaces {index} or {index:format}
 * with arguments of mixed types. Numbers follow the number formatting rules and an optional
 * leading culture. A faulty placeholder stays in the output as written and costs one log line per
 * call, so the tests check the text and the captured log together.
 */
#include "engine/format/StringFormat.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(StringFormat, SubstitutesNumberedPlaceholders) {
  LogCapture log;
  EXPECT_EQ(Format("{0} of {1}", {3, 5}), "3 of 5");
  EXPECT_EQ(Format("{1}-{0}-{1}", {"a", std::string("b")}), "b-a-b");
  EXPECT_EQ(Format("no placeholders"), "no placeholders");
  EXPECT_EQ(Format("{0}", {int64_t{-9'000'000'000}}), "-9000000000");
  EXPECT_EQ(Format("{0}", {UINT64_MAX}), "18446744073709551615");
  // Each argument keeps its own type: a float is written on seven digits and a double on fifteen,
  // so both read 0.1.
  EXPECT_EQ(Format("{0} {1}", {0.1f, 0.1}), "0.1 0.1");
  EXPECT_EQ(Format("{0}", {12345678.0f}), "1.234568E+07");
  EXPECT_EQ(Format("{0}", {std::string_view("view")}), "view");
  EXPECT_EQ(Format("[{0}]", {'x'}), "[x]");
  EXPECT_TRUE(log.lines().empty());
}

TEST(StringFormat, AppliesNumberFormatsAndTheCulture) {
  EXPECT_EQ(Format("{0:n0} coins", {1234567}), "1,234,567 coins");
  EXPECT_EQ(Format(Culture::DeDE, "{0:N2} EUR", {1234.5}), "1.234,50 EUR");
  EXPECT_EQ(Format(Culture::DeDE, "{0} / {1}", {1.5, 2.25f}), "1,5 / 2,25");
  EXPECT_EQ(Format(Culture::FrFR, "{0}", {1234567}), "1234567");
  // 1.005f reads as 1.005000 at seven digits, giving 1.0 with one decimal and 1.01 with two.
  EXPECT_EQ(Format("{0:F1}s", {1.005f}), "1.0s");
  EXPECT_EQ(Format("{0:f2}", {1.005f}), "1.01");
  // A format on a string is ignored, as in the runtime.
  EXPECT_EQ(Format("{0:n0}", {"text"}), "text");
  EXPECT_EQ(Format("{0:}", {7}), "7");
  // A format the formatter does not know, on a value that is not finite.
  EXPECT_EQ(Format("{0:P1}", {std::numeric_limits<double>::infinity()}), "Infinity");
  EXPECT_EQ(Format("{0:G}", {std::numeric_limits<float>::quiet_NaN()}), "NaN");
}

TEST(StringFormat, EscapedBraces) {
  LogCapture log;
  EXPECT_EQ(Format("{{0}} is {0}", {7}), "{0} is 7");
  EXPECT_EQ(Format("}}{{", {}), "}{");
  // Braces pair up from the left: "{{" gives a brace, {0} gives 7, and "}}" gives the closing
  // brace.
  EXPECT_EQ(Format("{{{0}}}", {7}), "{7}");
  EXPECT_TRUE(log.lines().empty());
}

TEST(StringFormat, FaultsAreCopiedAsWrittenAndLoggedOnce) {
  struct Case {
    const char* pattern;
    const char* expected;
    const char* logged;
  };
  // After a fault the scan goes on, so later valid placeholders are still filled in. With several
  // faults the first one is logged: "{0} {1} {2}" reports {1} alone. A huge index such as 9999999
  // counts as malformed, not as a missing argument.
  const Case cases[] = {
      {"{0} and {3}", "7 and {3}", "{3} has no argument"},
      {"{1:n0}!", "{1:n0}!", "{1} has no argument"},
      {"{0} {1} {2}", "7 {1} {2}", "{1} has no argument"},
      {"open {0", "open {0", "malformed placeholder"},
      {"{x} {0}", "{x} 7", "malformed placeholder"},
      {"{ {0} }", "{ 7 }", "malformed placeholder"},
      {"{-1}", "{-1}", "malformed placeholder"},
      {"{}", "{}", "malformed placeholder"},
      {"{0,5}", "{0,5}", "malformed placeholder"},
      {"{9999999}", "{9999999}", "malformed placeholder"},
      {"a } b {0}", "a } b 7", "unmatched '}'"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each row keeps the count of one line independent of earlier rows.
    LogCapture log;
    EXPECT_EQ(Format(c.pattern, {7}), c.expected) << c.pattern;
    ASSERT_EQ(log.lines().size(), 1u) << c.pattern;
    EXPECT_TRUE(log.contains(LogLevel::Error, c.logged)) << c.pattern << ": " << log.lines()[0].text;
    EXPECT_TRUE(log.contains(c.pattern)) << "the line names the pattern";
  }
}

}  // namespace
}  // namespace engine
