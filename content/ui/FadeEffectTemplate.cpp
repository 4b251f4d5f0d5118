// "FadeEffect": the start-up's full-screen fade, on a canvas of its own that
// draws over every screen. The start-up scene places one; it then persists.
#include "content/ui/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/FadeEffect.h"

using namespace engine;

namespace {

const bool registered = Resources::RegisterTemplate("FadeEffect", [](GameObject& root) {
  root.AddComponent<RectTransform>();
  auto* canvas = root.AddComponent<Canvas>();
  canvas->setRenderMode(RenderMode::ScreenSpaceOverlay);
  canvas->setSortingOrder(1000);
  GameObject* cover = content::ui::FillChild("Cover", root.transform());
  // Clear until a fade starts; it never catches touches.
  auto* image = content::ui::AddImage(*cover, Color{0.0f, 0.0f, 0.0f, 0.0f}, false);
  auto* fade = root.AddComponent<FadeEffect>();
  fade->_sprite = image;
});

}  // namespace
