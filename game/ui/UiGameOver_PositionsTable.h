#pragma once
// The results table of the race panels of the game-over screen: the
// finished participants in place order. Each frame every finished row of
// the standings is shown on the item of its place (item k is place k + 1),
// so rows appear as the bikes cross the line. A place without an item is
// skipped, and said once in the log.
#include <set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UiGameOver_PositionsTable_Item;

class UiGameOver_PositionsTable : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  std::vector<engine::Ref<UiGameOver_PositionsTable_Item>> PositionIndicatorList;

  void Start() override;
  void Update() override;

 private:
  std::set<int> _missingPlacesLogged;
};
