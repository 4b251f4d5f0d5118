#pragma once
// Reads what BinaryWriter writes, from bytes that may be truncated or
// corrupt: every read checks what remains and answers nullopt on failure.
// Failure is sticky (ok() turns false and every later read fails), a failed
// read leaves position() where it began, and no length read from the data is
// trusted before it is checked against the bytes that remain. Failures are
// not logged here; the caller knows what it was loading.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

class BinaryReader {
 public:
  explicit BinaryReader(std::span<const uint8_t> data) : data_(data) {}

  std::optional<uint8_t> ReadByte();
  std::optional<bool> ReadBoolean();  // any non-zero byte is true
  std::optional<int32_t> ReadInt32();
  std::optional<int64_t> ReadInt64();
  std::optional<float> ReadSingle();
  // At most five groups, and the fifth may only carry the top four bits.
  std::optional<int32_t> Read7BitEncodedInt();
  // A negative length or one beyond the remaining bytes fails.
  std::optional<std::string> ReadString();
  // An int32 element count that must be in [0, maxReasonable] and whose
  // elements, at minBytesPerElement each, fit in the remaining bytes; check
  // it before reserving or looping.
  std::optional<int32_t> ReadCount(int32_t maxReasonable, size_t minBytesPerElement = 1);

  size_t position() const { return position_; }
  size_t remaining() const { return data_.size() - position_; }
  bool ok() const { return ok_; }

 private:
  // Points at the next n bytes and moves past them, or fails.
  const uint8_t* Take(size_t n);
  uint64_t ReadLittleEndian(const uint8_t* p, int bytes) const;
  template <typename T>
  std::optional<T> Fail();

  std::span<const uint8_t> data_;
  size_t position_ = 0;
  bool ok_ = true;
};

}  // namespace engine
