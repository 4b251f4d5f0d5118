/*
 * Buttons on the play menu that open the offer popup for a fixed pack and, after a purchase, lead
 * to the bike screen. Each go method hands Open a pack and the member function to run with the
 * outcome.
 */
#include "game/store/UiPlay_StarterPacksButtons.h"

#include "game/core/Configuration.h"
#include "game/store/MyStore.h"
#include "game/store/UiPushIap.h"
#include "game/ui/GuiManager.h"

using namespace engine;

namespace {

// A taken pack is tried out on the bike screen.
void GoToBikes() {
  if (GuiManager* gui = GuiManager::Instance()) gui->ChangeGui("UiMotoSelection");
}

}  // namespace

void UiPlay_StarterPacksButtons::Awake() {
  MyStore* store = MyStore::Instance();
  const bool member = store && store->IsMemberOfSubscription();
  // The subscription button needs both conditions: it stays hidden during the tutorial and for
  // members. It is decided once, on Awake.
  const bool tutorialDone = Configuration::Instance().GetTutorialState() == kTutorialFinished;
  if (GameObject* button = _buttonSuscription.get()) button->SetActive(tutorialDone && !member);
}

void UiPlay_StarterPacksButtons::goStarterPack1() {
  Open(eStoreId::StarterPack1, &UiPlay_StarterPacksButtons::buyStarterCallback);
}

void UiPlay_StarterPacksButtons::goStarterPack2() {
  Open(eStoreId::StarterPack2, &UiPlay_StarterPacksButtons::buyStarterCallback);
}

void UiPlay_StarterPacksButtons::goSuscription() {
  Open(eStoreId::Subscription, &UiPlay_StarterPacksButtons::SubscriptionCallback);
}

void UiPlay_StarterPacksButtons::Open(eStoreId pack, void (UiPlay_StarterPacksButtons::*answer)(bool)) {
  // The popup may answer after this menu is gone, so the callback holds a Ref and looks it up
  // again; a raw this could dangle.
  Ref<UiPlay_StarterPacksButtons> self(this);
  UiPushIap::Show(pack, [self, answer](bool bought) {
    if (UiPlay_StarterPacksButtons* menu = self.get()) (menu->*answer)(bought);
  }, true);
}

void UiPlay_StarterPacksButtons::buyStarterCallback(bool bought) {
  if (bought) GoToBikes();
}

void UiPlay_StarterPacksButtons::SubscriptionCallback(bool bought) {
  if (!bought) return;
  // Stored before the screen changes, so the choice is in place when the bike screen opens.
  Configuration::Instance().Bike().setLastViewedBike(eBike::HusqvarnaVitpilen);
  GoToBikes();
}
