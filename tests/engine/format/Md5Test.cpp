/*
 * Hashes four short inputs, the empty one included, and compares the lowercase hex text with known
 * MD5 digests.
 */
#include "engine/format/Md5.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Md5, KnownDigests) {
  struct Case {
    // A std::string carries its own length, so a zero byte does not end the data.
    std::string data;
    const char* hex;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {std::string(1, '\0'), "93b885adfe0da089cdf634904fd59f71"},  // embedded NUL is data
  };
  for (const Case& c : cases) EXPECT_EQ(Md5Hex(c.data), c.hex) << c.data;
}

}  // namespace
}  // namespace engine
