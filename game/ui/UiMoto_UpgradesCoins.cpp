/*
 * Shows or hides price badges and writes their amounts as grouped numbers; the inactive flag
 * closes the kind badges but leaves the bike's own price working.
 */
#include "game/ui/UiMoto_UpgradesCoins.h"

#include "game/store/StoreUi.h"

using namespace engine;

void UiMoto_UpgradesCoins::SetCoins(int coins, eAccesory kind, bool owned) {
  // Once SetInactive has run, later price updates must not bring a badge back.
  if (_inactive) return;
  struct Badge {
    GameObject* container;
    Text* text;
  };
  Badge badge{};
  switch (kind) {
    case eAccesory::Speed: badge = {_ContainerEngine.get(), _textEngine.get()}; break;
    case eAccesory::Handling: badge = {_ContainerHandling.get(), _textHandling.get()}; break;
    case eAccesory::Brake: badge = {_ContainerBrake.get(), _textBrake.get()}; break;
    case eAccesory::Paint: badge = {_ContainerPaint.get(), _textPaint.get()}; break;
    case eAccesory::Nitro: badge = {_ContainerNitro.get(), _textNitro.get()}; break;
    default: return;
  }
  // Either part may be unset. A price of 0 hides the container even for an owned bike, while the
  // text is still written.
  if (badge.container) badge.container->SetActive(owned && coins > 0);
  if (badge.text) badge.text->setText(storeui::GroupedNumber(coins));
}

void UiMoto_UpgradesCoins::SetBikeCoins(int coins, bool owned) {
  if (GameObject* bike = _ContainerBike.get()) bike->SetActive(!owned);
  if (Text* text = _textBikeCost.get()) text->setText(storeui::GroupedNumber(coins));
}

void UiMoto_UpgradesCoins::SetInactive() {
  // Nothing here clears the flag again.
  _inactive = true;
  for (GameObject* c : {_ContainerEngine.get(), _ContainerBrake.get(), _ContainerHandling.get(), _ContainerNitro.get(),
                        _ContainerPaint.get()})
    if (c) c->SetActive(false);
}
