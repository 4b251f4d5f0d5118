// STAND-INS of the race scene's parts that are not made yet: the curved
// world. Each part's own scene step replaces its line here.
#include "content/ui/SceneSteps.h"
#include "engine/core/GameObject.h"
#include "game/world/CurvyVariationOverTime.h"

using namespace engine;

namespace content {
namespace {

const bool registered = AddSceneStep("SceneInGame", [] {
  GameObject::Create("CurvyVariationOverTime")->AddComponent<CurvyVariationOverTime>();
});

}  // namespace
}  // namespace content
