#pragma once
// The generic popup's layout, shared by the popup templates of every
// subsystem ("UiGenericPopUp", "UiTutorialPopUp" and the popups that carry
// the generic popup component).
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

class UIGenericPopUp;

namespace content::ui {

// Builds the popup under `root` (a screen root): a dimmed cover, a window
// with title and message, the four answer layouts, a close button and the
// waiting wheel. Answers the popup component.
UIGenericPopUp* BuildGenericPopUp(engine::GameObject& root, const engine::Color& windowColor);

}  // namespace content::ui
