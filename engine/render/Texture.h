#pragma once
// Base of every picture a material can hold (2D textures, render textures).
// Textures are assets shared by materials and sprites through shared_ptr; the
// Object base gives them an identity that weak handles can test.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Texture : public Object {
 public:
  Texture() = default;
  Texture(int width, int height) : width_(width), height_(height) {}
  ~Texture() override = default;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Grows each time the pixels change, so a backend knows when to upload again.
  uint64_t version() const { return version_; }

 protected:
  void touch() { ++version_; }
  int width_ = 0;
  int height_ = 0;

 private:
  std::string name_;
  uint64_t version_ = 0;
};

}  // namespace engine
