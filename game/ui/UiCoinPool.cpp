/*
 * Spreads coin amounts over a fixed set of labels; the cursor outlives the call, so the next
 * amount starts with the label after the last one looked at.
 */
#include "game/ui/UiCoinPool.h"

#include "engine/core/GameObject.h"

using namespace engine;

Ref<UiCoinPool> UiCoinPool::_instance;

UiCoinPool* UiCoinPool::Instance() {
  UiCoinPool* pool = _instance.get();
  return pool && !pool->destroyed() ? pool : nullptr;
}

void UiCoinPool::Start() {
  if (!Instance()) _instance = this;
}

void UiCoinPool::OnDestroy() {
  // A second pool never registered itself, so its end must not clear the first.
  if (_instance.get() == this) _instance = nullptr;
}

void UiCoinPool::ShowCoins(int amount, const Vector3& position) {
  const int count = static_cast<int>(coinBoosts.size());
  if (count == 0) return;
  for (int looked = 0; looked < kLabelsLooked; ++looked) {
    if (x < 0 || x >= count) x = 0;
    UiCoinBoost* label = coinBoosts[static_cast<size_t>(x)].get();
    x = (x + 1) % count;
    GameObject* coin = label ? label->coin.get() : nullptr;
    if (label && coin && !coin->activeSelf()) {
      label->Show(amount, position);
      return;
    }
  }
}
