#pragma once
// Builds the endless road from 200 m road modules: it keeps two modules
// placed ahead of the leading bike and removes those far behind the
// trailing one. Which kind of module comes next follows the road chain
// (free play, or the story table in a story level); the template of a kind
// is drawn from the asset registry.
//
// Idle until the race set-up calls Init (after setting PlayerBike, RaceMode
// and, in Race mode, IARaceBike). The first two modules wait for the
// scene's lighting registry; then, each frame of `play` only, once the
// leading bike passes `_backLimit` (always `_frontLimit` - 400) the modules
// more than 400 m behind the trailing bike go and the next module is placed
// at `_frontLimit`: at most one a frame, so countdown, pause, revive and end
// freeze the road. A revive only hands over the new bike; the chain keeps
// its place for the whole race.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/world/RoadChain.h"
#include "game/world/eRoadType.h"

class RoadSpawner : public engine::MonoBehaviour {
 public:
  static constexpr float kModuleLength = 200.0f;
  static constexpr float kBehind = 400.0f;  // _backLimit below _frontLimit, and the clearing distance

  // ---- authored ----
  // Parent of the placed modules; made at Init ("Roads") when left empty.
  engine::Ref<engine::GameObject> _roadParent;

  // ---- set by the race set-up ----
  void setPlayerBike(engine::GameObject* bike) { _playerBike = bike; }
  engine::GameObject* PlayerBike() const { return _playerBike.get(); }
  void setIARaceBike(engine::GameObject* bike) { _IARaceBike = bike; }
  engine::GameObject* IARaceBike() const { return _IARaceBike.get(); }
  void setRaceMode(bool raceMode) { _raceMode = raceMode; }
  bool RaceMode() const { return _raceMode; }

  // Starts a new road for the race: the modules of a previous race go, the
  // chain starts with two modules of the first kind (the story level's road
  // type, else one of bosque, campo, ciudad, canyon and tokio drawn from
  // the shared generator), placed once the lighting registry exists.
  void Init();

  // ---- read by tests and the debug screens ----
  eRoadType RoadType() const { return _chain.type; }
  int RoadCount() const { return _chain.count; }
  int MaxRoadCount() const { return _chain.maxCount; }
  float FrontLimit() const { return _frontLimit; }
  float BackLimit() const { return _backLimit; }
  bool Initialized() const { return initialized; }
  engine::GameObject* RoadParent() const { return _roadParent.get(); }

  void Update() override;

 private:
  engine::Routine iSpawnFirstRoads();
  void checkBackRoads();
  void spawnRoad();
  void SetRoadTypeCycle();
  void SetStoryModeCycle();
  // A template of the chain's kind; for a kind without one, one of the same
  // landscape (else any), with one error line and the same single draw.
  engine::GameObject* PickTemplate(eRoadType type);

  bool _raceMode = false;
  bool _storyMode = false;
  RoadChainState _chain;  // _roadType, _roadCount, _maxRoadCount
  float _frontLimit = 0.0f;
  float _backLimit = -kBehind;
  engine::Ref<engine::GameObject> _playerBike;
  engine::Ref<engine::GameObject> _IARaceBike;
  engine::Ref<engine::GameObject> _frontBike;
  engine::Ref<engine::GameObject> _backBike;
  bool initialized = false;
  engine::RoutineHandle _firstRoads;
};
