/*
 * Feeds the bike's speed, RPM and gear to whichever instruments the authored flags switch on.
 * Start binds the parent bike, reads the top speed once and sets the first visibility; camera
 * events change it later. The map's material is fetched by a delayed coroutine, and Update leaves
 * the map alone until it is there. The digital speed and the map share one smoothed speed,
 * _lastVelocity.
 */
#include "game/riding/BikeDashboard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/format/NumberFormat.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Configuration.h"
#include "game/core/GameMessenger.h"
#include "game/riding/CarController.h"

using namespace engine;

namespace {
// The map strip scrolls this far (in texture widths) per km/h and frame.
constexpr float kMapScroll = 0.00001f;
// Higher render queues are drawn later, which puts the digits after materials with a lower queue.
constexpr int kOverlayQueue = 5000;

bool FirstPersonSetting() { return Configuration::Instance().getCamara() == eCamara::CamaraFirstPerson; }
}  // namespace

void BikeDashboard::Start() {
  CarController* bike = GetComponentInParent<CarController>();
  // Leaves before the listener is added, so a removed dashboard never hears camera events.
  if (!bike || bike->IsIA()) {
    Destroy(this);
    return;
  }
  _carcontroller = bike;
  _maxVel = bike->Engine().GetMaxKPH();
  _cameraListener = GameMessenger::AddListener(GameMessageType::changecamera, [this](int id) { OnChangeCamera(id); });
  // The event reports changes only, so the view already in force has to be read here.
  ShowForCamera();
  for (const Ref<TextMesh>* text : {&_digitalVelocityMesh, &_digitalGearMesh})
    if (TextMesh* mesh = text->get())
      if (Material* font = mesh->fontMaterial()) font->setRenderQueue(kOverlayQueue);
  if (_GpsMap) StartCoroutine(iSetGPSMaterial());
}

void BikeDashboard::OnDestroy() { _cameraListener.Reset(); }

void BikeDashboard::ShowForCamera() {
  _firstPersonCamera = FirstPersonSetting();
  if (GameObject* dashboard = _dashboard.get()) dashboard->SetActive(_firstPersonCamera);
}

// The id is ignored and the stored setting read again. This relies on
// CameraController::changeCamera storing the new view before it broadcasts.
void BikeDashboard::OnChangeCamera(int) { ShowForCamera(); }

Routine BikeDashboard::iSetGPSMaterial() {
  co_await WaitForSeconds(0.1f);
  SetGPSMaterial();
}

void BikeDashboard::SetGPSMaterial() {
  GameObject* map = GPS.get();
  MeshRenderer* renderer = map ? map->GetComponent<MeshRenderer>() : nullptr;
  _gpsMapMaterial = renderer ? renderer->material() : nullptr;
  // Update touches the raw material pointer only while this reference still resolves.
  _gpsRenderer = renderer;
  Debug::Log("GPS Material name: " + std::string(_gpsMapMaterial ? _gpsMapMaterial->name() : ""));
  if (_gpsMapMaterial) _GpsOffset = _gpsMapMaterial->mainTextureOffset();
}

void BikeDashboard::Update() {
  const CarController* bike = _carcontroller.get();
  if (!bike || !_firstPersonCamera) return;
  const float dt = Time::deltaTime();
  const float kph = bike->Speedometer().KPH;
  const ::Engine& engine = bike->Engine();
  // Guards the divisions below against an unset maximum.
  const float baseMaxRpm = engine._maxRPM > 0.0f ? engine._maxRPM : 1.0f;

  if (_analogKPH)
    if (Transform* needle = _arrow.get()) {
      // With a top speed of 200, 100 km/h gives 0.5, halfway from _rotMin to _rotMax; faster than
      // 200 stays at _rotMax.
      const float t = Mathf::Clamp(kph / (_maxVel > 0.0f ? _maxVel : 1.0f), 0.0f, 1.0f);
      needle->setLocalEulerAngles(_rotMin + (_rotMax - _rotMin) * t);
    }
  if (_analogRPM)
    if (Transform* needle = _arrowRPM.get()) {
      // The floor is subtracted but the divisor is not reduced: with a maximum of 10000, 7500 RPM
      // gives 0.5 and 10000 gives 0.75.
      const float t = Mathf::Clamp((engine.RPM - kRevNeedleFloor) / baseMaxRpm, 0.0f, 1.0f);
      needle->setLocalEulerAngles(_rpmRotMin + (_rpmRotMax - _rpmRotMin) * t);
    }
  // Closes a share dt of the gap each frame: at 0.02 s a gap of 50 km/h shrinks by 1. The clamp
  // stops a frame longer than a second from overshooting.
  const auto smoothSpeed = [&] { _lastVelocity += (kph - _lastVelocity) * Mathf::Clamp(dt, 0.0f, 1.0f); };
  if (_digitalKPH) {
    smoothSpeed();
    if (TextMesh* text = _digitalVelocityMesh.get()) text->setText(FormatInvariant(_lastVelocity, "n0"));
  }
  if (_digitalRPM) {
    const float f = engine.RPM / baseMaxRpm * _fillFactor;
    // Changes of 0.005 or less are ignored, which keeps the bar from trembling at steady revs.
    if (std::fabs(f - _lastFill) > 0.005f) _lastFill = f;
    if (Transform* bar = _tacometro.get()) {
      Vector3 scale = bar->localScale();
      scale.x = _lastFill;
      bar->setLocalScale(scale);
    }
  }
  if (_digitalGear) {
    // The engine counts gears from 0, the display from 1.
    _gear = engine.currentGear + 1;
    if (TextMesh* text = _digitalGearMesh.get()) text->setText(FormatInvariant(static_cast<double>(_gear), "n0"));
  }
  if (_gpsMapMaterial && _gpsRenderer.get()) {
    // The smoothing may run only once a frame, and the digital speed has already done it when
    // switched on.
    if (!_digitalKPH) smoothSpeed();
    _GpsOffset.y += _lastVelocity * kMapScroll;
    // At 100 km/h the offset grows by 0.001 a frame; one subtraction is enough while a step stays
    // below 1.
    if (_GpsOffset.y > 1.0f) _GpsOffset.y -= 1.0f;
    _gpsMapMaterial->SetTextureOffset(Material::kMainTexName, {_GpsOffset.x, _GpsOffset.y});
  }
}
