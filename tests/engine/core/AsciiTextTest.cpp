/*
 * Checks text helpers that trim, fold case and compare by ASCII rules alone.
 */
#include "engine/core/AsciiText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// ASCII only: UTF-8 bytes and the non-breaking space pass unchanged.
TEST(AsciiText, TrimsAndFoldsAsciiAlone) {
  EXPECT_EQ(TrimAscii(" \t\r\n\f\vKey: v \n"), "Key: v");
  EXPECT_EQ(TrimAscii("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");
  EXPECT_EQ(TrimAscii("   "), "");
  EXPECT_EQ(ToLowerAscii("Content-TYPE \xC3\x89"), "content-type \xC3\x89");
  EXPECT_EQ(ToUpperAscii("es_ar.utf-8"), "ES_AR.UTF-8");
  EXPECT_TRUE(EqualsIgnoreCaseAscii("de-DE", "DE-de"));
  // These bytes are É and é in UTF-8, which match only under Unicode folding.
  EXPECT_FALSE(EqualsIgnoreCaseAscii("\xC3\x89", "\xC3\xA9"));
  EXPECT_FALSE(EqualsIgnoreCaseAscii("abc", "ab"));
  EXPECT_TRUE(StartsWithIgnoreCaseAscii("HTTPS://host", "https://"));
  // Text shorter than the prefix cannot match, even though all of it agrees.
  EXPECT_FALSE(StartsWithIgnoreCaseAscii("http", "https://"));
}

}  // namespace
}  // namespace engine
