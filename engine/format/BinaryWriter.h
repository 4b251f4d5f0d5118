#pragma once
// Little-endian byte writer for saved records (recordings, caches): fixed-size
// integers and floats, one-byte booleans, and strings as a 7-bit-encoded
// UTF-8 byte length followed by the bytes.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class BinaryWriter {
 public:
  void WriteByte(uint8_t value);
  void WriteBoolean(bool value);  // one byte, 1 or 0
  void WriteInt32(int32_t value);
  void WriteInt64(int64_t value);
  void WriteSingle(float value);  // the float's IEEE bits
  // Seven bits per byte, lowest group first, high bit set when more follow;
  // a negative value takes five bytes.
  void Write7BitEncodedInt(int32_t value);
  // The UTF-8 byte length (7-bit encoded), then the bytes as given. A string
  // longer than int32 can count is logged and written as an empty one, so
  // the stream stays readable.
  void WriteString(std::string_view utf8);

  const std::vector<uint8_t>& data() const { return bytes_; }
  size_t size() const { return bytes_.size(); }
  // Hands the bytes over and leaves the writer empty.
  std::vector<uint8_t> take();

 private:
  void WriteLittleEndian(uint64_t value, int bytes);

  std::vector<uint8_t> bytes_;
};

}  // namespace engine
