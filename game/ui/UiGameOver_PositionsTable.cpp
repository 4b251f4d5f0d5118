/*
 * Fills the results table by polling: Start hides the rows, and Update writes the finished ones
 * every frame, which also makes them visible through ShowInfo. Nothing hides a row again
 * afterwards.
 */
#include "game/ui/UiGameOver_PositionsTable.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/race/BikeRaceInfo.h"
#include "game/race/Game.h"
#include "game/ui/UiGameOver_PositionsTable_Item.h"

using namespace engine;

void UiGameOver_PositionsTable::Start() {
  for (const Ref<UiGameOver_PositionsTable_Item>& item : PositionIndicatorList)
    if (UiGameOver_PositionsTable_Item* i = item.get()) i->gameObject()->SetActive(false);
}

void UiGameOver_PositionsTable::Update() {
  Game* game = Game::Instance();
  if (!game) return;
  for (const BikeRaceInfo& row : game->GetPositionsTable()) {
    if (!row.Finish) continue;
    // Places count from 1 and the list from 0. A place of 0, one past the list and an empty slot
    // all end up as no item.
    const int index = row.Position - 1;
    UiGameOver_PositionsTable_Item* item =
        index >= 0 && index < static_cast<int>(PositionIndicatorList.size()) ? PositionIndicatorList[index].get()
                                                                             : nullptr;
    if (!item) {
      // insert reports true only for a new place, which keeps this per-frame loop from repeating
      // the warning.
      if (_missingPlacesLogged.insert(row.Position).second)
        Debug::LogWarning("UiGameOver_PositionsTable: no row for place " + std::to_string(row.Position) +
                          "; the finisher is left out");
      continue;
    }
    item->ShowInfo(row.Flag, row.PlayerName, row.Time, row.IsPlayer);
  }
}
