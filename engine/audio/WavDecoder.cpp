/*
 * Turns the bytes of a RIFF/WAVE file into interleaved float samples, or into a short reason why
 * it cannot. DecodeWav walks the chunks in file order, remembers the fields of the format chunk
 * and returns at the first data chunk, so the format has to come before it. Numbers are put
 * together byte by byte, so neither the host's byte order nor the alignment of the data matters.
 */
#include "engine/audio/WavDecoder.h"

#include <cstring>

namespace engine {

namespace {
uint32_t le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

WavResult fail(std::string why) { return {std::nullopt, std::move(why)}; }
}  // namespace

WavResult DecodeWav(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return fail("not a RIFF/WAVE file");

  bool haveFormat = false;
  int channels = 0, frequency = 0, bits = 0, format = 0;
  size_t pos = 12;
  // The break at the foot of the loop keeps pos within the data, so this unsigned subtraction
  // cannot wrap.
  while (bytes.size() - pos >= 8) {
    const uint8_t* chunk = bytes.data() + pos;
    const size_t size = le32(chunk + 4);
    const size_t body = pos + 8;
    if (size > bytes.size() - body) return fail("chunk runs past the end of the file");
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16) return fail("format chunk too short");
      const uint8_t* f = bytes.data() + body;
      format = le16(f);
      channels = le16(f + 2);
      // Clearing the top bit keeps the rate from turning negative as an int.
      frequency = static_cast<int>(le32(f + 4) & 0x7FFFFFFFu);
      bits = le16(f + 14);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return fail("data chunk before the format chunk");
      // 0xFFFE is the extensible header, which still carries plain PCM here.
      if ((format != 1 && format != 0xFFFE) || bits != 16) return fail("only 16-bit PCM is supported");
      if (channels < 1 || frequency < 1) return fail("bad channel count or sample rate");
      const size_t count = size / 2;
      WavData out;
      out.channels = channels;
      out.frequency = frequency;
      // Drops an incomplete last frame: 7 samples in stereo give 7 - 7 % 2 = 6.
      out.samples.resize(count - count % static_cast<size_t>(channels));
      const uint8_t* s = bytes.data() + body;
      for (size_t i = 0; i < out.samples.size(); ++i)
        out.samples[i] = static_cast<float>(static_cast<int16_t>(le16(s + 2 * i))) / 32768.0f;
      return {std::move(out), {}};
    }
    pos = body + size + (size & 1);  // chunks are padded to even sizes
    if (pos > bytes.size()) break;
  }
  return fail("no data chunk");
}

}  // namespace engine
