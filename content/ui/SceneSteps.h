#pragma once
// The game's scenes are built from steps that several parts of the content
// contribute: each step adds its objects to the scene being built. Steps run
// in ascending `order`, then in the order they were added; the overlay
// canvas "Canvas" of the menu and race scenes is made first (order
// kCanvasOrder), so later steps can place objects under it:
//
//   static const bool added = content::AddSceneStep("SceneInGame", [] {
//     engine::GameObject::Create("TrafficSpawner")->AddComponent<...>();
//   });
//
// Steps are added at static-initialisation time; the scenes are built when
// loaded, after every step is known.
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Transform;
}

namespace content {

using SceneStep = std::function<void()>;

inline constexpr int kCanvasOrder = -100;

// Answers true, for static registration.
bool AddSceneStep(std::string sceneName, SceneStep step, int order = 0);
// Runs the steps of that scene (the scene's builder calls it).
void BuildSceneSteps(std::string_view sceneName);

// The overlay canvas "Canvas" of the menu or race scene being built (or
// last built), or nullptr.
engine::Transform* SceneCanvas();

}  // namespace content
