#pragma once
// OpenGL 3.3 core entry points. They are linked directly from the GL
// dispatch library (libOpenGL), which routes each call to the context
// current on the thread, whoever made it (SDL's window or an EGL context).
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
