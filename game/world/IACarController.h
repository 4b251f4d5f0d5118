#pragma once
// A traffic car. The spawner takes it from its pool, puts it in a lane at a
// position and activates it; it then drives in one of two ways:
//   - lane driving (the endless modes): each frame it steers to its lane's
//     x, follows a target speed drawn from the player's top speed, brakes
//     for cars and bikes ahead (two rays), may change lane every 13 s, and
//     in the two-way mode drives at half speed against the bike in the two
//     left lanes; a crash stops it with hazard lights and the horn;
//   - rail (races): its z is a pure function of the race clock, start z +
//     lane speed x time, so a race's traffic depends only on its seed.
// Cars carry no physics body while they drive: they move by their
// transform, and their capsule (on the "IACarCollider" child) is on only
// while the car is placed on the road.
//
// Every random draw comes from the shared generator that races seed.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "game/world/IACarLight.h"
#include "game/world/eIAcar.h"

class CarController;
class CarShadowController;
class IACarCollider;
class IADrunkDriver;
namespace engine {
class AudioSource;
class Renderer;
struct RaycastHit;
}  // namespace engine

class IACarController : public engine::MonoBehaviour {
 public:
  static constexpr float kLaneWidth = 2.5f;
  static constexpr float KPHtoMS = 0.2777778f;

  // ---- authored ----
  uint32_t m_mask = engine::Physics::DefaultRaycastLayers;  // what the car's rays see
  eIAcar _type = eIAcar::golf;
  std::vector<engine::Ref<engine::GameObject>> _wheels;
  IACarLight _lights;
  bool _isDrunkDriver = false;
  bool _CambiaCarril = true;  // may change lane
  bool debug = false;         // logs the speed choice
  float _centroCarril = 1.25f;
  engine::Ref<CarShadowController> _shadow;
  engine::Ref<engine::AudioSource> _engineSound;  // starts disabled

  eIAcar Type() const { return _type; }
  bool IsDrunkDriver() const { return _isDrunkDriver; }

  // Ready for (re)use: parked at the origin facing +z, not active, not
  // crashed, no speed, lights for the race's day or night, colliders off.
  void Init(engine::GameObject* playerBike);
  // A new player bike after a revive.
  void SetPlayer(engine::GameObject* playerBike);

  // ---- placing (the spawner) ----
  void setLaneDisplacement(float offset) { _randomLaneDisplacement = offset; }
  float LaneDisplacement() const { return _randomLaneDisplacement; }
  // The lane (0..3 from the left) and the x the car steers to.
  void setNumeroCarril(int lane);
  int NumeroCarril() const { return _numeroCarril; }
  // Places the car (and, in the two-way mode, faces it by its side of the
  // road).
  void setPosition(const engine::Vector3& position);
  // Draws the target speed for the car's lane and way.
  void setVelocity();
  void setForward(bool forward);
  bool getForward() const { return _forward; }
  // Starts the lane-change routine (lane-driving cars that may change lane).
  void setCambioCarrilAutomatico();
  bool CambioCarrilAutomatico() const { return _cambioCarrilAutomatico; }
  void SetMultiLaneActions(bool laneDriving) { _multiLaneActions = laneDriving; }
  bool getMultiLaneActions() const { return _multiLaneActions; }
  // On the road (true) or back to the pool (false: parked and reset).
  void setIsActive(bool active);
  bool getIsActive() const { return _isActive; }

  // ---- crashes ----
  // The bike ran into this car: it brakes to a stop with hazard lights and
  // the horn (lane driving only).
  void setCollision();
  bool getCollision() const { return _colision; }
  void setNotCollided() { _colision = false; }
  void setPlayerCarCollision();
  bool getPlayerCarCollision() const { return _playerCarCollision; }

  // ---- read-outs ----
  // The rail position: the start plus target speed x race clock along z.
  engine::Vector3 CalculatePosition() const;
  float TargetVelocityMS() const { return _targetVelocityMS; }
  float Velocity() const { return _velocity; }
  float TargetPosX() const { return _targetPosX; }
  float LanePosition(int lane) const { return _PosicionCarriles[lane & 3]; }
  const engine::Vector3& InitialPosition() const { return _initialPosition; }
  IACarCollider* Collider() const { return _IACarCollider.get(); }
  const IACarLight& Lights() const { return _lights; }
  engine::GameObject* PlayerCar() const { return _playerCar.get(); }

  // Something that blocks ahead (forward rays) or ahead to a side.
  bool detectForwardCars();
  bool detectFrontRightCars();
  bool detectFrontLeftCars();
  // One lane over within the pair 0-1 or 2-3, when that side is clear.
  void calcularNuevoCarril();

  void Awake() override;
  void Update() override;

 private:
  void MultiLaneActions();
  void MultiLaneMove(float dt);
  void Horn();
  void UpdateEngineSound();
  void WheelAlign();
  float Length() const;
  bool Blocks(const engine::RaycastHit& hit) const;
  bool AnyBlocking(const engine::Vector3& origin, const engine::Vector3& direction, float length);
  bool detectFrontSideCars(float side);
  float PlayerTopKPH() const;
  engine::Routine iCambioCarril();

  int _numeroCarril = 0;
  float _PosicionCarriles[4] = {-3.75f, -1.25f, 1.25f, 3.75f};
  float _randomLaneDisplacement = 0.0f;
  bool _multiLaneActions = false;
  bool _cambioCarrilAutomatico = false;
  bool _forward = false;
  bool _isActive = false;
  bool _colision = false;
  bool _playerCarCollision = false;
  float _hornTimer = 0.0f;
  float _targetPosX = 0.0f;
  float _targetVelocityMS = 0.0f;
  float _velocity = 0.0f;
  engine::Vector3 _lastPos;
  engine::Vector3 _initialPosition;
  bool _Twoway = false;
  engine::Ref<engine::GameObject> _playerCar;
  engine::Ref<CarController> _playerBike;
  engine::Ref<IADrunkDriver> _drunkDriver;
  engine::Ref<IACarCollider> _IACarCollider;
  engine::Ref<engine::Renderer> _wheelsRenderer;
  engine::RoutineHandle _laneChange;
};
