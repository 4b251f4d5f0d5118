#include "game/ui/UiCountDown.h"

#include <string>

#include "game/core/SoundManager.h"
#include "game/world/EnviromentSoundController.h"

void UiCountDown::setCount(int count) {
  _shown = count;
  if (engine::Text* text = _count.get()) text->setText(count > 0 ? std::to_string(count) : "GO");
  // 3, 2, 1 are the beeps of steps 1 to 3, 0 the start signal (step 4).
  if (count < 0 || count > 3) return;
  if (SoundManager* sound = SoundManager::Instance())
    if (EnviromentSoundController* ambient = sound->EnviromentSoundController()) ambient->playContDown(4 - count);
}
