#pragma once
// What the main menu does with the cross-promotion views, on one component
// of the menu screen: when the screen starts it opens the view
// (CrossPromotionManager::InstantiateAd), when it goes it closes it
// (DestroyAd), and on the back key it closes what the view shows while
// ExistAdsShown() says there is something.
//
// The view opens once the promoted apps' pictures fetched at start-up have
// arrived, or after kWaitSeconds of wall time at most, so that a due
// interstitial is not passed over because its picture was still on the way.
//
// The main menu screen adds this component; its own leave, exit and
// tutorial paths call DestroyAd and InstantiateAd on the manager directly.
#include "engine/core/Behaviour.h"

class CrossPromotionMenuLink : public engine::MonoBehaviour {
 public:
  static constexpr double kWaitSeconds = 3.0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Whether the back key of this frame went to the cross-promotion view
  // (the menu then does not ask to exit).
  bool backTaken() const { return m_BackTaken; }

 private:
  engine::Routine OpenWhenReady();

  bool m_BackTaken = false;
};
