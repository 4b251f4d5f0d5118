/*
 * Turns the countdown numbers into lights and sounds. Each setCount call changes only the lights
 * that differ from the step before, so the steps have to come in the order 3, 2, 1, 0.
 */
#include "game/ui/UiCountDown.h"

#include "game/core/SoundManager.h"
#include "game/world/EnviromentSoundController.h"

using namespace engine;

namespace {

void Show(const Ref<GameObject>& light, bool shown) {
  if (GameObject* go = light.get()) go->SetActive(shown);
}

}  // namespace

void UiCountDown::Start() {
  Show(_red, false);
  Show(_yellow, false);
  Show(_green, false);
}

void UiCountDown::setCount(int count) {
  switch (count) {
    case 3:
      Show(_red, true);
      // Sound steps run against the count: count 3 plays step 1 and count 0 plays step 4.
      playContDown(1);
      break;
    case 2:
      Show(_yellow, true);
      playContDown(2);
      break;
    case 1:
      Show(_red, false);
      Show(_yellow, false);
      Show(_green, true);
      playContDown(3);
      break;
    case 0:
      Show(_green, false);
      Show(_bg, false);
      playContDown(4);
      break;
    // Other counts change nothing, and Count keeps the last valid step.
    default: return;
  }
  _shown = count;
}

// The ambient sound controller of the race scene (SoundManager's
// EnviromentSoundController) plays the beep of this step.
void UiCountDown::playContDown(int step) {
  _lastSoundStep = step;
  if (SoundManager* sound = SoundManager::Instance())
    if (EnviromentSoundController* ambient = sound->EnviromentSoundController()) ambient->playContDown(step);
}
