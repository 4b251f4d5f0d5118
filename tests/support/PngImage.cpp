/*
 * Converts between tightly packed RGBA pixels and PNG data through the stb libraries, and measures
 * pictures for tests. Both measures use red, green and blue and ignore alpha.
 */
#include "tests/support/PngImage.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <set>
#include <stdexcept>

namespace testsupport {

std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
  // stb gets a bare pointer without a length, so a short vector would be read past its end.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    throw std::invalid_argument("EncodePng: pixel count does not match the size");
  std::string out;
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &out, width, height, 4, rgba.data(), width * 4))
    throw std::runtime_error("EncodePng: stb_image_write failed");
  return out;
}

Picture LoadPicture(const std::filesystem::path& file) {
  Picture p;
  int channels = 0;
  // The last argument makes stb deliver four channels whatever the file holds; `channels` receives
  // the file's own count.
  stbi_uc* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
  if (!data) return Picture{};
  p.rgba.assign(data, data + static_cast<size_t>(p.width) * p.height * 4);
  stbi_image_free(data);
  return p;
}

size_t DistinctColours(const Picture& p) {
  std::set<int> colours;
  // Four bits per channel form a 12-bit key: red 0x10 and 0x1F count as one colour, 0x0F and 0x10
  // as two.
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
    colours.insert((p.rgba[i] >> 4) << 8 | (p.rgba[i + 1] >> 4) << 4 | (p.rgba[i + 2] >> 4));
  return colours.size();
}

double DifferingShare(const Picture& a, const Picture& b, int tolerance) {
  // Two empty pictures also answer 1, so failed loads do not pass as a match.
  if (a.width != b.width || a.height != b.height || a.rgba.empty()) return 1.0;
  size_t differing = 0;
  for (size_t i = 0; i + 3 < a.rgba.size(); i += 4)
    for (size_t c = 0; c < 3; ++c)
      if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > tolerance) {
        ++differing;
        break;
      }
  return static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
}

}  // namespace testsupport
