/*
 * Keeps one speed that Spin and Stop change and Update applies to the wheel.
 */
#include "game/ui/Spinner.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using namespace engine;

void Spinner::Start() { _Velocity = 0.0f; }

void Spinner::Update() {
  const float dt = Time::deltaTime();
  // The clamp stops a very long frame from pushing the speed past zero into reverse.
  _Velocity += (0.0f - _Velocity) * Mathf::Clamp01(dt * kDecay);
  if (Transform* t = _object.get()) t->Rotate(Vector3::forward(), _Velocity * dt);
}

void Spinner::Spin() {
  Debug::Log("Spin");
  _Velocity += kSpinSpeed;
}

void Spinner::Stop() {
  Debug::Log("Stop");
  _Velocity *= 0.5f;
}
