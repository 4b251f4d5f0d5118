#pragma once
// The computer driver of a race bike: each physics step it writes the
// bike's input record (full throttle on a clear road, a swerve to the
// nearest free lane when something is ahead, the brake when it is close),
// and once a second it moves the bike's top speed by its distance to the
// player (rubber banding) so the race stays close.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

class CarController;
class Game;
struct Inputer;
namespace engine {
class Collider;
}

class CarRaceIA : public engine::MonoBehaviour {
 public:
  // The answer of detectFreeLane.
  static constexpr int kNoLane = 0;
  static constexpr int kLaneRight = 1;  // steer towards +x
  static constexpr int kLaneLeft = 2;   // steer towards -x

  int _distanciaCambioEstado = 15;       // m: within this of the player nothing changes
  int _rangoVelocidadKPH = 70;           // km/h: largest change of top speed
  float _ratioDistanciaVelocidad = 0.5f; // km/h of top speed per metre of distance
  float _RubberBandingUpdateTime = 1.0f; // s between two rubber-band passes
  int _state = 2;                        // 0 slowed (ahead), 1 boosted (behind), 2 not yet adjusted
  float _velocity = 0.0f;                // km/h: the last top speed set
  engine::Ref<CarController> _carController;
  engine::Ref<engine::GameObject> _playerCar;  // the distance reference
  engine::Ref<Game> _game;
  float _Reaction = 0.5f;
  engine::Ref<engine::Collider> _collider;
  float _obstacleDistance = 0.0f;  // m along z to this step's obstacle, 0 for none
  int _originalMaxKPH = 0;         // km/h: the bike's authored top speed
  // Drives a bike that is not computer-driven (the player's, for the
  // command line's autopilot) while it is in game.
  bool _autopilot = false;

  void setPlayerCar(engine::GameObject* player) { _playerCar = player; }

  // One step of driving over `dt` seconds.
  void updateInputIACarRace(float dt);
  // A sphere of radius 0.3 swept from pos along dir over dist: the nearest
  // traffic car or race bike it meets (never this bike), with the hit point;
  // none gives null and (0, 0, 0).
  engine::GameObject* RaycastCar(const engine::Vector3& pos, const engine::Vector3& dir, float dist,
                                 engine::Vector3& point);
  // Which way to steer to the nearest lateral position that is clear ahead
  // for `dist` metres and reachable sideways: kLaneRight, kLaneLeft or
  // kNoLane. With none it looks again at half the distance, down to 1 m.
  int detectFreeLane(float dist);
  engine::GameObject* detectForwardCar(const engine::Vector3& pos, float dist, const engine::Vector3& dir);
  // One rubber-band pass.
  void RubberBand();

  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Routine iRubberBanding();
  Inputer* input() const;

  // Scratch space of the probe, so a step allocates nothing.
  std::array<engine::RaycastHit, 32> _hits{};
};
