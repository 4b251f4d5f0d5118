/*
 * Animates a button's scale and flare along curves and tints its sprite under a finger. Start
 * records the original scale, the curve lengths and the sprite's colour, on which the later steps
 * rely. Update then follows the _pos object, advances one scale animation and handles touches.
 * Opening and closing share one timer, which returns to 0 when either runs to its end.
 */
#include "game/ui/ButtonEffect.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"

using namespace engine;

namespace {

// The last key's time serves as the animation's length; an empty curve gives 0, so its animation
// ends on the first step with time elapsed.
float LastKeyTime(const AnimationCurve& curve) { return curve.length() > 0 ? curve.keys().back().time : 0.0f; }

}  // namespace

void ButtonEffect::Start() {
  _ScalaOriginal = transform()->localScale();
  _MaxTimerAnim = LastKeyTime(ACInicio);
  _MaxTimerAnimEnd = LastKeyTime(ACFin);
  if (_conFlare)
    if (LensFlare* flare = _flare.get()) flare->setBrightness(0.0f);
  std::vector<SpriteRenderer*> sprites = GetComponentsInChildren<SpriteRenderer>();
  if (!sprites.empty()) {
    _Sprite = sprites.back();
    _OrigColor = sprites.back()->color();
  }
}

void ButtonEffect::Update() {
  if (GameObject* pos = _pos.get()) transform()->setPosition(pos->transform()->position());
  // While both flags are set only the opening advances; the closing starts once the opening has
  // cleared its flag.
  if (_ActivarScaleInicio) {
    StepOpening();
  } else if (_ActivarScaleFin) {
    StepClosing();
  }
  if (_ActivarEfectoColor) Tint();
}

// Scales from the recorded original, so factors do not pile up over frames. An original of (2, 2,
// 2) with v 0.5 and only x enabled gives (1, 2, 1).
void ButtonEffect::ApplyScale(float v) {
  Vector3 scale = _ScalaOriginal;
  if (_EscalarX) scale.x *= v;
  if (_EscalarY) scale.y *= v;
  if (_EscalarX || _EscalarY) scale.z *= v;
  transform()->setLocalScale(scale);
}

// Real time whatever the time scale: dividing the scaled frame time by a
// scale of 0.00001 would lose the time to rounding.
void ButtonEffect::StepOpening() {
  _TimerAnim += Time::unscaledDeltaTime();
  if (_TimerAnim > _MaxTimerAnim) {
    _ActivarScaleInicio = false;
    _TimerAnim = 0.0f;
    return;
  }
  ApplyScale(ACInicio.Evaluate(_TimerAnim));
  if (_conFlare)
    if (LensFlare* flare = _flare.get()) flare->setBrightness(ACLens.Evaluate(_TimerAnim));
}

void ButtonEffect::StepClosing() {
  _TimerAnim += Time::unscaledDeltaTime();
  if (_TimerAnim > _MaxTimerAnimEnd) {
    _ActivarScaleFin = false;
    _TimerAnim = 0.0f;
    transform()->setLocalScale(_ScalaOriginal);
    return;
  }
  ApplyScale(ACFin.Evaluate(_TimerAnim));
}

// A 0.5 s curve at time scale 0.1 answers 0.05, which in scaled time lasts as long as the
// animation does in real time. Before Start the length is still 0.
float ButtonEffect::setAnimacionBoton(bool val) {
  _ActivarScaleInicio = val;
  return _MaxTimerAnim * Time::timeScale();
}

float ButtonEffect::setAnimacionBotonEnd(bool val) {
  _ActivarScaleFin = val;
  return _MaxTimerAnimEnd * Time::timeScale();
}

void ButtonEffect::Tint() {
  SpriteRenderer* sprite = _Sprite.get();
  if (!sprite) return;
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Ended) {
      sprite->setColor(_OrigColor);
      continue;
    }
    // A finger that rests without moving leaves the tint as it was.
    if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved) continue;
    for (Camera* camera : Camera::allCameras()) {
      if (camera->gameObject()->name() != kGuiCameraName) continue;
      Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y, 0.0f});
      RaycastHit hit;
      // The collider hit must sit on this very object; one on a child does not count.
      const bool onThis = Physics::Raycast(ray.origin, ray.direction, hit, kTouchRayLength) && hit.collider &&
                          hit.collider->gameObject() == gameObject();
      sprite->setColor(onThis ? _Cambio_Color : _OrigColor);
    }
  }
}
