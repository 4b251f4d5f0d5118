/*
 * Start records the bone's local position and registers a listener that restores it after each
 * animator pass; OnDestroy unregisters it because it captures this component.
 */
#include "game/riding/LimbStretchHack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

void LimbStretchHack::Start() {
  startPosition = transform()->localPosition();
  if (Animator* a = GetComponentInParent<Animator>()) {
    _animator = a;
    _listener = a->AddPassListener([this](Animator&) { transform()->setLocalPosition(startPosition); });
  }
}

void LimbStretchHack::OnDestroy() {
  if (Animator* a = _animator.get()) a->RemovePassListener(_listener);
}
