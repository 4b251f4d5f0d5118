#include "game/ui/GarageBackground.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

using namespace engine;

GarageBackground* GarageBackground::Find() { return FindObjectOfType<GarageBackground>(); }

void GarageBackground::Start() {
  GameObject* strips = _franjas.get();
  GameObject* first = _positions.empty() ? nullptr : _positions[0].get();
  if (strips && first) strips->transform()->setPosition(first->transform()->position());
}

void GarageBackground::moveRight() {
  if (_actualPosition > kStations - 2) return;
  ++_actualPosition;
  Move();
}

void GarageBackground::moveLeft() {
  if (_actualPosition <= 0) return;
  --_actualPosition;
  Move();
}

void GarageBackground::BackFromStore() {
  if (_actualPosition == kStations - 1) {
    moveLeft();
  } else if (_actualPosition == 0) {
    moveRight();
  }
}

void GarageBackground::Move() {
  if (_moving) StopCoroutine(_move);
  _moving = false;
  GameObject* station = static_cast<size_t>(_actualPosition) < _positions.size()
                            ? _positions[static_cast<size_t>(_actualPosition)].get()
                            : nullptr;
  if (!station || !_franjas.get()) return;
  _positionToMove = station->transform()->position();
  _moving = true;
  _move = StartCoroutine(iMove());
}

Routine GarageBackground::iMove() {
  for (;;) {
    GameObject* strips = _franjas.get();
    if (!strips) break;
    Transform* t = strips->transform();
    const Vector3 at = t->position();
    if (Vector3::Distance(at, _positionToMove) <= kSettled) break;
    t->setPosition(at + (_positionToMove - at) * Mathf::Clamp01(2.0f * Time::deltaTime()));
    co_await NextFrame();
  }
  _moving = false;
}
