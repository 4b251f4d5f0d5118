/*
 * Finds a scene's root objects by walking its objects and skipping those parented or destroyed.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Defined here because destroying the owned objects needs the complete GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (auto& go : objects_)
    if (!go->transform()->parent() && !go->destroyed()) roots.push_back(go.get());
  return roots;
}

int Scene::rootCount() const {
  int n = 0;
  for (auto& go : objects_)
    if (!go->transform()->parent() && !go->destroyed()) ++n;
  return n;
}

}  // namespace engine
