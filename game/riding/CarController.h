#pragma once
// The bike of a bike template: which bike it is, its performance category
// and top speed, and what the race reads and sets on it (in play, crashed,
// finished, computer-driven, its rider's seat and handlebar).
//
// STAND-IN until the bike simulation is made: the bike runs straight along
// +z on its transform, its forward speed following the input record (full
// throttle gains 5 m/s each second up to the top speed, any brake loses
// 10 m/s each second, a finished bike rolls out the same way), and the
// player's bike reads the "Vertical" axis itself in place of the on-screen
// controls.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/eBike.h"
#include "game/core/eBikeCategory.h"

class Game;
namespace engine {
class Collider;
}

// The per-bike input, written each frame by the controls or a computer driver.
struct Inputer {
  bool handbreak = false;
  float vertical = 0.0f;    // -1..1: throttle when positive, brake when negative
  float horizontal = 0.0f;  // -1..1: steering
  bool horn = false;
  bool nitro = false;

  void SetAxis(float v, float h) {
    vertical = v;
    horizontal = h;
  }
  void SetHorn(bool on) { horn = on; }
  void SetNitro(bool on) { nitro = on; }
};

struct Speedometer {
  float KPH = 0.0f;            // forward speed in km/h
  float LastDistance = 0.0f;   // metres along z in the last step
  float TotalDistance = 0.0f;  // metres along z since the first reading
};

class CarController : public engine::MonoBehaviour {
 public:
  // Authored.
  eBike _carType = eBike::Vespa;
  eBikeCategory _bikeCategory = eBikeCategory::initial;
  engine::Ref<engine::Collider> _collider;  // the bike's main collider
  engine::Ref<engine::Transform> _Volante;  // handlebar, may be empty
  engine::Ref<engine::Transform> _driverPivot;  // the rider's seat
  int _maxKPH = 100;  // top speed in km/h

  eBike BikeType() const { return _carType; }
  eBikeCategory BikeCategory() const { return _bikeCategory; }
  int MaxKPH() const { return _maxKPH; }

  engine::Collider* Collider() const { return _collider.get(); }
  engine::Transform* Volante() const { return _Volante.get(); }
  engine::Transform* DriverPivot() const { return _driverPivot.get(); }

  bool Collided() const { return _collided; }
  void setCollided(bool collided) { _collided = collided; }
  bool Finish() const { return _finish; }
  void setFinish(bool finish) { _finish = finish; }
  bool InGame() const { return _inGame; }
  void setInGame(bool inGame) { _inGame = inGame; }
  bool IsIA() const { return _isIA; }
  void setIsIA(bool isIA) { _isIA = isIA; }
  void setGame(::Game* game);

  Inputer& getInputer() { return inputer; }
  const ::Speedometer& Speedometer() const { return speedometer; }

  // Ready to ride again: not finished.
  void Init();
  // Refills the nitro after a revive.
  void RestartNitro() {}

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  Inputer inputer;
  ::Speedometer speedometer;
  bool _inGame = false;
  bool _finish = false;
  engine::Ref<::Game> _game;
  bool _isIA = false;
  bool _collided = false;
  float _speed = 0.0f;  // m/s along z
  float _lastZ = 0.0f;
  bool _measuring = false;
};
