// The menu scene's challenge server check, which the challenge screens find
// by type.
#include "content/ui/SceneSteps.h"
#include "engine/core/GameObject.h"
#include "game/online/UIServerChallengeCheck.h"

namespace content {
namespace {

const bool registered = AddSceneStep("SceneMenu", [] {
  engine::GameObject::Create("UIServerChallengeCheck")->AddComponent<UIServerChallengeCheck>();
});

}  // namespace
}  // namespace content
