#pragma once
// The two game scenes the screen manager loads; a scene is loaded by the
// value's name.
#include <string>

enum class eScenes { SceneInGame = 0, SceneMenu = 1 };

inline std::string SceneName(eScenes scene) {
  return scene == eScenes::SceneInGame ? "SceneInGame" : "SceneMenu";
}
