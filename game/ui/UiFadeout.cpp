/*
 * Lowers the cover's alpha by real time each frame; alpha is also the flag by which a second call
 * finds a fade already running.
 */
#include "game/ui/UiFadeout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void UiFadeout::Init() {
  transform()->SetAsLastSibling();
  StartCoroutine(iFadeOut());
}

Routine UiFadeout::iFadeOut() {
  if (alpha != 1.0f) {
    alpha = 1.0f;  // the running fade carries on from full cover
    co_return;
  }
  alpha = 1.0f;
  while (alpha > 0.0f) {
    float dt = Time::unscaledDeltaTime();
    if (dt < kLongFrameSeconds) {
      alpha -= dt;
      if (_background) {
        Color c = _background->color();
        c.a = alpha;
        _background->setColor(c);
      }
    }
    co_await NextFrame();
  }
  // Back to 1, which the next Init reads as no fade running.
  alpha = 1.0f;
}
