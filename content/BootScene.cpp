// The first scene of the game. Start-up work joins it as it is built.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace {

const bool registered = engine::SceneManager::RegisterScene(
    "SceneInit",
    [] {
      auto* camera = engine::GameObject::Create("Main Camera");
      camera->setTag("MainCamera");
    },
    0);

}  // namespace
