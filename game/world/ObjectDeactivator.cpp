/*
 * Checks the frame rate once, on waking, and may deactivate its own object.
 */
#include "game/world/ObjectDeactivator.h"

#include "engine/core/GameObject.h"
#include "game/ui/FPS.h"

void ObjectDeactivator::Awake() {
  const FPS* counter = FPS::Instance();
  if (counter && counter->LastFps() < counter->MinimumFPS()) gameObject()->SetActive(false);
}
