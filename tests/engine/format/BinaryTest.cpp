/*
 * Pins down the byte layout that BinaryWriter produces and the way BinaryReader takes it back.
 * Values are written to a byte vector, compared with literal bytes or read again, and then damaged
 * or cut input is tried. Reads return optionals, and the first failure puts the reader into a
 * failed state that later reads keep, so a caller may check once at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/format/BinaryReader.h"
#include "engine/format/BinaryWriter.h"

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

// Each byte carries seven bits, lowest group first, with the top bit set when more follow: 128
// becomes 0x80, 0x01. Negative values are taken as 32 unsigned bits, so -1 needs five bytes and
// its last one holds just the top four bits, 0x0F.
TEST(Binary, SevenBitIntegersAtGroupBoundaries) {
  struct Case {
    int32_t value;
    Bytes bytes;
  };
  const Case cases[] = {
      {0, {0x00}},
      {127, {0x7F}},
      {128, {0x80, 0x01}},
      {16383, {0xFF, 0x7F}},
      {16384, {0x80, 0x80, 0x01}},
      {INT32_MAX, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
      {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
      {INT32_MIN, {0x80, 0x80, 0x80, 0x80, 0x08}},
  };
  for (const Case& c : cases) {
    BinaryWriter w;
    w.Write7BitEncodedInt(c.value);
    EXPECT_EQ(w.data(), c.bytes) << c.value;
    BinaryReader r(c.bytes);
    EXPECT_EQ(r.Read7BitEncodedInt(), c.value);
    EXPECT_EQ(r.remaining(), 0u);
  }
}

TEST(Binary, StringLengthPrefixAtGroupBoundaries) {
  struct Case {
    size_t length;
    Bytes prefix;
  };
  const Case cases[] = {
      {0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {16383, {0xFF, 0x7F}}, {16384, {0x80, 0x80, 0x01}},
  };
  for (const Case& c : cases) {
    std::string text(c.length, 'x');
    BinaryWriter w;
    w.WriteString(text);
    ASSERT_EQ(w.size(), c.prefix.size() + c.length);
    // Only the prefix is compared as bytes; the text behind it is covered by the read below.
    EXPECT_EQ(Bytes(w.data().begin(), w.data().begin() + static_cast<ptrdiff_t>(c.prefix.size())), c.prefix);
    BinaryReader r(w.data());
    EXPECT_EQ(r.ReadString(), text);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
  }
}

TEST(Binary, FixedSizeValuesAreLittleEndian) {
  BinaryWriter w;
  w.WriteInt32(0x01020304);
  // 1.0f has the bit pattern 0x3F800000, so its bytes are 00 00 80 3F.
  w.WriteSingle(1.0f);
  w.WriteInt64(0x0102030405060708);
  w.WriteBoolean(true);
  w.WriteBoolean(false);
  const Bytes expected = {0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x80, 0x3F, 0x08, 0x07, 0x06,
                          0x05, 0x04, 0x03, 0x02, 0x01, 0x01, 0x00};
  EXPECT_EQ(w.data(), expected);
}

// A record mixing every kind of value, as a saved ghost or cache would.
Bytes MixedRecord() {
  BinaryWriter w;
  w.WriteInt32(-5);
  w.WriteString("Caf\xC3\xA9 \xE2\x82\xAC");  // UTF-8 bytes go through unchanged
  w.WriteInt64(INT64_MIN);
  w.WriteSingle(-0.1f);
  w.WriteBoolean(true);
  w.WriteByte(0xAB);
  w.WriteString("");
  w.WriteInt32(INT32_MAX);
  return w.take();
}

// Reads the record back; false as soon as any read fails.
bool ReadMixedRecord(BinaryReader& r) {
  // An empty optional never equals a value, and && stops at the first mismatch, so a failed read
  // ends the chain. The operand order must match the write order in MixedRecord.
  return r.ReadInt32() == -5 && r.ReadString() == "Caf\xC3\xA9 \xE2\x82\xAC" && r.ReadInt64() == INT64_MIN &&
         r.ReadSingle() == -0.1f && r.ReadBoolean() == true && r.ReadByte() == 0xAB && r.ReadString() == "" &&
         r.ReadInt32() == INT32_MAX;
}

TEST(Binary, MixedRecordRoundTrips) {
  Bytes bytes = MixedRecord();
  BinaryReader r(bytes);
  EXPECT_TRUE(ReadMixedRecord(r));
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.position(), bytes.size());
  EXPECT_FALSE(r.ReadByte().has_value()) << "reading past the end fails";
  EXPECT_FALSE(r.ok());
}

TEST(Binary, EveryTruncationFailsCleanly) {
  Bytes bytes = MixedRecord();
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    // The reader sees just the first cut bytes. The loop stops short of the full size, so at least
    // one field is always incomplete.
    BinaryReader r(std::span<const uint8_t>(bytes.data(), cut));
    EXPECT_FALSE(ReadMixedRecord(r)) << cut;
    EXPECT_FALSE(r.ok()) << cut;
    EXPECT_LE(r.position(), cut);
  }
}

// A string read consumes its prefix and text together or not at all: here the prefix is readable,
// but the position still goes back to 0.
TEST(Binary, FailureIsStickyAndLeavesThePosition) {
  const Bytes bytes = {0x05, 'a', 'b', 0x01};  // claims 5 bytes, has 3
  BinaryReader r(bytes);
  EXPECT_FALSE(r.ReadString().has_value());
  EXPECT_EQ(r.position(), 0u);
  EXPECT_FALSE(r.ok());
  EXPECT_FALSE(r.ReadByte().has_value()) << "bytes remain, but the reader has failed";
}

// A length must be checked against the bytes left before any storage is reserved; the huge case
// claims 2147483647 bytes with three present. In the fifth group only four bits fit, so 0x10 there
// would be bit 32.
TEST(Binary, BadLengthsFailWithoutAllocating) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {
      {"negative length", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'}},
      {"huge length", {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a', 'b', 'c'}},
      {"length one past the end", {0x04, 'a', 'b', 'c'}},
      {"six groups", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}},
      {"fifth group beyond 32 bits", {0x80, 0x80, 0x80, 0x80, 0x10}},
      {"unfinished length", {0x80, 0x80}},
      {"empty", {}},
  };
  for (const Case& c : cases) {
    BinaryReader r(c.bytes);
    EXPECT_FALSE(r.ReadString().has_value()) << c.what;
    EXPECT_FALSE(r.ok()) << c.what;
    EXPECT_EQ(r.position(), 0u) << c.what;
  }
}

// A count passes when it is not negative, is within the given maximum and its elements fit in the
// rest: 3 * 4 = 12 fits in 12 bytes, 4 * 4 = 16 does not. With zero bytes per element the size
// check drops out, so 5 passes with no payload.
TEST(Binary, CountsAreCheckedAgainstTheRemainingBytes) {
  struct Case {
    int32_t count;
    size_t payload;  // bytes after the count
    int32_t maxReasonable;
    size_t bytesPerElement;
    bool accepted;
  };
  const Case cases[] = {
      {3, 12, 100, 4, true},  {0, 0, 100, 4, true},   {4, 12, 100, 4, false}, {-1, 12, 100, 1, false},
      {101, 200, 100, 1, false}, {INT32_MAX, 8, INT32_MAX, 1, false}, {5, 0, 100, 0, true},
  };
  for (const Case& c : cases) {
    BinaryWriter w;
    w.WriteInt32(c.count);
    for (size_t i = 0; i < c.payload; ++i) w.WriteByte(0);
    BinaryReader r(w.data());
    std::optional<int32_t> count = r.ReadCount(c.maxReasonable, c.bytesPerElement);
    EXPECT_EQ(count.has_value(), c.accepted) << c.count;
    EXPECT_EQ(r.ok(), c.accepted) << c.count;
    // A rejected count is an empty optional, which must not be dereferenced.
    if (c.accepted) {
      EXPECT_EQ(*count, c.count);
    }
  }
}

TEST(Binary, TakeEmptiesTheWriter) {
  BinaryWriter w;
  w.WriteInt32(1);
  Bytes taken = w.take();
  EXPECT_EQ(taken.size(), 4u);
  EXPECT_EQ(w.size(), 0u);
  // The writer stays usable after take and starts again from an empty buffer.
  w.WriteByte(2);
  EXPECT_EQ(w.data(), Bytes{2});
}

}  // namespace
}  // namespace engine
