// STAND-INS of the race scene's parts that are not made yet: the checkpoint,
// the road, the scores and the curved world. Each part's own
// scene step replaces its line here.
#include "content/ui/SceneSteps.h"
#include "engine/core/GameObject.h"
#include "game/race/ScoresManager.h"
#include "game/world/Checkpoint.h"
#include "game/world/CurvyVariationOverTime.h"
#include "game/world/RoadSpawner.h"

using namespace engine;

namespace content {
namespace {

const bool registered = AddSceneStep("SceneInGame", [] {
  GameObject::Create("Checkpoint")->AddComponent<Checkpoint>();
  GameObject::Create("RoadSpawner")->AddComponent<RoadSpawner>();
  GameObject::Create("ScoresManager")->AddComponent<ScoresManager>();
  GameObject::Create("CurvyVariationOverTime")->AddComponent<CurvyVariationOverTime>();
});

}  // namespace
}  // namespace content
