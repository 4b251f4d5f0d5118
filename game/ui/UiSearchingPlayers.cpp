#include "game/ui/UiSearchingPlayers.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ui/GuiManager.h"

using namespace engine;

void UiSearchingPlayers::SetProperties(float minSeconds, float maxSeconds, std::function<void()> callback) {
  _seconds = Random::Range(minSeconds, maxSeconds);
  _timer = 0.0f;
  _callback = std::move(callback);
  _waiting = true;
}

void UiSearchingPlayers::Update() {
  if (!_waiting) return;
  _timer += Time::deltaTime();
  if (_timer > 0.5f) {
    _seconds -= 0.5f;
    _timer = 0.0f;
  }
  if (_seconds >= 0.0f) return;
  _waiting = false;
  if (GuiManager* gui = GuiManager::Instance()) gui->DestroyGui(gameObject());
  if (_callback) std::exchange(_callback, {})();
}
