/*
 * Decodes little-endian values from a byte span it does not own, so the bytes must outlive the
 * reader. Fixed-size reads go through Take, which checks the bounds and sets the sticky failure
 * flag. Read7BitEncodedInt peeks before moving, while ReadString and ReadCount rewind, because
 * they have consumed a prefix by the time their own checks can fail.
 */
#include "engine/format/BinaryReader.h"

#include <bit>

namespace engine {

template <typename T>
std::optional<T> BinaryReader::Fail() {
  ok_ = false;
  return std::nullopt;
}

const uint8_t* BinaryReader::Take(size_t n) {
  // n is compared with what remains, not added to position_, so a huge n cannot wrap the sum and
  // pass.
  if (!ok_ || n > remaining()) {
    ok_ = false;
    return nullptr;
  }
  const uint8_t* p = data_.data() + position_;
  position_ += n;
  return p;
}

uint64_t BinaryReader::ReadLittleEndian(const uint8_t* p, int bytes) const {
  uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
  return v;
}

std::optional<uint8_t> BinaryReader::ReadByte() {
  const uint8_t* p = Take(1);
  if (p == nullptr) return std::nullopt;
  return *p;
}

std::optional<bool> BinaryReader::ReadBoolean() {
  const uint8_t* p = Take(1);
  if (p == nullptr) return std::nullopt;
  return *p != 0;
}

std::optional<int32_t> BinaryReader::ReadInt32() {
  const uint8_t* p = Take(4);
  if (p == nullptr) return std::nullopt;
  return static_cast<int32_t>(static_cast<uint32_t>(ReadLittleEndian(p, 4)));
}

std::optional<int64_t> BinaryReader::ReadInt64() {
  const uint8_t* p = Take(8);
  if (p == nullptr) return std::nullopt;
  return static_cast<int64_t>(ReadLittleEndian(p, 8));
}

std::optional<float> BinaryReader::ReadSingle() {
  const uint8_t* p = Take(4);
  if (p == nullptr) return std::nullopt;
  return std::bit_cast<float>(static_cast<uint32_t>(ReadLittleEndian(p, 4)));
}

std::optional<int32_t> BinaryReader::Read7BitEncodedInt() {
  if (!ok_) return std::nullopt;
  uint32_t value = 0;
  for (size_t i = 0; i < 5; ++i) {
    if (i >= remaining()) return Fail<int32_t>();
    // Bytes are only peeked at here; position_ moves once the last group is found, so a cut-off
    // number leaves it untouched.
    uint8_t b = data_[position_ + i];
    // The fifth group holds bits 28-31 only; anything more would not fit.
    if (i == 4 && b > 0x0F) return Fail<int32_t>();
    value |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
    if ((b & 0x80) == 0) {
      position_ += i + 1;
      return static_cast<int32_t>(value);
    }
  }
  return Fail<int32_t>();
}

std::optional<std::string> BinaryReader::ReadString() {
  size_t start = position_;
  std::optional<int32_t> length = Read7BitEncodedInt();
  if (!length) return std::nullopt;
  if (*length < 0 || static_cast<size_t>(*length) > remaining()) {
    position_ = start;
    return Fail<std::string>();
  }
  // Cannot return null: the length was checked just above, and a zero length yields an empty
  // string.
  const uint8_t* p = Take(static_cast<size_t>(*length));
  return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(*length));
}

std::optional<int32_t> BinaryReader::ReadCount(int32_t maxReasonable, size_t minBytesPerElement) {
  size_t start = position_;
  std::optional<int32_t> count = ReadInt32();
  if (!count) return std::nullopt;
  auto n = static_cast<uint64_t>(*count);
  // Dividing avoids the overflow that n * minBytesPerElement could hit. With 12 bytes left and 4
  // per element, 3 elements fit and 4 fail; a minimum of 0 skips this test.
  bool fits = minBytesPerElement == 0 || n <= remaining() / minBytesPerElement;
  if (*count < 0 || *count > maxReasonable || !fits) {
    position_ = start;
    return Fail<int32_t>();
  }
  return count;
}

}  // namespace engine
