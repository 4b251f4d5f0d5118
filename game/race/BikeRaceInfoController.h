#pragma once
// The live standings of a race: one row per participant (the opponents in
// the race controller's order, the player last), re-ranked every frame from
// the bikes' z along the road and their finish times. Finished bikes rank
// ahead of unfinished ones, earlier finish first and, on equal times, the
// bike further beyond the line; unfinished bikes rank by z. Rows with the
// same key share a place.
//
// A bike counts as finished once its z reaches the line's z truncated to
// whole metres (greater or equal); the checkpoint needs a z strictly beyond
// the line, so the standings may show a finish a frame before the race does.
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/race/BikeRaceInfo.h"

class BikeRaceInfoController : public engine::MonoBehaviour {
 public:
  // Rebuilds the rows from the race controller's participants; the line's z
  // is truncated toward zero.
  void Init(float checkpointPosition);
  const std::vector<BikeRaceInfo>& GetBikeRaceInfo() const { return _bikes; }
  // Stops the ranking and empties the rows; nothing calls it.
  void Disable();
  // Samples the unfinished bikes and ranks every row; allocates nothing.
  void Orderbikes();

  void Update() override;

 private:
  // Tests of the result screens give the standings rows of their own.
  friend struct GameTestAccess;

  void CheckFinishedBikes();
  // The trace line "finish bike=<name> time=<t>[ ghost_time=<recorded>]".
  void TraceFinish(const BikeRaceInfo& row);

  std::vector<BikeRaceInfo> _bikes;
  bool _initialized = false;
  int _checkpointZPosition = 0;
};
