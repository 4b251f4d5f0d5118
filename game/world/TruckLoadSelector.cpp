/*
 * A drawn 1 shows the boxes, otherwise the barrels show; an unset load is skipped.
 */
#include "game/world/TruckLoadSelector.h"

#include "engine/core/Random.h"

using namespace engine;

void TruckLoadSelector::Start() {
  const bool boxes = Random::Range(0, 2) == 1;
  if (GameObject* go = _boxes.get()) go->SetActive(boxes);
  if (GameObject* go = _barrels.get()) go->SetActive(!boxes);
}
