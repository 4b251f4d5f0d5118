/*
 * Forwards static calls to the settings held by the current world's render scene and stores
 * nothing itself. Since the scene is looked up on each call, the same calls reach another world's
 * values once that world is current. Setters keep values as given, without range checks.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/RenderScene.h"

namespace engine {

// Get makes the render scene on first use, so even a getter can create one, along with its backend
// and Render hook.
RenderSettingsState& RenderSettings::state() { return RenderScene::Get().settings(); }

bool RenderSettings::fog() { return state().fog; }
void RenderSettings::setFog(bool on) { state().fog = on; }
Color RenderSettings::fogColor() { return state().fogColor; }
void RenderSettings::setFogColor(const Color& c) { state().fogColor = c; }
FogMode RenderSettings::fogMode() { return state().fogMode; }
void RenderSettings::setFogMode(FogMode mode) { state().fogMode = mode; }
float RenderSettings::fogDensity() { return state().fogDensity; }
void RenderSettings::setFogDensity(float density) { state().fogDensity = density; }
float RenderSettings::fogStartDistance() { return state().fogStartDistance; }
void RenderSettings::setFogStartDistance(float d) { state().fogStartDistance = d; }
float RenderSettings::fogEndDistance() { return state().fogEndDistance; }
void RenderSettings::setFogEndDistance(float d) { state().fogEndDistance = d; }
Color RenderSettings::ambientLight() { return state().ambientLight; }
void RenderSettings::setAmbientLight(const Color& c) { state().ambientLight = c; }
float RenderSettings::ambientIntensity() { return state().ambientIntensity; }
void RenderSettings::setAmbientIntensity(float i) { state().ambientIntensity = i; }
std::shared_ptr<Material> RenderSettings::skybox() { return state().skybox; }
// The state shares ownership, so the material lives at least until it is replaced here; null
// clears the skybox.
void RenderSettings::setSkybox(std::shared_ptr<Material> m) { state().skybox = std::move(m); }
Color RenderSettings::skyboxColor() { return state().skyboxColor; }
void RenderSettings::setSkyboxColor(const Color& c) { state().skyboxColor = c; }

}  // namespace engine
