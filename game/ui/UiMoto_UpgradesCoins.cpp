#include "game/ui/UiMoto_UpgradesCoins.h"

#include "game/store/StoreUi.h"

using namespace engine;

void UiMoto_UpgradesCoins::SetCoins(int coins, eAccesory kind, bool owned) {
  if (_inactive) return;
  GameObject* container = nullptr;
  Text* text = nullptr;
  switch (kind) {
    case eAccesory::Speed: container = _ContainerEngine.get(), text = _textEngine.get(); break;
    case eAccesory::Handling: container = _ContainerHandling.get(), text = _textHandling.get(); break;
    case eAccesory::Brake: container = _ContainerBrake.get(), text = _textBrake.get(); break;
    case eAccesory::Paint: container = _ContainerPaint.get(), text = _textPaint.get(); break;
    case eAccesory::Nitro: container = _ContainerNitro.get(), text = _textNitro.get(); break;
    default: return;
  }
  if (container) container->SetActive(owned && coins > 0);
  if (text) text->setText(storeui::GroupedNumber(coins));
}

void UiMoto_UpgradesCoins::SetBikeCoins(int coins, bool owned) {
  if (GameObject* bike = _ContainerBike.get()) bike->SetActive(!owned);
  if (Text* text = _textBikeCost.get()) text->setText(storeui::GroupedNumber(coins));
}

void UiMoto_UpgradesCoins::SetInactive() {
  _inactive = true;
  for (GameObject* c : {_ContainerEngine.get(), _ContainerBrake.get(), _ContainerHandling.get(), _ContainerNitro.get(),
                        _ContainerPaint.get()})
    if (c) c->SetActive(false);
}
