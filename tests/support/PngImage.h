#pragma once
// Tiny PNG files made in tests (through stb_image_write), for loaders of
// pictures from disk or from the network.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// PNG file bytes of a width x height RGBA picture; `rgba` holds 4 bytes per
// pixel, top row first, as PNG stores them.
std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace testsupport
