#pragma once
// The race camera: it follows the player's bike in one of three views
// (near, far, first person), each an authored record; the first-person view
// swings with steering, dips when braking and rolls with the lean; nitro
// widens the view and shows the speed lines. CameraFx shakes it a little
// with speed.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "game/core/eCamara.h"

class CarController;
struct Inputer;
namespace engine {
class Camera;
class Collider;
}

class CameraFx;

class CameraController : public engine::MonoBehaviour {
 public:
  // One view, authored.
  struct Camara {
    eCamara Type = eCamara::CamaraNear;
    float Altura = 0.0f;           // height above the target
    float Inclinacion = 0.0f;      // pitch, degrees
    float DesplazamientoZ = 0.0f;  // distance behind the target
    bool PlayerPos = true;         // follow the target's x and y; else the road's centre line
    float _FOVNormalVal = 20.0f;   // field of view, degrees
  };

  // ---- authored ----
  std::vector<Camara> Camaras;
  engine::Ref<engine::GameObject> _mirrorCamera;
  engine::Ref<engine::GameObject> VelocidadNitro;  // shown while the nitro burns
  engine::AnimationCurve _curvaMovimientoLateral;   // first-person swing by |steering|
  engine::AnimationCurve _curvaCabeceo;             // first-person dip by speed / speed at braking
  float _LateralVelRatio = 1.0f;
  float _MaxLateralVelRatio = 1.0f;
  float despV = 0.25f;
  float despZ = 0.1f;
  float _lateralAngleSmoothness = 0.5f;  // s

  // Follows this bike from now on (race set-up and each revive).
  void Init(CarController* bike);
  // The view of _cameraType, and the target it follows.
  void setCamera();
  // Puts the camera at the target with the view's pitch.
  void setTarget(engine::Transform* target);
  // The next view (the controls' camera button): stored and announced.
  void changeCamera();
  engine::GameObject* MirrorCamera() const { return _mirrorCamera.get(); }
  void setBikecontroller(CarController* bike);

  eCamara CameraType() const { return _cameraType; }
  const Camara& CamaraActual() const { return _camaraActual; }
  bool Initialized() const { return initialized; }
  float LateralTimer() const { return _lateralTimer; }
  float BrakeSpeed() const { return _brakeSpeed; }
  float ModifiedBikeYPosition() const { return _modifiedBikeYPosition; }

  // One frame of following.
  void MoveCamera(float dt);

  void Update() override;

 private:
  Camara _camaraActual;
  eCamara _cameraType = eCamara::CamaraNear;
  engine::Ref<engine::Transform> _target;
  engine::Ref<engine::Camera> _CameraComponent;
  engine::Ref<CameraFx> _cameraFx;
  engine::Ref<CarController> _bikecontroller;
  float _centerOfRoad = 0.0f;
  bool initialized = false;

  float _lateralTimer = 0.0f;
  float zVelocity = 0.0f;
  float _bikeSpeed = 0.0f;
  float _brakeSpeed = 0.0f;
  bool _braking = false;
  float _modifiedBikeYPosition = 0.0f;
  float _modifiedBikeZPosition = 0.0f;
};

// A small speed-dependent shake of the camera. Its draws come from a
// generator of its own: the shake follows the frame rate, and a seeded
// race's shared draws must not.
class CameraFx : public engine::MonoBehaviour {
 public:
  bool _isShaking = false;
  engine::Vector3 _shakeOffset;
  float _duration = 0.1f;
  float _magnitude = 5e-6f;
  float _speed = 1.0f;
  float _BikeVelocity = 0.0f;

  void ShakeCamera(float velocity);

 private:
  engine::Routine iShake();
};

// The speed effect ahead of the camera above 100 km/h.
class VelocityEffect : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> _VelocityEffect;  // authored
  float _speed = 0.0f;

  void Start() override;
  void Update() override;

 private:
  engine::Ref<CarController> _bikecontroller;
  engine::Ref<CameraController> _camera;
};

// A box collider that is off in the first-person view.
class Antiflare : public engine::MonoBehaviour {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Collider> _collider;
};
