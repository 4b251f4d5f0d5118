/*
 * Shows one of two groups depending on membership, and opens the privacy policy on request.
 */
#include "game/store/SubscriptionLabels.h"

#include "game/services/GooglePlayServicesHandler.h"
#include "game/store/MyStore.h"
#include "game/store/StoreUi.h"

using namespace engine;

void SubscriptionLabels::Awake() {
  MyStore* store = MyStore::Instance();
  // Read once on Awake, so a subscription bought while this body is open does not swap the groups.
  // No store counts as no membership.
  const bool member = store && store->IsMemberOfSubscription();
  if (GameObject* go = buyed.get()) go->SetActive(member);
  if (GameObject* go = notbuyed.get()) go->SetActive(!member);
}

void SubscriptionLabels::ShowPrivacyPolicy() {
  if (GooglePlayServicesHandler* games = GooglePlayServicesHandler::Instance()) games->ShowPrivacyPolicy();
  storeui::ButtonPress("goPrivacy");
}
