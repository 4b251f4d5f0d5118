#pragma once
// The story campaign as authored: the level table and the StoryMode
// component that carries it under the persistent root.
#include <vector>

#include "game/race/StoryMode.h"

namespace engine {
class Transform;
}

namespace content {

// The authored levels, in level order.
std::vector<StoryModeLevel> StoryLevels();

// Adds "StoryMode" with the authored levels under `root` (the persistent
// root's transform), so that Main::StoryMode() finds it in every scene.
StoryMode* AddStoryMode(engine::Transform* root);

}  // namespace content
