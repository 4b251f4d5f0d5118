#pragma once
// The first-person dashboard of a bike: speed and rev needles, the digital
// speed and gear, the rev bar and a map strip that scrolls with speed. It
// shows only in the first-person view and follows the camera-changed event;
// a computer bike's dashboard removes itself.
//
// The rev bar is a transform whose local x scale is its fill amount (the
// bar grows from its left end).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messenger.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"

class CarController;

class BikeDashboard : public engine::MonoBehaviour {
 public:
  // The rev needle rests at its minimum up to this many RPM.
  static constexpr float kRevNeedleFloor = 2500.0f;

  // ---- authored ----
  bool _firstPersonCamera = false;
  engine::Ref<engine::GameObject> _dashboard;
  bool _analogKPH = false;
  engine::Ref<engine::Transform> _arrow;  // speed needle
  engine::Vector3 _rotMin;
  engine::Vector3 _rotMax;
  bool _analogRPM = false;
  engine::Ref<engine::Transform> _arrowRPM;  // rev needle
  engine::Vector3 _rpmRotMin;
  engine::Vector3 _rpmRotMax;
  bool _digitalKPH = false;
  engine::Ref<engine::TextMesh> _digitalVelocityMesh;
  bool _digitalRPM = false;
  engine::Ref<engine::Transform> _tacometro;  // rev bar
  float _fillFactor = 0.45f;
  float _lastFill = 0.0f;
  bool _digitalGear = false;
  engine::Ref<engine::TextMesh> _digitalGearMesh;
  int _gear = 0;
  bool _GpsMap = false;
  engine::Ref<engine::GameObject> GPS;  // the map mesh

  // ---- running ----
  engine::Material* GpsMapMaterial() const { return _gpsMapMaterial; }
  float MaxVel() const { return _maxVel; }
  float LastVelocity() const { return _lastVelocity; }
  float LastFill() const { return _lastFill; }

  // Listener of changecamera.
  void OnChangeCamera(int camera);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine iSetGPSMaterial();
  void SetGPSMaterial();
  void ShowForCamera();

  engine::Material* _gpsMapMaterial = nullptr;
  engine::Ref<engine::Component> _gpsRenderer;  // holds the map's material alive
  engine::Vector2 _GpsOffset;
  float _maxVel = 1.0f;
  engine::Ref<CarController> _carcontroller;
  float _lastVelocity = 0.0f;
  engine::Subscription _cameraListener;
};
