#pragma once
// Tiny PNG files made in tests (through stb_image_write), for loaders of
// pictures from disk or from the network; and pictures read back from the
// game's screenshots.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// PNG file bytes of a width x height RGBA picture; `rgba` holds 4 bytes per
// pixel, top row first, as PNG stores them.
std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

// A picture read from a file, RGBA, top row first; empty (0 x 0) when the
// file is missing or no picture.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};
Picture LoadPicture(const std::filesystem::path& file);

// Colours told apart at 4 bits a channel (a blank picture has one or two).
size_t DistinctColours(const Picture& p);
// The share of pixels (0..1) whose colour differs between two pictures of
// one size by more than `tolerance` in some channel; 1 for sizes that differ.
double DifferingShare(const Picture& a, const Picture& b, int tolerance = 16);

}  // namespace testsupport
