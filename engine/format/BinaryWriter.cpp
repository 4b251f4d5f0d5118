/*
 * Appends values to a growing byte vector, low byte first, in the layout BinaryReader reads back.
 */
#include "engine/format/BinaryWriter.h"

#include <bit>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

void BinaryWriter::WriteLittleEndian(uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void BinaryWriter::WriteByte(uint8_t value) { bytes_.push_back(value); }

void BinaryWriter::WriteBoolean(bool value) { bytes_.push_back(value ? 1 : 0); }

void BinaryWriter::WriteInt32(int32_t value) { WriteLittleEndian(static_cast<uint32_t>(value), 4); }

void BinaryWriter::WriteInt64(int64_t value) { WriteLittleEndian(static_cast<uint64_t>(value), 8); }

void BinaryWriter::WriteSingle(float value) { WriteLittleEndian(std::bit_cast<uint32_t>(value), 4); }

void BinaryWriter::Write7BitEncodedInt(int32_t value) {
  // Unsigned, so the shift below brings in zeros and the loop ends for negative values too. 300
  // (0x12C) goes out as 0xAC, then 0x02: the cast keeps the low seven bits plus the added high
  // bit.
  auto v = static_cast<uint32_t>(value);
  while (v >= 0x80) {
    bytes_.push_back(static_cast<uint8_t>(v | 0x80));
    v >>= 7;
  }
  bytes_.push_back(static_cast<uint8_t>(v));
}

void BinaryWriter::WriteString(std::string_view utf8) {
  if (utf8.size() > static_cast<size_t>(INT32_MAX)) {
    Debug::LogError("BinaryWriter::WriteString: string too long, writing an empty one");
    Write7BitEncodedInt(0);
    return;
  }
  Write7BitEncodedInt(static_cast<int32_t>(utf8.size()));
  bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
}

// std::exchange assigns a fresh vector, so the writer can be used again at once.
std::vector<uint8_t> BinaryWriter::take() { return std::exchange(bytes_, {}); }

}  // namespace engine
