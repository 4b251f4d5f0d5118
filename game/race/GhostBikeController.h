#pragma once
// Replays a GhostBike on a bike spawned for it: each frame it places the
// bike where the record says it was at the race clock's time, interpolating
// between the two samples around that time. At the start it blends the bike
// from its grid slot onto the recorded line (SetInitialDisplacement);
// outside story races the ghost has no collider and fades the closer it is
// to the player: alpha = distance / 20 ahead, / 10 behind, + 0.2, held to
// [0.2, 1]. Story ghosts stay solid and opaque.
//
// The record must be playable (GhostBike::IsPlayable); the race set-up
// spawns no other.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/GhostBike.h"

class CarAccesories;

class GhostBikeController : public engine::MonoBehaviour {
 public:
  void SetGhostBike(const GhostBike& ghost) { _ghost = ghost; }
  const GhostBike& GetGhostBike() const { return _ghost; }
  // Starts the blend from the bike's position now onto the first sample,
  // over `time` seconds of scaled frame time.
  void SetInitialDisplacement(float time);

  // Places the bike between `state0` and `state1` for race time `timer`.
  void setState(const sGhostState& state0, const sGhostState& state1, float timer);
  // The start offset of this frame; zero once the blend is over.
  engine::Vector3 CalculateDisplacement();

  float Transparency() const { return _transparency; }
  int LastIndex() const { return _lastIndex; }

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Rigidbody> _rigidbody;
  GhostBike _ghost;
  sGhostState _state0;
  sGhostState _state1;
  int _lastIndex = 0;
  float _transparency = 1.0f;
  engine::Ref<engine::GameObject> _playerBike;
  engine::Ref<CarAccesories> _paints;
  bool _updateAlpha = false;
  engine::Vector3 _displacement;
  float _displacementTimer = 0.0f;
  float _displacementMaxTimer = 0.0f;
};
