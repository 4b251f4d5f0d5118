/*
 * Draws the camera lists and the UI overlay with OpenGL into an offscreen screen picture, then
 * shows that picture in the window. beginFrame frees stale GPU copies and sizes the screen
 * buffers, renderCamera runs per camera, and endFrame adds the UI and presents. With multisampling
 * on, screen drawing goes to msaaFbo_; resolved_ tells whether screenFbo_ already holds the same
 * picture, and resolve copies it over when someone needs to read it. The draw methods share GL
 * state, so several steps exist to put blending, depth writes or scissoring back for the next one.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/render/gl/FontAtlas.h"

namespace engine {

namespace {

// The shader's array size must stay equal to this: the uniform arrays are uploaded in full and
// uLightCount may reach this number.
constexpr int kMaxLights = 8;  // as in the mesh shader

// The bend grows with the square of the view depth: with uCurve.y = -0.001 a point 50 units ahead
// sinks by 0.001 * 2500 = 2.5, at 100 units by 10. vDistance is depth along the view axis, not the
// straight distance to the camera. uTexST scales the texture coordinates first and then shifts
// them.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
uniform mat3 uNormalMatrix;
uniform vec4 uCurve;
uniform vec4 uTexST;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
out vec3 vWorld;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vec4 view = uView * world;
  // The curved world: bend by the square of the distance ahead.
  view.xy += uCurve.xy * (view.z * view.z);
  gl_Position = uProj * view;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uTexST.xy + uTexST.zw;
  vColor = aColor;
  vDistance = abs(view.z);
}
)";

// Works in a fixed order: texture and tint, particle rounding, light, emission, fog; emission is
// added after light so it shows in the dark, and fog last so it covers both. A point light of
// range 10 at distance 5 keeps (1 - 0.25) squared = 0.5625 of its strength. A spot with a 60
// degree half cone has an outer cosine of 0.5 and reaches full strength at 0.6. Linear fog from 10
// to 50 leaves half the colour at depth 30.
const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
in vec3 vWorld;
const int kMaxLights = 8;
uniform int uLightCount;
uniform vec4 uLightPos[kMaxLights];    // xyz position, w range
uniform vec4 uLightColors[kMaxLights]; // rgb colour x intensity, w: 1 spot, 0 point
uniform vec4 uLightSpot[kMaxLights];   // xyz direction the spot shines along, w cos of the half cone
uniform float uEmission;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFogMode;
uniform vec4 uFogColor;
uniform vec3 uFogParams;
uniform int uParticle;
out vec4 fragColor;
void main() {
  vec4 c = texture(uMainTex, vUv) * uColor * vColor;
  if (uParticle == 1) {
    // Round, soft-edged particles.
    float r = length(vUv * 2.0 - 1.0);
    c.a *= clamp((1.0 - r) * 2.0, 0.0, 1.0);
  }
  if (uLit == 1) {
    float len = length(vNormal);
    // Meshes without normals show their colour under full light.
    vec3 n = len > 1e-4 ? vNormal / len : vec3(0.0);
    float diffuse = len > 1e-4 ? max(dot(n, uLightDir), 0.0) : 1.0;
    vec3 light = uAmbient + uLightColor * diffuse;
    for (int i = 0; i < uLightCount; ++i) {
      vec3 toLight = uLightPos[i].xyz - vWorld;
      float d = length(toLight);
      float range = max(uLightPos[i].w, 1e-4);
      if (d >= range) continue;
      vec3 l = toLight / max(d, 1e-4);
      // Fades to nothing at the light's range.
      float fall = 1.0 - (d * d) / (range * range);
      fall *= fall;
      if (uLightColors[i].w > 0.5) {
        float cosAngle = dot(-l, uLightSpot[i].xyz);
        float outer = uLightSpot[i].w;
        fall *= smoothstep(outer, mix(outer, 1.0, 0.2), cosAngle);
      }
      float lambert = len > 1e-4 ? max(dot(n, l), 0.0) : 1.0;
      light += uLightColors[i].rgb * lambert * fall;
    }
    c.rgb *= light;
  }
  // Emissive materials glow with their own colour.
  c.rgb += uColor.rgb * uEmission;
  if (uFogMode != 0) {
    float f = 1.0;
    if (uFogMode == 1) {
      f = (uFogParams.z - vDistance) / max(uFogParams.z - uFogParams.y, 1e-4);
    } else if (uFogMode == 2) {
      f = exp(-uFogParams.x * vDistance);
    } else {
      float d = uFogParams.x * vDistance;
      f = exp(-d * d);
    }
    c.rgb = mix(uFogColor.rgb, c.rgb, clamp(f, 0.0, 1.0));
  }
  fragColor = c;
}
)";

// Positions are in pixels with (0, 0) at the lower left. On a 1920 wide screen x = 0 maps to -1,
// 960 to 0 and 1920 to 1.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

// Decides by the shader's name alone and is case-sensitive. "UI" counts only at the start, the
// other words anywhere: "Sprites/Default" is unlit, "Standard" is lit.
bool isUnlit(std::string_view shader) {
  return shader.starts_with("UI") || shader.find("Unlit") != std::string_view::npos ||
         shader.find("Sprites") != std::string_view::npos || shader.find("Particles") != std::string_view::npos ||
         shader.find("Skybox") != std::string_view::npos;
}

// The inverse transpose of the upper 3x3, which carries normals.
void normalMatrix(const Matrix4x4& m, float out[9]) {
  // Under uneven scale the model matrix itself would tilt normals off the surface: stretching x by
  // 2 must shrink a normal's x by half. The length is not kept, which is why the fragment shader
  // normalises.
  const Matrix4x4 inv = m.inverse();
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out[c * 3 + r] = inv.m(c, r);  // column-major of transpose
}

struct PixelBox {
  int x, y, w, h;
};

// A rectangle in pixels, rounded to whole pixels and kept inside the target.
PixelBox toPixels(const Rect& r, int width, int height) {
  // The edges are rounded, not the width, so that neighbours meet without a gap. A rectangle at
  // 0.4 with width 100.4 covers pixels 0 to 101, and the next one, starting at 100.8, begins at
  // 101. A rectangle wholly outside the target ends with zero width or height, which callers test
  // for.
  int x0 = static_cast<int>(std::lround(r.x));
  int y0 = static_cast<int>(std::lround(r.y));
  int x1 = static_cast<int>(std::lround(r.x + r.width));
  int y1 = static_cast<int>(std::lround(r.y + r.height));
  x0 = std::clamp(x0, 0, width);
  x1 = std::clamp(x1, 0, width);
  y0 = std::clamp(y0, 0, height);
  y1 = std::clamp(y1, 0, height);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// A sampler object overrides the filter and wrap settings stored in the texture, so one texture
// can repeat on a mesh and clamp in the UI.
GLuint makeSampler(GLint wrap, GLint minFilter) {
  GLuint s = 0;
  glGenSamplers(1, &s);
  glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
  glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, minFilter);
  glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return s;
}

}  // namespace

GlRenderBackend::GlRenderBackend() : GlRenderBackend(Hooks{}) {}

// Needs a current GL context, as it creates shaders, samplers and buffers at once.
GlRenderBackend::GlRenderBackend(Hooks hooks) : hooks_(std::move(hooks)) {
  if (hooks_.samples > 1) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // A request for 8 samples on a driver that offers 4 gives 4. A single sample brings nothing,
    // so anything below 2 becomes 0, which means multisampling is off.
    samples_ = std::min(hooks_.samples, static_cast<int>(most));
    if (samples_ < 2) samples_ = 0;
  }
  curveId_ = Shader::PropertyToID("_curveAxis");
  colorId_ = Shader::PropertyToID(Material::kColorName);
  mainTexId_ = Shader::PropertyToID(Material::kMainTexName);
  tintId_ = Shader::PropertyToID("_Tint");
  alphaId_ = Shader::PropertyToID("_Alpha");
  emissionId_ = Shader::PropertyToID("_EmissionStrength");

  // If either shader fails to build, ok_ stays false. The other GL objects are still made, and
  // cameras still clear their targets, but meshes, particles, texts and UI are skipped.
  ok_ = meshShader_.Build("mesh", kMeshVertex, kMeshFragment) && uiShader_.Build("ui", kUiVertex, kUiFragment);
  if (ok_) {
    GlShader& s = meshShader_;
    // Filled by position: the order here must match the order of the fields in the struct, or
    // values go to the wrong uniforms without any compile error.
    mu_ = {s.Location("uModel"),     s.Location("uView"),       s.Location("uProj"),
           s.Location("uNormalMatrix"), s.Location("uCurve"),   s.Location("uTexST"),
           s.Location("uColor"),     s.Location("uLit"),        s.Location("uLightDir"),
           s.Location("uLightColor"), s.Location("uAmbient"),   s.Location("uFogMode"),
           s.Location("uFogColor"),  s.Location("uFogParams"),  s.Location("uMainTex"),
           s.Location("uParticle"),  s.Location("uLightCount"), s.Location("uLightPos"),
           s.Location("uLightColors"), s.Location("uLightSpot"), s.Location("uEmission")};
    uiScreen_ = uiShader_.Location("uScreen");
    uiTex_ = uiShader_.Location("uTex");
  }

  // The first two filter between mipmaps and fit only textures that have them; a texture without
  // mipmaps counts as incomplete under such a filter and would not show its picture. samplerPlain_
  // serves those.
  samplerRepeat_ = makeSampler(GL_REPEAT, GL_LINEAR_MIPMAP_LINEAR);
  samplerClamp_ = makeSampler(GL_CLAMP_TO_EDGE, GL_LINEAR_MIPMAP_LINEAR);
  samplerPlain_ = makeSampler(GL_CLAMP_TO_EDGE, GL_LINEAR);

  // Particles multiply this white texture; the shader rounds them off.
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &particleTexture_);
  glBindTexture(GL_TEXTURE_2D, particleTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glBindTexture(GL_TEXTURE_2D, 0);

  // A unit quad from (0, 0) to (1, 1) facing -z, for sprites.
  const GlVertex quad[6] = {
      {{0, 0, 0}, {0, 0, -1}, {0, 0}, {255, 255, 255, 255}}, {{0, 1, 0}, {0, 0, -1}, {0, 1}, {255, 255, 255, 255}},
      {{1, 1, 0}, {0, 0, -1}, {1, 1}, {255, 255, 255, 255}}, {{0, 0, 0}, {0, 0, -1}, {0, 0}, {255, 255, 255, 255}},
      {{1, 1, 0}, {0, 0, -1}, {1, 1}, {255, 255, 255, 255}}, {{1, 0, 0}, {0, 0, -1}, {1, 0}, {255, 255, 255, 255}},
  };
  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadVbo_);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  SetGlVertexLayout();

  // The layout refers to the buffer's name, not its contents, so it can be recorded while
  // streamVbo_ is still empty. Particles and texts later refill the same buffer and need not set
  // the layout again.
  glGenVertexArrays(1, &streamVao_);
  glGenBuffers(1, &streamVbo_);
  glBindVertexArray(streamVao_);
  glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
  SetGlVertexLayout();

  glGenVertexArrays(1, &uiVao_);
  glGenBuffers(1, &uiVbo_);
  glGenBuffers(1, &uiEbo_);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE turns the bytes 0 to 255 into 0.0 to 1.0 for the shader. The attribute numbers 0, 1
  // and 2 must match the locations in kUiVertex.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
  // The element buffer binding belongs to the vertex array, so it is made while uiVao_ is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiEbo_);
  glBindVertexArray(0);
}

// The GL context must still be current, here and for the mesh cache, which is destroyed after this
// body. Names that are 0 are ignored by the glDelete calls.
GlRenderBackend::~GlRenderBackend() {
  const GLuint buffers[] = {quadVbo_, streamVbo_, uiVbo_, uiEbo_};
  glDeleteBuffers(4, buffers);
  const GLuint arrays[] = {quadVao_, streamVao_, uiVao_};
  glDeleteVertexArrays(3, arrays);
  const GLuint samplers[] = {samplerRepeat_, samplerClamp_, samplerPlain_};
  glDeleteSamplers(3, samplers);
  glDeleteTextures(1, &particleTexture_);
  if (screenFbo_) glDeleteFramebuffers(1, &screenFbo_);
  if (screenColor_) glDeleteTextures(1, &screenColor_);
  if (screenDepth_) glDeleteRenderbuffers(1, &screenDepth_);
  if (msaaFbo_) glDeleteFramebuffers(1, &msaaFbo_);
  const GLuint msaaBuffers[] = {msaaColor_, msaaDepth_};
  glDeleteRenderbuffers(2, msaaBuffers);
}

// Does its work only on the first call or when the size changes. The GL names are kept and only
// their storage is replaced, so the old picture is lost on a resize.
void GlRenderBackend::ensureScreen(int width, int height) {
  if (screenFbo_ && width == screenWidth_ && height == screenHeight_) return;
  if (!screenFbo_) {
    glGenFramebuffers(1, &screenFbo_);
    glGenTextures(1, &screenColor_);
    glGenRenderbuffers(1, &screenDepth_);
  }
  screenWidth_ = width;
  screenHeight_ = height;
  glBindTexture(GL_TEXTURE_2D, screenColor_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, screenDepth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, screenColor_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, screenDepth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Debug::LogError("GlRenderBackend: the screen frame buffer of " + std::to_string(width) + "x" +
                    std::to_string(height) + " is not complete");
  // Scissor and write masks also limit glClear. Left as an earlier draw set them, they could keep
  // part of the new, undefined storage from being cleared.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Must come last: it reads the new screen size and clears with the colour and masks set just
  // above.
  ensureMultisampled();
}

// Gives the multisampled buffers the size of the screen. They are render buffers, which cannot be
// sampled as textures, so their picture reaches the window or a reader only through resolve.
void GlRenderBackend::ensureMultisampled() {
  if (samples_ == 0) return;
  if (!msaaFbo_) {
    glGenFramebuffers(1, &msaaFbo_);
    glGenRenderbuffers(1, &msaaColor_);
    glGenRenderbuffers(1, &msaaDepth_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, screenWidth_, screenHeight_);
  glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, screenWidth_, screenHeight_);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Debug::Log("GlRenderBackend: " + std::to_string(samples_) +
               "x multisampling is refused for the screen; edges are drawn without it");
    // A refused frame buffer is dropped for good: with samples_ at 0 later resizes return at the
    // top. The screen buffer is bound first because deleting the bound frame buffer would switch
    // drawing to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
    glDeleteFramebuffers(1, &msaaFbo_);
    const GLuint buffers[] = {msaaColor_, msaaDepth_};
    glDeleteRenderbuffers(2, buffers);
    msaaFbo_ = msaaColor_ = msaaDepth_ = 0;
    samples_ = 0;
    return;
  }
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Both pictures have just been cleared to the same colour, so there is nothing to copy yet.
  resolved_ = true;
}

// Averages the samples of the multisampled picture into screenFbo_. Does nothing until something
// was drawn since the last call, so readPixels and present may both ask in one frame at the cost
// of one copy.
void GlRenderBackend::resolve() {
  if (resolved_) return;
  resolved_ = true;
  GLint draw = 0, read = 0;
  // A reader can ask in the middle of a frame, so both bindings are put back afterwards. The
  // scissor test is turned off because it would cut the blit too, and it stays off.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screenFbo_);
  // Source and destination have equal size, as a blit from a multisampled buffer requires. Only
  // colour is copied; screenDepth_ does not receive the scene's depth.
  glBlitFramebuffer(0, 0, screenWidth_, screenHeight_, 0, 0, screenWidth_, screenHeight_, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
}

// Starts a frame. The settings and global vectors in frame are read later through frame_, by each
// camera, so they must stay alive until the cameras are drawn.
void GlRenderBackend::beginFrame(const FrameContext& frame) {
  frame_ = frame;
  current_ = FrameStats{};
  // Buffers of meshes and textures destroyed since the last frame go now.
  meshes_.CollectGarbage();
  textures_.CollectGarbage();
  // At least 1x1, since a frame buffer with zero-sized attachments is never complete.
  ensureScreen(std::max(1, frame.screenWidth), std::max(1, frame.screenHeight));
}

void GlRenderBackend::setBlending(bool blend) {
  if (blend) {
    glEnable(GL_BLEND);
    // The alpha channel keeps coverage, so captures of see-through targets
    // stay sensible.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still tested against the depth buffer but do not write to it, so they
    // do not hide what is drawn behind them afterwards. For the alpha rule above, 0.5 drawn over
    // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
}

void GlRenderBackend::bindTexture(const Texture* texture, bool forUi) {
  const GlTextureCache::Binding b = textures_.Get(texture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, b.texture);
  // Mipmapped textures repeat on objects but clamp in the UI, where repeating would bleed the
  // opposite edge in. Textures without mipmaps are clamped in both cases.
  glBindSampler(0, b.mipmapped ? (forUi ? samplerClamp_ : samplerRepeat_) : samplerPlain_);
}

// Draws one camera into its render texture or the screen: choose the target, limit drawing to the
// camera's rectangle, clear, then items, particles and texts.
void GlRenderBackend::renderCamera(const CameraDrawList& list, const FrameDrawLists& frame) {
  ++current_.cameras;
  const CameraView& v = list.view;
  GLuint fbo = drawBuffer();
  int width = screenWidth_, height = screenHeight_;
  bool depth = true;
  if (v.target) {
    const GlTextureCache::Target& t = textures_.GetTarget(*v.target);
    fbo = t.framebuffer;
    width = t.width;
    height = t.height;
    depth = t.depth != 0;
  } else {
    // Drawing to the multisampled screen makes screenFbo_ out of date; without multisampling the
    // two are the same and nothing needs resolving.
    resolved_ = !msaaFbo_;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  const PixelBox box = toPixels(v.pixelRect, width, height);
  if (box.w == 0 || box.h == 0) return;
  glViewport(box.x, box.y, box.w, box.h);
  // The viewport does not limit glClear, only the scissor does. Without it a camera covering half
  // the screen would wipe the other half too.
  glScissor(box.x, box.y, box.w, box.h);
  glEnable(GL_SCISSOR_TEST);
  // Write masks apply to clears as well: a depth mask left off by blended drawing would leave the
  // old depth in place.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);

  // Flags other than the three below leave this at 0, and the camera draws over what is already
  // there.
  GLbitfield clear = 0;
  Color background = v.backgroundColor;
  if (v.clearFlags == CameraClearFlags::Skybox) {
    // The sky is one flat colour: the skybox material's "_Tint" if it has one, else the colour
    // from the settings. Its alpha is forced to 1, while a solid colour background keeps its own.
    background = frame_.settings ? frame_.settings->skyboxColor : RenderSettingsState{}.skyboxColor;
    if (frame_.settings && frame_.settings->skybox && frame_.settings->skybox->HasProperty(tintId_))
      background = frame_.settings->skybox->GetColor(tintId_);
    background.a = 1.0f;
    clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
  } else if (v.clearFlags == CameraClearFlags::SolidColor) {
    clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
  } else if (v.clearFlags == CameraClearFlags::Depth) {
    clear = GL_DEPTH_BUFFER_BIT;
  }
  if (clear) {
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(clear);
  }

  if (ok_ && (!list.items.empty() || !list.particles.empty() || !list.texts.empty())) {
    meshShader_.Use();
    setCameraUniforms(list, frame);
    if (depth) {
      glEnable(GL_DEPTH_TEST);
      // Less-or-equal lets a surface at exactly the same depth as an earlier one still be drawn
      // over it.
      glDepthFunc(GL_LEQUAL);
    } else {
      glDisable(GL_DEPTH_TEST);
    }
    // Front faces wind clockwise in the left-handed world; the projection
    // keeps that on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    // Items are drawn in the order of the list; nothing is sorted here. Particles and texts follow
    // so that the depth of solid items can hide them.
    for (const DrawItem& item : list.items) drawItem(item);
    drawParticles(list);
    drawTexts(list);
    // Also turns depth writes back on, which the next clear relies on.
    setBlending(false);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
  }
  glDisable(GL_SCISSOR_TEST);
}

// Sets what stays the same for all draws of one camera. meshShader_ must already be in use,
// because glUniform writes to the current program.
void GlRenderBackend::setCameraUniforms(const CameraDrawList& list, const FrameDrawLists& frame) {
  const CameraView& v = list.view;
  glUniformMatrix4fv(mu_.view, 1, GL_FALSE, v.worldToCamera.values);
  glUniformMatrix4fv(mu_.proj, 1, GL_FALSE, v.projection.values);
  glUniform1i(mu_.mainTex, 0);
  glUniform1i(mu_.particle, 0);

  Vector4 curve = Vector4::zero();
  if (frame_.globalVectors)
    if (auto it = frame_.globalVectors->find(curveId_); it != frame_.globalVectors->end()) curve = it->second;
  glUniform4f(mu_.curve, curve.x, curve.y, curve.z, curve.w);

  // One directional light: the first enabled one this frame.
  Vector3 toLight = Vector3::zero();
  Color lightColor = Color::black();
  for (const Light* light : frame.lights) {
    if (light->type() != LightType::Directional) continue;
    // The light's forward is the way its rays travel, while the shader wants the way towards the
    // light. Without a directional light the vector stays zero and the colour black, leaving
    // ambient, point and spot light.
    toLight = light->transform()->forward() * -1.0f;
    lightColor = light->color() * light->intensity();
    break;
  }
  glUniform3f(mu_.lightDir, toLight.x, toLight.y, toLight.z);
  glUniform3f(mu_.lightColor, lightColor.r, lightColor.g, lightColor.b);

  // The point and spot lights nearest the camera.
  struct Near {
    const Light* light;
    float distance;
  };
  std::vector<Near> near;
  for (const Light* light : frame.lights) {
    if (light->type() == LightType::Directional) continue;
    near.push_back({light, (light->transform()->position() - v.position).magnitude()});
  }
  const size_t count = std::min(near.size(), static_cast<size_t>(kMaxLights));
  // Only the first count entries need sorting: with 20 lights the nearest 8 come to the front and
  // the rest are dropped. Distance is measured from the camera, so the same lights serve all
  // objects it draws.
  std::partial_sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(count), near.end(),
                    [](const Near& a, const Near& b) { return a.distance < b.distance; });
  float pos[kMaxLights * 4] = {}, colors[kMaxLights * 4] = {}, spot[kMaxLights * 4] = {};
  for (size_t i = 0; i < count; ++i) {
    const Light& l = *near[i].light;
    const Vector3 p = l.transform()->position();
    const Vector3 dir = l.transform()->forward();
    const Color c = l.color() * l.intensity();
    // Half the cone angle in radians: 60 degrees gives 30, whose cosine is about 0.866. The clamp
    // keeps the half cone between 0.5 and 89.5 degrees. Point lights carry the value too, but
    // their flag of 0 makes the shader skip it.
    const float half = std::clamp(l.spotAngle(), 1.0f, 179.0f) * 0.5f * 3.14159265f / 180.0f;
    const float spotFlag = l.type() == LightType::Spot ? 1.0f : 0.0f;
    const float p4[4] = {p.x, p.y, p.z, l.range()}, c4[4] = {c.r, c.g, c.b, spotFlag},
                s4[4] = {dir.x, dir.y, dir.z, std::cos(half)};
    std::copy_n(p4, 4, pos + i * 4);
    std::copy_n(c4, 4, colors + i * 4);
    std::copy_n(s4, 4, spot + i * 4);
  }
  glUniform1i(mu_.lightCount, static_cast<GLint>(count));
  glUniform4fv(mu_.lightPos, kMaxLights, pos);
  glUniform4fv(mu_.lightColors, kMaxLights, colors);
  glUniform4fv(mu_.lightSpot, kMaxLights, spot);
  glUniform1f(mu_.emission, 0.0f);

  const RenderSettingsState defaults;
  const RenderSettingsState& s = frame_.settings ? *frame_.settings : defaults;
  const Color ambient = s.ambientLight * s.ambientIntensity;
  glUniform3f(mu_.ambient, ambient.r, ambient.g, ambient.b);
  // 0 turns fog off. The enum's numbers must match the shader: 1 is linear, 2 exponential, and any
  // other value squared exponential.
  glUniform1i(mu_.fogMode, s.fog ? static_cast<int>(s.fogMode) : 0);
  glUniform4f(mu_.fogColor, s.fogColor.r, s.fogColor.g, s.fogColor.b, s.fogColor.a);
  glUniform3f(mu_.fogParams, s.fogDensity, s.fogStartDistance, s.fogEndDistance);
}

// Draws one sprite or mesh. It sets its own colour, texture, emission, blending and matrices every
// time, so nothing carries over from the item before.
void GlRenderBackend::drawItem(const DrawItem& item) {
  const Material* m = item.material;
  const std::string_view shader = m ? std::string_view(m->shaderName()) : (item.sprite ? "Sprites/Default" : "Standard");
  glUniform1i(mu_.lit, isUnlit(shader) ? 0 : 1);

  Color color = m ? m->GetColor(colorId_) : Color::white();
  // A material faded through "_Alpha" (ghost bikes) is blended whatever its
  // queue.
  bool faded = false;
  if (m && m->HasProperty(alphaId_)) {
    const float alpha = m->GetFloat(alphaId_);
    // An "_Alpha" of 0.4 on a colour with alpha 0.5 gives 0.2 and forces blending, even in queue
    // 2000. At 1 or more the value is ignored and the queue alone decides.
    if (alpha < 1.0f) {
      color.a *= std::max(alpha, 0.0f);
      faded = true;
    }
  }
  setBlending(faded || item.renderQueue > 2500);
  const Texture* texture = nullptr;
  Vector4 texST{1.0f, 1.0f, 0.0f, 0.0f};
  if (m) {
    for (const Material::Property& p : m->properties()) {
      // The main texture counts only if its property holds a texture slot; otherwise texture stays
      // null with the plain scale of 1 and offset of 0.
      if (p.id != mainTexId_) continue;
      if (const auto* slot = std::get_if<Material::TextureSlot>(&p.value)) {
        texture = slot->texture.get();
        texST = {slot->scale.x, slot->scale.y, slot->offset.x, slot->offset.y};
      }
    }
  }

  Matrix4x4 model = item.objectToWorld;
  if (item.sprite) {
    const Sprite& sprite = *item.sprite;
    color = color * item.color;
    // A sprite brings its own texture and rectangle, replacing those of the material; the
    // material's colour still tints it.
    texture = sprite.texture().get();
    // At least 1, to avoid dividing by zero for an empty texture.
    const float tw = texture ? static_cast<float>(std::max(1, texture->width())) : 1.0f;
    const float th = texture ? static_cast<float>(std::max(1, texture->height())) : 1.0f;
    const Rect r = sprite.rect();
    // Maps the quad's 0 to 1 onto the sprite's part of the texture. A 32x32 rectangle at (64, 0)
    // in a 256x128 texture gives scale (0.125, 0.25) and offset (0.25, 0).
    texST = {r.width / tw, r.height / th, r.x / tw, r.y / th};
    const Vector2 size = sprite.worldSize();
    const Vector2 pivot = sprite.pivot();
    // Flipping mirrors about the pivot, which sits at the object's origin.
    const Matrix4x4 flip = Matrix4x4::TRS(Vector3::zero(), Quaternion::identity(),
                                          {item.flipX ? -1.0f : 1.0f, item.flipY ? -1.0f : 1.0f, 1.0f});
    const Matrix4x4 place = Matrix4x4::TRS({-pivot.x * size.x, -pivot.y * size.y, 0.0f}, Quaternion::identity(),
                                           {size.x, size.y, 1.0f});
    // Applied from right to left: place sizes the unit quad and moves the pivot to the origin,
    // flip mirrors it there, then the object's own matrix puts it in the world. A 2x1 sprite with
    // pivot (0.5, 0.5) covers -1 to 1 by -0.5 to 0.5 before the last step.
    model = item.objectToWorld * flip * place;
  }

  glUniform4f(mu_.color, color.r, color.g, color.b, color.a);
  glUniform1f(mu_.emission, m && m->HasProperty(emissionId_) ? std::max(m->GetFloat(emissionId_), 0.0f) : 0.0f);
  glUniform4f(mu_.texST, texST.x, texST.y, texST.z, texST.w);
  glUniformMatrix4fv(mu_.model, 1, GL_FALSE, model.values);
  float nm[9];
  normalMatrix(model, nm);
  glUniformMatrix3fv(mu_.normalMatrix, 1, GL_FALSE, nm);
  bindTexture(texture, false);

  if (item.sprite) {
    // Mirroring on one axis reverses the winding, so culling would make flipped sprites vanish. It
    // also lets sprites be seen from behind.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(quadVao_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++current_.drawCalls;
    return;
  }
  if (!item.mesh) return;
  const GlMeshCache::Entry& e = meshes_.Get(*item.mesh);
  // An empty mesh, or one whose indices were rejected by the cache, is not drawn and not counted.
  if (e.indexCount == 0) return;
  glEnable(GL_CULL_FACE);
  glBindVertexArray(e.vao);
  glDrawElements(GL_TRIANGLES, e.indexCount, GL_UNSIGNED_INT, nullptr);
  ++current_.drawCalls;
}

// Draws each particle as a square facing the camera, one draw call per system.
void GlRenderBackend::drawParticles(const CameraDrawList& list) {
  // Comes before the early return so that the glow of the last item is cleared even without
  // particles.
  glUniform1f(mu_.emission, 0.0f);
  if (list.particles.empty()) return;
  const Camera* camera = list.view.camera;
  // Squares spanned by the camera's own right and up vectors always face it; without a camera the
  // world axes are used.
  const Vector3 right = camera ? camera->transform()->right() : Vector3::right();
  const Vector3 up = camera ? camera->transform()->up() : Vector3::up();

  setBlending(true);
  glDisable(GL_CULL_FACE);
  glUniform1i(mu_.lit, 0);
  glUniform1i(mu_.particle, 1);
  glUniform4f(mu_.color, 1.0f, 1.0f, 1.0f, 1.0f);
  glUniform4f(mu_.texST, 1.0f, 1.0f, 0.0f, 0.0f);
  const Matrix4x4 identity = Matrix4x4::identity();
  // The corners are computed in world space already, so the model matrix must be the identity.
  glUniformMatrix4fv(mu_.model, 1, GL_FALSE, identity.values);
  const float nm[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  glUniformMatrix3fv(mu_.normalMatrix, 1, GL_FALSE, nm);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, particleTexture_);
  glBindSampler(0, samplerPlain_);
  glBindVertexArray(streamVao_);
  glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);

  for (const ParticleSystem* ps : list.particles) {
    streamVertices_.clear();
    for (const Particle& p : ps->particles()) {
      // size is the full edge length: a particle of size 2 reaches 1 unit from its centre each
      // way.
      const Vector3 r = right * (p.size * 0.5f);
      const Vector3 u = up * (p.size * 0.5f);
      const Color32 c = ToColor32(p.color);
      auto vertex = [&](const Vector3& at, float s, float t) {
        GlVertex v{{at.x, at.y, at.z}, {0, 0, 0}, {s, t}, {c.r, c.g, c.b, c.a}};
        streamVertices_.push_back(v);
      };
      const Vector3 bl = p.position - r - u, tl = p.position - r + u, tr = p.position + r + u,
                    br = p.position + r - u;
      vertex(bl, 0, 0);
      vertex(tl, 0, 1);
      vertex(tr, 1, 1);
      vertex(bl, 0, 0);
      vertex(tr, 1, 1);
      vertex(br, 1, 0);
    }
    if (streamVertices_.empty()) continue;
    // New storage for each system, so draws the GPU has not finished keep their own vertices
    // although the buffer name is the same.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamVertices_.size() * sizeof(GlVertex)),
                 streamVertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(streamVertices_.size()));
    ++current_.drawCalls;
    current_.particles += ps->particleCount();
  }
  // Left at 1, the flag would round off whatever the mesh shader draws next.
  glUniform1i(mu_.particle, 0);
}

// Lays out each text as quads around its object's origin, every line centred, and draws it with
// the shared atlas. Without a loaded font nothing is drawn.
void GlRenderBackend::drawTexts(const CameraDrawList& list) {
  if (list.texts.empty()) return;
  FontAtlas& atlas = FontAtlas::Shared();
  if (!atlas.available()) return;
  glDisable(GL_CULL_FACE);
  glUniform1i(mu_.lit, 0);
  glUniform1i(mu_.particle, 0);
  glUniform1f(mu_.emission, 0.0f);
  glUniform4f(mu_.texST, 1.0f, 1.0f, 0.0f, 0.0f);
  const float nm[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  glUniformMatrix3fv(mu_.normalMatrix, 1, GL_FALSE, nm);
  const FontAtlas::LineMetrics metrics = atlas.lineMetrics();
  for (const TextMesh* text : list.texts) {
    const Material* font = text->fontMaterial();
    // A font material in a queue above 4000 is drawn over everything, without the depth test.
    const bool overlay = font && font->renderQueue() > 4000;
    const float size = std::max(text->characterSize(), 1e-4f);
    // Baked for about a hundred pixels a line, then scaled to world units.
    const int bake = FontAtlas::BakeSize(96.0f);
    // Converts baked pixels to world units: BakeSize(96) is 96, so at a character size of 1 a
    // glyph 48 pixels wide becomes 0.5 units.
    const float unit = size / static_cast<float>(bake);
    streamVertices_.clear();
    std::vector<std::string_view> lines;
    std::string_view rest = text->text();
    while (true) {
      const size_t cut = rest.find('\n');
      // Empty lines are kept and take up height: "a\n" gives two lines, the second with no glyphs.
      lines.push_back(rest.substr(0, cut));
      if (cut == std::string_view::npos) break;
      rest.remove_prefix(cut + 1);
    }
    const Color tint = text->color() * (font ? font->color() : Color::white());
    const Color32 c = ToColor32(tint);
    const float lineHeight = size * (metrics.ascent - metrics.descent + metrics.lineGap);
    // Centres the block vertically. With size 1, ascent 0.8, descent -0.2 and no gap, a line is 1
    // high; two lines start at top = 1 and have their baselines at 0.2 and -0.8.
    const float top = lineHeight * static_cast<float>(lines.size()) * 0.5f;
    for (size_t li = 0; li < lines.size(); ++li) {
      float width = 0.0f;
      // The width must be known before the first quad is placed, so each line is walked twice:
      // once to measure, once to build.
      for (unsigned char ch : lines[li]) width += atlas.GetGlyph(ch, bake).advance * unit;
      float pen = -width * 0.5f;
      const float baseline = top - lineHeight * static_cast<float>(li) - size * metrics.ascent;
      for (unsigned char ch : lines[li]) {
        const FontAtlas::Glyph g = atlas.GetGlyph(ch, bake);
        if (g.visible) {
          const float x0 = pen + g.x0 * unit, x1 = pen + g.x1 * unit;
          const float y0 = baseline + g.y0 * unit, y1 = baseline + g.y1 * unit;
          auto vertex = [&](float x, float y, float u, float v) {
            streamVertices_.push_back(GlVertex{{x, y, 0.0f}, {0, 0, 0}, {u, v}, {c.r, c.g, c.b, c.a}});
          };
          vertex(x0, y0, g.u0, g.v0);
          vertex(x0, y1, g.u0, g.v1);
          vertex(x1, y1, g.u1, g.v1);
          vertex(x0, y0, g.u0, g.v0);
          vertex(x1, y1, g.u1, g.v1);
          vertex(x1, y0, g.u1, g.v0);
        }
        pen += g.advance * unit;
      }
    }
    if (streamVertices_.empty()) continue;
    setBlending(true);
    if (overlay) glDisable(GL_DEPTH_TEST);
    // The tint is already in the vertex colours, so the uniform stays white to avoid applying it
    // twice.
    glUniform4f(mu_.color, 1.0f, 1.0f, 1.0f, 1.0f);
    const Matrix4x4 model = text->transform()->localToWorldMatrix();
    glUniformMatrix4fv(mu_.model, 1, GL_FALSE, model.values);
    // Bound after the quads are built, because fetching a glyph can bake new pixels into the
    // atlas.
    bindTexture(atlas.texture().get(), true);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamVertices_.size() * sizeof(GlVertex)),
                 streamVertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(streamVertices_.size()));
    ++current_.drawCalls;
    if (overlay) glEnable(GL_DEPTH_TEST);
  }
}

// Lets the overlay hook fill ui_ and draws the batches in order over all cameras. Vertices and
// indices are uploaded once and each batch draws its range of them.
void GlRenderBackend::drawUi() {
  if (!ok_ || !hooks_.overlay) return;
  ui_.Clear();
  hooks_.overlay(ui_);
  if (ui_.empty()) return;

  glBindFramebuffer(GL_FRAMEBUFFER, drawBuffer());
  resolved_ = !msaaFbo_;
  glViewport(0, 0, screenWidth_, screenHeight_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  setBlending(true);
  uiShader_.Use();
  glUniform2f(uiScreen_, static_cast<float>(screenWidth_), static_cast<float>(screenHeight_));
  glUniform1i(uiTex_, 0);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui_.vertices().size() * sizeof(UiVertex)),
               ui_.vertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiEbo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui_.indices().size() * sizeof(uint32_t)),
               ui_.indices().data(), GL_STREAM_DRAW);
  for (const UiBatch& b : ui_.batches()) {
    if (b.indexCount == 0) continue;
    if (b.clipped) {
      const PixelBox box = toPixels(b.clip, screenWidth_, screenHeight_);
      // A clip rectangle outside the screen hides the whole batch.
      if (box.w == 0 || box.h == 0) continue;
      glEnable(GL_SCISSOR_TEST);
      glScissor(box.x, box.y, box.w, box.h);
    } else {
      // Needed for each unclipped batch, or the clip of the one before would still apply.
      glDisable(GL_SCISSOR_TEST);
    }
    bindTexture(b.texture, true);
    // The last argument is a byte offset into the bound element buffer: firstIndex 300 gives 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstIndex) * sizeof(uint32_t)));
    ++current_.drawCalls;
    ++current_.uiBatches;
  }
  glDisable(GL_SCISSOR_TEST);
  setBlending(false);
  glBindVertexArray(0);
}

// Without a present hook the picture stays in screenFbo_, where readPixels finds it.
void GlRenderBackend::present() {
  if (!hooks_.present) return;
  resolve();
  int width = screenWidth_, height = screenHeight_;
  if (hooks_.drawableSize) hooks_.drawableSize(width, height);
  // Drawn as one picture over the window rather than copied with a blit: a
  // blit cannot write into a multisampled window.
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const Color32 white(255, 255, 255, 255);
  const UiVertex quad[6] = {{{0, 0}, {0, 0}, white}, {{w, 0}, {1, 0}, white}, {{w, h}, {1, 1}, white},
                            {{0, 0}, {0, 0}, white}, {{w, h}, {1, 1}, white}, {{0, h}, {0, 1}, white}};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // The alpha in the screen picture must not let the window's old contents shine through.
  setBlending(false);
  if (ok_) {
    uiShader_.Use();
    glUniform2f(uiScreen_, w, h);
    glUniform1i(uiTex_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, screenColor_);
    glBindSampler(0, samplerPlain_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    // Overwrites the vertices of the UI, which drawUi uploads afresh each frame.
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
  hooks_.present();
}

// The UI must be in the screen picture before present shows it. Unbinding the sampler gives unit 0
// back the texture's own settings, and last_ takes the counts only once the frame is complete.
void GlRenderBackend::endFrame() {
  drawUi();
  present();
  glBindSampler(0, 0);
  last_ = current_;
}

// Answers width x height pixels, row by row from the bottom, with transparent black wherever the
// request lies outside the target. A zero or negative size gives an empty list.
std::vector<Color32> GlRenderBackend::readPixels(const RenderTexture* target, int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  std::vector<Color32> out(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0, 0, 0, 0));
  // glReadPixels cannot read a multisampled buffer, so the screen is read from its resolved copy.
  if (!target) resolve();
  GLuint fbo = screenFbo_;
  int tw = screenWidth_, th = screenHeight_;
  if (target) {
    const GlTextureCache::Target* t = textures_.FindTarget(*target);
    // Never drawn into here: its CPU copy (if any) is the picture.
    if (!t) return CopyTexturePixels(*target, x, y, width, height);
    fbo = t->framebuffer;
    tw = t->width;
    th = t->height;
  }
  if (!fbo) return out;
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + width, tw), y1 = std::min(y + height, th);
  if (x1 <= x0 || y1 <= y0) return out;
  const int w = x1 - x0, h = y1 - y0;
  std::vector<Color32> read(static_cast<size_t>(w) * static_cast<size_t>(h));
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(x0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
  for (int row = 0; row < h; ++row) {
    // Shifts the part that was read to its place in the request: for x = -2 and width 10, x0 is 0,
    // 8 columns are read and each row starts at column 2 of the result.
    const size_t dst = static_cast<size_t>(y0 - y + row) * static_cast<size_t>(width) + static_cast<size_t>(x0 - x);
    std::copy_n(read.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * static_cast<size_t>(w)), w,
                out.begin() + static_cast<std::ptrdiff_t>(dst));
  }
  return out;
}

}  // namespace engine
