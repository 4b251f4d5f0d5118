/*
 * Eases the garage models a fraction of the remaining way per call and derives scales and camera
 * height from the aspect ratio. Progress is kept in the models' own transforms, so each step
 * continues from where the last one left them.
 */
#include "game/ui/GarageStage.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

using namespace engine;

float GarageStage::ModelScale(float aspect) { return (aspect - 1.0f) / 5.0f + 1.0f; }

float GarageStage::RiderScale(float aspect) { return (1.75f - aspect) / 10.0f + 1.0f; }

// Lowest, 1.3, at an aspect of 1.77; wider and narrower screens both raise it, so 2.77 gives 1.8.
float GarageStage::CameraHeight(float aspect) { return std::abs(aspect - 1.77f) * 0.5f + 1.3f; }

void GarageStage::StepArrival(const std::vector<Ref<GameObject>>& models, const GameObject* shown, float dt) const {
  // Clamped so a long frame lands on the target: 0.02 s covers 8% of the way, 0.25 s or more all
  // of it.
  const float k = Mathf::Clamp01(dt * 4.0f);
  for (const Ref<GameObject>& ref : models) {
    GameObject* model = ref.get();
    if (!model || !model->activeSelf()) continue;
    Transform* t = model->transform();
    if (model == shown) {
      t->setPosition(Vector3::Lerp(t->position(), onScreenPosition, k));
      continue;
    }
    t->setPosition(Vector3::Lerp(t->position(), offScreenPosition, k));
    t->setEulerAngles(Vector3::Lerp(t->eulerAngles(), onScreenRotation, k));
    // Easing only approaches its target, so the cut comes 2 units early: by default left of x =
    // -5, with the target at -7.
    if (t->position().x < offScreenPosition.x + 2.0f) model->SetActive(false);
  }
}

void GarageStage::StepDeparture(const std::vector<Ref<GameObject>>& models, float dt) const {
  // Five units beyond the waiting place, x = -12 by default.
  const Vector3 away{offScreenPosition.x - 5.0f, offScreenPosition.y, offScreenPosition.z};
  const float k = Mathf::Clamp01(dt * 4.0f);
  const float glide = Mathf::Clamp01(dt * 2.0f);
  for (const Ref<GameObject>& ref : models) {
    GameObject* model = ref.get();
    if (!model) continue;
    Transform* t = model->transform();
    t->setPosition(Vector3::Lerp(t->position(), away, glide));
    t->setEulerAngles(Vector3::Lerp(t->eulerAngles(), onScreenRotation, k));
  }
}
