/*
 * Keeps the nitro charge, burns it while the input asks for it and publishes the resulting push
 * and flame. InitNitro refills the tank through a one-frame coroutine that also subscribes to
 * overtakes, once per component.
 */
#include "game/riding/BikeNitro.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/core/GameMessenger.h"
#include "game/riding/CarController.h"

using namespace engine;

namespace {
constexpr float kOvertakeRefill = 0.1f;  // of the level-0 tank per overtake
}  // namespace

// Charge, input, subscription and refill handle start at their defaults, so a copy fills and
// subscribes for itself.
BikeNitro::BikeNitro(const BikeNitro& other)
    : MonoBehaviour(other),
      _maxCarga(other._maxCarga),
      _flameEffect(other._flameEffect),
      upgradeLevel(other.upgradeLevel),
      coeficiente(other.coeficiente) {}

void BikeNitro::Start() { InitNitro(); }

void BikeNitro::InitNitro() {
  // Drops a refill still pending from an earlier call.
  StopCoroutine(_refill);
  _refill = StartCoroutine(iRefill());
}

Routine BikeNitro::iRefill() {
  co_await NextFrame();
  _carga = getMaxCarga();
  if (!_listenerAdded) {
    _overtakeListener = GameMessenger::AddListener(GameMessageType::overtake, [this](int count) { OnOvertake(count); });
    _listenerAdded = true;
  }
}

void BikeNitro::OnOvertake(int count) {
  // With _maxCarga 3 at level 1 the tank holds 6, and each overtake adds 0.3 up to that.
  _carga = std::min(_carga + _maxCarga * kOvertakeRefill * static_cast<float>(count), getMaxCarga());
}

void BikeNitro::Update() {
  bool burning = false;
  float push = 0.0f;
  if (_inputer && _inputer->nitro) {
    _carga = std::max(_carga - Time::deltaTime(), 0.0f);
    // The frame that empties the tank already gives no push.
    if (_carga > 0.0f) {
      burning = true;
      push = kPush;
    }
  }
  _nitroForce = push;
  if (GameObject* flame = _flameEffect.get(); flame && flame->activeSelf() != burning) flame->SetActive(burning);
}
