#pragma once
// One linked GLSL program. Compile and link failures log the driver's
// message and leave the program invalid; uniform locations are looked up
// once and kept.
#include <string>
#include <unordered_map>

#include "engine/render/gl/GlApi.h"

namespace engine {

class GlShader {
 public:
  GlShader() = default;
  ~GlShader();
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;

  // Needs a current context; answers whether the program linked.
  bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
  bool valid() const { return program_ != 0; }
  GLuint program() const { return program_; }
  void Use() const { glUseProgram(program_); }
  // -1 for a uniform the program does not use (GL ignores writes to -1).
  GLint Location(const char* uniform);

 private:
  GLuint program_ = 0;
  std::string name_;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
