#include "game/ui/FPS.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/CachedLookup.h"

using namespace engine;

FPS* FPS::Instance() { return FindCached<FPS>(_instance); }

void FPS::Start() {
  _active = true;
  _lastFps = 0;
  if (Text* shown = text.get()) shown->gameObject()->SetActive(true);
  _timer = 0.0f;
  _fps = 0;
}

void FPS::Update() {
  _timer += Time::unscaledDeltaTime();
  _fps += 1;
  if (_timer <= 1.0f) return;
  _timer = 0.0f;
  if (Text* shown = text.get()) shown->setText(std::to_string(_fps));
  _lastFps = _fps;
  _fps = 0;
}
