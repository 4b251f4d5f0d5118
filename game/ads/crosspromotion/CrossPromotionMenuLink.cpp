/*
 * Ties the cross-promotion view to the life of the menu screen: a coroutine opens it once pictures
 * have settled or time is up, Update routes the back key to it, and destruction closes it.
 */
#include "game/ads/crosspromotion/CrossPromotionMenuLink.h"

#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "game/ads/crosspromotion/CrossPromotionManager.h"

using namespace engine;

void CrossPromotionMenuLink::Start() { StartCoroutine(OpenWhenReady()); }

Routine CrossPromotionMenuLink::OpenWhenReady() {
  // Pictures come over the network: the wait runs on the wall clock.
  const WallDeadline deadline(kWaitSeconds);
  for (;;) {
    CrossPromotionManager* manager = CrossPromotionManager::Instance();
    if (!manager) co_return;
    if ((manager->isInitialized() && !manager->downloadsPending()) || deadline.passed()) break;
    co_await NextFrame();
  }
  // Fetched again, because the manager may have gone during the frames waited.
  if (CrossPromotionManager* manager = CrossPromotionManager::Instance()) manager->InstantiateAd();
}

void CrossPromotionMenuLink::Update() {
  // Reset each frame, so backTaken() speaks only of the latest Update.
  m_BackTaken = false;
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  CrossPromotionManager* manager = CrossPromotionManager::Instance();
  if (manager && manager->ExistAdsShown()) {
    manager->CloseAdShown();
    m_BackTaken = true;
  }
}

void CrossPromotionMenuLink::OnDestroy() {
  if (CrossPromotionManager* manager = CrossPromotionManager::Instance()) manager->DestroyAd();
}
