#pragma once
// The debug panel of the race's controls screen (arrow marks, weather, win,
// mirrors), added to the screen's template; it shows with the debug tools
// only.
#include "engine/core/GameObject.h"

namespace content::ui {

void AddIngameDebugPanel(engine::GameObject& controls);

}  // namespace content::ui
