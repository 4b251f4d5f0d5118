// The frame counter of the menu and race scenes: nothing shows its count;
// the mirror camera and optional scenery read it to switch themselves down.
#include "content/ui/SceneSteps.h"
#include "engine/core/GameObject.h"
#include "game/ui/FPS.h"

namespace content {
namespace {

void BuildFrameCounter() { engine::GameObject::Create("FPS")->AddComponent<FPS>(); }

const bool registered = [] {
  for (const char* scene : {"SceneMenu", "SceneInGame"}) AddSceneStep(scene, BuildFrameCounter, kCanvasOrder);
  return true;
}();

}  // namespace
}  // namespace content
