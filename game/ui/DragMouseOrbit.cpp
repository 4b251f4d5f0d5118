#include "game/ui/DragMouseOrbit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float kDragFactor = 0.02f;
constexpr float kPinchSpeed = 5.0f;  // metres per second of fixed steps

}  // namespace

float DragMouseOrbit::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return Mathf::Clamp(angle, min, max);
}

void DragMouseOrbit::TakeAngles() {
  const Vector3 angles = transform()->eulerAngles();
  rotationYAxis = angles.y;
  rotationXAxis = angles.x;
}

void DragMouseOrbit::StandAtStart() {
  transform()->setPosition(kStandingPoint);
  transform()->setRotation(Quaternion::Euler(kStandingPitch, 0.0f, 0.0f));
}

void DragMouseOrbit::OnEnable() {
  // The menu's limits, whatever the object was made with.
  distance = 4.0f;
  xSpeed = 2.5f;
  ySpeed = 2.5f;
  yMinLimit = 2.0f;
  yMaxLimit = 80.0f;
  distanceMin = 2.5f;
  distanceMax = 5.6f;
  smoothTime = 2.0f;
  TakeAngles();
  StandAtStart();
}

void DragMouseOrbit::Start() {
  TakeAngles();
  if (Rigidbody* body = GetComponent<Rigidbody>()) body->setConstraints(RigidbodyConstraints::FreezeRotation);
  StandAtStart();
}

void DragMouseOrbit::LateUpdate() {
  Transform* aim = target.get();
  if (!aim) return;
  for (const Touch& touch : Input::touches()) {
    if (touch.phase != TouchPhase::Moved) continue;
    velocityX += xSpeed * Input::GetAxis("Mouse X") * distance * kDragFactor;
    velocityY += ySpeed * Input::GetAxis("Mouse Y") * kDragFactor;
  }
  rotationYAxis += velocityX;
  rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
  const Quaternion rotation = Quaternion::Euler(rotationXAxis, rotationYAxis, 0.0f);

  if (Input::touchCount() == 2) {
    const Touch a = Input::GetTouch(0);
    const Touch b = Input::GetTouch(1);
    if (a.phase == TouchPhase::Moved && b.phase == TouchPhase::Moved) {
      const float now = Vector2::Distance(a.position, b.position);
      const float before = Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
      distance += (now > before ? -1.0f : 1.0f) * kPinchSpeed * Time::fixedDeltaTime();
      distance = Mathf::Clamp(distance, distanceMin, distanceMax);
    }
  }

  transform()->setRotation(rotation);
  transform()->setPosition(aim->position() + rotation * Vector3{0.0f, 0.0f, -distance});
  const float decay = Mathf::Clamp01(Time::deltaTime() * smoothTime);
  velocityX += (0.0f - velocityX) * decay;
  velocityY += (0.0f - velocityY) * decay;
}
