#pragma once
// A screen's floating coin labels. ShowCoins looks at most three labels
// from its cursor on, moving the cursor one on after each (round the end),
// and shows the amount on the first whose coin is hidden; when all three
// are busy the amount is dropped.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/ui/UiCoinBoost.h"

class UiCoinPool : public engine::MonoBehaviour {
 public:
  static constexpr int kLabelsLooked = 3;

  // ---- authored ----
  std::vector<engine::Ref<UiCoinBoost>> coinBoosts;
  int x = 0;  // the cursor

  // The first pool that started, while it lives.
  static UiCoinPool* Instance();

  void ShowCoins(int amount, const engine::Vector3& position);

  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Ref<UiCoinPool> _instance;
};
