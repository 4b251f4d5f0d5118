/*
 * Turns a vertex and a fragment source into one linked program and answers uniform lookups from a
 * cache. Build stores the program only once linking has succeeded; a failed stage or link logs the
 * driver's message and releases the GL objects made so far.
 */
#include "engine/render/gl/GlShader.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // GL counts the terminating zero in the length, so 1 means an empty log.
  if (length <= 1) return {};
  std::vector<char> text(static_cast<size_t>(length));
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return std::string(text.data());
}

GLuint compile(GLenum stage, const char* source, const std::string& name) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    Debug::LogError("GlShader " + name + ": " + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                    " stage does not compile: " + infoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlShader::~GlShader() {
  // Needs the context that owns the program to be current still.
  if (program_) glDeleteProgram(program_);
}

bool GlShader::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
  name_ = name;
  GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, name);
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, name);
  // Checked only after both stages have compiled, so one run logs the errors of both.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // An attached shader is only marked for deletion here; GL frees it along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    Debug::LogError("GlShader " + name + ": program does not link: " + infoLog(program, true));
    glDeleteProgram(program);
    return false;
  }
  program_ = program;
  // Locations hold for one program only, and a lookup made before linking has cached -1.
  locations_.clear();
  return true;
}

GLint GlShader::Location(const char* uniform) {
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  const GLint loc = program_ ? glGetUniformLocation(program_, uniform) : -1;
  // A -1 is kept too, so an unused name is queried once.
  locations_.emplace(uniform, loc);
  return loc;
}

}  // namespace engine
