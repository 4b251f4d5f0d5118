#include "tests/support/PngImage.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace testsupport {

std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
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

}  // namespace testsupport
