#pragma once
// The flat blob shadow under a bike or a traffic car.
//
// STAND-IN until the vehicles' visuals are made: the shadow is a child
// object that moves with its vehicle; SetActive shows or hides it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CarShadowController : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> _mesh;  // authored: the shadow object

  void SetActive(bool shown) {
    if (engine::GameObject* mesh = _mesh.get()) mesh->SetActive(shown);
  }
};
