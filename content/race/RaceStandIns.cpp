// STAND-INS of the race scene's parts that are not made yet: the traffic.
// Each part's own scene step replaces its line here.
#include "content/ui/SceneSteps.h"
#include "engine/core/GameObject.h"
#include "game/world/IACarSpawner.h"

using namespace engine;

namespace content {
namespace {

const bool registered = AddSceneStep("SceneInGame", [] {
  GameObject::Create("IACarSpawner")->AddComponent<IACarSpawner>();
});

}  // namespace
}  // namespace content
