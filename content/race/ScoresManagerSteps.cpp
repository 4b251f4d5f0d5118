// The scores manager of the race scene (it counts the race) and of the menu
// scene (the menus ask it for the coins of a won race).
#include "content/ui/SceneSteps.h"
#include "engine/core/GameObject.h"
#include "game/race/ScoresManager.h"

namespace content {
namespace {

void AddScoresManager() { engine::GameObject::Create("ScoresManager")->AddComponent<ScoresManager>(); }

const bool inGame = AddSceneStep("SceneInGame", AddScoresManager);
const bool inMenu = AddSceneStep("SceneMenu", AddScoresManager);

}  // namespace
}  // namespace content
