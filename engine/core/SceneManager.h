#pragma once
// Scenes are registered by name with a builder that creates their objects.
// Loading replaces the loaded scenes (Single) or adds one (Additive), at once
// or in the background. A background load advances over a few frames to
// progress 0.9 and holds there while allowSceneActivation is false; once
// allowed, the scene is built in the scene-loading phase of the frame and the
// operation completes. A synchronous LoadScene takes effect in the
// scene-loading phase of the current frame.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  using Builder = std::function<void()>;
  // Registration happens at start-up, from any translation unit. The scene
  // registered with buildIndex 0 is the first scene of the game.
  static bool RegisterScene(std::string name, Builder builder, int buildIndex = -1);
  static bool IsRegistered(std::string_view name);
  static std::string FirstSceneName();  // buildIndex 0, else ""
  static std::vector<std::string> RegisteredScenes();

  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperationPtr LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperationPtr UnloadSceneAsync(std::string_view name);

  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(std::string_view name);
  static int sceneCount();
  static Scene* GetSceneAt(int index);

  // Called after a scene has been built and its objects awoken.
  static int AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> callback);
  static void RemoveSceneLoaded(int id);
};

}  // namespace engine
