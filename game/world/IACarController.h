#pragma once
// A traffic car: its lane, speed, lights and horn, and what the bike's
// crash rules and overtake count read and set on it.
//
// STAND-IN until the traffic is made: it only keeps the direction the car
// drives and its two crash marks. A car template puts it on the car's root,
// above the capsule collider child tagged "IACarCollider".
#include "engine/core/Behaviour.h"

class IACarController : public engine::MonoBehaviour {
 public:
  // The car drives along +z, the bike's way (false for an oncoming car).
  bool getForward() const { return _forward; }
  void setForward(bool forward) { _forward = forward; }
  // The car has crashed.
  bool getCollision() const { return _colision; }
  void setCollision() { _colision = true; }
  void setNotCollided() { _colision = false; }
  // The player crashed into this car.
  bool getPlayerCarCollision() const { return _playerCarCollision; }
  void setPlayerCarCollision() { _playerCarCollision = true; }

 private:
  bool _forward = true;
  bool _colision = false;
  bool _playerCarCollision = false;
};
