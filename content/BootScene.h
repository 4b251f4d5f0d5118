#pragma once
// The first scene "SceneInit" and the persistent root it builds.
#include <vector>

#include "game/ads/InfoPanelController.h"

namespace engine {
class Transform;
}

namespace content {

// The persistent root "Main" with the services every scene uses (sound,
// asset registry, screen manager, store, backend, games service, analytics,
// cross-promotion). A second root destroys itself at creation.
void BuildPersistentRoot();

// The cross-promotion manager with its views, proxy and click report, under
// `under` (content/ads/CrossPromotionTemplates.cpp).
void AddCrossPromotion(engine::Transform* under);
// The text of the cross-promotion info panels per language; English is the
// fallback.
std::vector<TextLanguage> CrossPromotionInfoTexts();

}  // namespace content
