#pragma once
// The nitro tank of a bike. While the nitro button is held and charge is
// left it burns one second of charge per second and pushes 0.5, which the
// bike simulation turns into extra speed and a higher maximum RPM. Full at
// the start of a race and after a revive; each overtake refills a tenth of
// the level-0 tank. Nitro level L makes the tank L + 1 times larger.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Ref.h"

struct Inputer;

class BikeNitro : public engine::MonoBehaviour {
 public:
  static constexpr float kPush = 0.5f;
  static constexpr int kMaxLevel = 3;

  // ---- authored ----
  float _maxCarga = 3.0f;  // seconds of charge at level 0
  engine::Ref<engine::GameObject> _flameEffect;

  BikeNitro() = default;
  // Copies the authored figures; the input record is the copy's own bike's.
  BikeNitro(const BikeNitro& other);

  float Carga() const { return _carga; }
  float NitroForce() const { return _nitroForce; }
  void setInputer(const Inputer* inputer) { _inputer = inputer; }

  void upgrade(int level, float coef) {
    upgradeLevel = level;
    coeficiente = coef;
  }
  float getMaxCarga() const { return _maxCarga * static_cast<float>(upgradeLevel + 1); }
  // Garage read-outs.
  float upgradeFactor() const { return static_cast<float>(upgradeLevel + 1); }
  float maxUpgradeFactor() const { return kMaxLevel + 1; }
  float nextUpgradeFactor() const { return static_cast<float>(upgradeLevel < kMaxLevel ? upgradeLevel + 2 : kMaxLevel + 1); }
  float getLevel() const { return _maxCarga * upgradeFactor(); }
  float getMaxLevel() const { return _maxCarga * maxUpgradeFactor(); }
  float getNextLevel() const { return _maxCarga * nextUpgradeFactor(); }

  // Fills the tank one frame from now (after the saved upgrade level is
  // applied) and listens to overtakes.
  void InitNitro();
  // Listener of the game event overtake.
  void OnOvertake(int count);

  int upgradeLevel = 0;
  float coeficiente = 0.1f;  // kept; the tank follows the level alone

  void Start() override;
  void Update() override;

 private:
  engine::Routine iRefill();

  float _carga = 0.0f;
  float _nitroForce = 0.0f;
  const Inputer* _inputer = nullptr;
  bool _listenerAdded = false;
  engine::Subscription _overtakeListener;
  engine::RoutineHandle _refill;
};
