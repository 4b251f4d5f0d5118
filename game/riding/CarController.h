#pragma once
// The bike simulation of a bike template (the player's bike and the
// computer-driven race bikes). Once per physics step it turns the input
// record into wheel torque, braking, sideways speed and the nitro push,
// changes gear, keeps the bike on the road and sweeps ahead for traffic;
// it poses the body, handlebar and wheel models. The physics world
// integrates the rigid body between steps: the step reads the body's
// velocity first and writes the corrected velocity back at the end.
//
// The road runs along +z with x across it; a racing bike stays within x
// -5..5 and never rides slower than 20 km/h unless it has finished. Race
// set-up freezes the body's height and rotations, so the bike moves only in
// the road plane and its lean is a pose of the transform.
//
// Crash rules (CarControllerCollision.cpp): the player's contacts with
// traffic ("IACarCollider"), race bikes ("IACarRace") and road parts
// ("Road"), and the sweep every racing bike makes along its last movement.
// A crash sets Collided, freezes the body and marks the car; Race mode
// never crashes.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/core/eBike.h"
#include "game/core/eBikeCategory.h"
#include "game/riding/Engine.h"
#include "game/riding/Upgradeable.h"

class BikeNitro;
class BikeSoundController;
class Game;
class IACarController;
namespace engine {
class Collider;
class Rigidbody;
class WheelCollider;
struct Collision;
}  // namespace engine

// The per-bike input, written each frame by the controls or a computer
// driver and read each physics step.
struct Inputer {
  bool handbreak = false;
  float vertical = 0.0f;    // -1..1: throttle when positive, full brake when negative
  float horizontal = 0.0f;  // -1..1: steering, negative left
  bool horn = false;
  bool nitro = false;

  void SetAxis(float v, float h) {
    vertical = v;
    horizontal = h;
  }
  void SetHorn(bool on) { horn = on; }
  void SetNitro(bool on) { nitro = on; }
};

// Forward speed and distance along z. The first reading counts from z = 0.
class Speedometer {
 public:
  float KPH = 0.0f;            // forward speed, negative when rolling back
  float LastDistance = 0.0f;   // metres advanced in the last step
  float TotalDistance = 0.0f;  // metres since the first reading

  void SetSpeed(const engine::Vector3& position, float kph);

 private:
  engine::Vector3 lastPos;
};

// A visible wheel and the collider it follows.
struct Wheel {
  engine::Ref<engine::Transform> transform;
  engine::Ref<engine::WheelCollider> collider;
  float rotationValue = 0.0f;  // spin, degrees
  bool isFront = false;
};

class CarController : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  eBike _carType = eBike::Vespa;
  eBikeCategory _bikeCategory = eBikeCategory::initial;
  engine::Ref<engine::Collider> _collider;  // the bike's main collider
  uint32_t _roadLayer = 0;                  // what the wheel models stand on
  engine::Ref<engine::GameObject> _modelLD;
  engine::Ref<engine::GameObject> _modelHD;
  engine::Ref<engine::Transform> _Volante;      // handlebar, may be empty
  engine::Ref<engine::Transform> _driverPivot;  // the rider's seat
  Wheel wheelF;
  Wheel wheelR;
  int _maxKPH = 100;  // top speed, km/h
  ::Engine engine;
  ::BreakSystem breakSystem;
  ::Handling handling;
  engine::Ref<engine::Transform> _cameraFPSTarget;
  int _anguloMaximoRotacionBodyFP = 5;             // first-person lean, degrees
  float _anguloMaximoRotacionBodyFPFActor = 5.0f;  // its rate
  int _AnguloMaximoVolante = 10;                   // handlebar turn, degrees
  // Scales the sideways speed by KPH / _maxKPH; read beyond 1 with nitro.
  engine::AnimationCurve _handlingCurve = engine::AnimationCurve::Constant(0.0f, 1.5f, 1.0f);

  // km/h at the last contact with a car, a race bike or a road part; 0
  // after Init.
  float CollisionVelocityKPH = 0.0f;

  // ---- read and set by the race ----
  eBike BikeType() const { return _carType; }
  eBikeCategory BikeCategory() const { return _bikeCategory; }
  int MaxKPH() const { return _maxKPH; }
  engine::Rigidbody* Rigidbody() const { return _rigidbody.get(); }
  engine::Collider* Collider() const { return _collider.get(); }
  void setCollider(engine::Collider* collider);
  engine::Transform* Volante() const { return _Volante.get(); }
  void setVolante(engine::Transform* handlebar) { _Volante = handlebar; }
  engine::Transform* DriverPivot() const { return _driverPivot.get(); }
  engine::Transform* CameraFPSTarget() const { return _cameraFPSTarget.get(); }
  ::Engine& Engine() { return engine; }
  const ::Engine& Engine() const { return engine; }
  void setEngine(const ::Engine& e) { engine = e; }
  ::BreakSystem& BreakSystem() { return breakSystem; }
  void setBreakSystem(const ::BreakSystem& b) { breakSystem = b; }
  ::Handling& Handling() { return handling; }
  void setHandling(const ::Handling& h) { handling = h; }
  const ::Speedometer& Speedometer() const { return speedometer; }

  bool Collided() const { return _collided; }
  void setCollided(bool collided) { _collided = collided; }
  bool Finish() const { return _finish; }
  void setFinish(bool finish) { _finish = finish; }
  bool InGame() const { return _inGame; }
  void setInGame(bool inGame) { _inGame = inGame; }
  bool IsIA() const { return _isIA; }
  void setIsIA(bool isIA) { _isIA = isIA; }
  void setGame(::Game* game);
  BikeSoundController* SoundController() const { return _SoundController.get(); }
  void setSoundController(BikeSoundController* sound);

  Inputer& getInputer() { return inputer; }
  float getInputerVertical() const { return inputer.vertical; }
  float getWheelRadius() const;
  bool getBrakePlayer() const { return _brakePlayer; }
  BikeNitro* getNitro() const { return _nitro.get(); }
  // Top speed in km/h at the current, the top and the next speed level.
  float getSpeedLevel() const { return engine.getLevel(); }
  float getMaxSpeedLevel() const { return engine.getMaxLevel(); }
  float getNextSpeedLevel() const { return engine.getNextLevel(); }
  float InputerFactor() const { return _inputerFactor; }
  bool FirstPersonCamera() const { return _firstPersonCamera; }
  engine::GameObject* Model() const { return _Model.get(); }

  // Ready to ride again after a spawn or revive: not finished, no contact
  // speed, the body model of the camera view, the camera listener.
  void Init();
  // Shows the high-detail body (first person on the player's bike) or the
  // low-detail one.
  void ChangeModel(bool high);
  // Listener of the game event changecamera.
  void OnChangeCamera(int camera);
  // Refills the nitro after a revive.
  void RestartNitro();
  // (pitch, yaw, -lean) of the view: first person or third person; a
  // crashed or finished bike always answers the third-person pose.
  engine::Vector3 GetCalculatedRotation(bool firstPerson);

  // The crash rules.
  void Collision(const engine::Collision& contact);
  void CollisionIACar(IACarController* car, const engine::Collision& contact);
  void CollisionIAMoto();
  void CollisionRoad();
  void CheckColision();
  void colliderAction(IACarController* car);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  friend struct GameTestAccess;
  bool IngameActive() const;
  bool RaceMode() const;
  void Turn(float dt);
  void WheelActions(Wheel& wheel, float dt);
  void limitMovements();
  void Nitro(float dt);
  void CalculateRotation(float dt);
  void RotateBody();
  void RotateVolante(float dt);
  void WheelModelActions(Wheel& wheel);
  void PlayCrashSound();

  engine::Ref<engine::GameObject> _Model;
  engine::Ref<BikeSoundController> _SoundController;
  bool _brakePlayer = false;
  Inputer inputer;
  ::Speedometer speedometer;
  bool _inGame = false;
  bool _finish = false;
  engine::Ref<::Game> _game;
  bool _isIA = false;
  float _inputerFactor = 0.0f;
  engine::Vector3 _velocidad;
  engine::Vector3 _rotacion;
  float _anguloY_FP = 0.0f;
  float _anguloY_TP = 0.0f;
  float _anguloZ_FP = 0.0f;
  float _anguloZ_TP = 0.0f;
  bool _collided = false;
  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Ref<BikeNitro> _nitro;
  float _longitudRueda = 1.0f;  // wheel circumference, metres
  bool _firstPersonCamera = false;
  engine::Vector3 previousPosition;
  bool _listenerAdded = false;
  engine::Subscription _cameraListener;
};
