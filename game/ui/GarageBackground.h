#pragma once
// The garage backdrop behind the menu screens: a set of strips that glides
// between four stations (0 to 3) as the player moves between the screens.
// A new move stops the one under way; the strips settle within 0.1 of the
// station.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class GarageBackground : public engine::MonoBehaviour {
 public:
  static constexpr int kStations = 4;
  static constexpr float kSettled = 0.1f;

  // ---- authored ----
  engine::Ref<engine::GameObject> _franjas;
  std::vector<engine::Ref<engine::GameObject>> _positions = std::vector<engine::Ref<engine::GameObject>>(kStations);

  // The backdrop of the loaded scenes, or none.
  static GarageBackground* Find();

  void moveRight();
  void moveLeft();
  // The store's back: from station 3 one left, from station 0 one right.
  void BackFromStore();

  int ActualPosition() const { return _actualPosition; }
  bool Moving() const { return _moving; }

  void Start() override;

 private:
  void Move();
  engine::Routine iMove();

  int _actualPosition = 0;
  engine::Vector3 _positionToMove;
  engine::RoutineHandle _move;
  bool _moving = false;
};
