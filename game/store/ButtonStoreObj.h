#pragma once
// One button of the store's row: its pack's name, icon and amount, and the
// way to take it. Coin packs, the coin multiplier and the revives pack are
// granted at once (twice the coins or lives while subscribed); starter packs
// and the subscription open the offer popup; the rewarded pack plays a video
// for coins. A starter pack's amount box counts down its store window.
//
// The button acts on the store screen in the scene: while one press waits,
// no other is taken. A video answer that comes back after the screen is gone
// still pays its coins, and nothing else.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/format/DateTime.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/store/eStoreId.h"

class UiStore;

class ButtonStoreObj : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Text> _quantity;
  engine::Ref<engine::Text> _buy;
  engine::Ref<engine::Text> _watch;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Image> _removeAdsIcon;
  engine::Ref<engine::Image> _x2Icon;
  engine::Ref<engine::Image> _subscriptionIcon;
  // Indexed by the pack's eStoreId number.
  std::vector<engine::SpritePtr> _iconList;
  engine::Ref<engine::Image> _quantityContainer;
  engine::SpritePtr _quantityYellow;
  engine::SpritePtr _quantityRed;
  engine::Ref<engine::GameObject> _offerNotice;
  engine::Ref<engine::GameObject> _button;
  engine::Ref<engine::GameObject> _buttonVideo;

  void createButton(const std::string& name, eStoreId pack, UiStore* screen, int index);

  // Bound to its buttons.
  void Buy();
  void WatchVideo();

  // Answers of the grant, the offer popup, the ads facade and the result popup.
  void buyCallback(bool ok);
  void PushStarterCallback(bool bought);
  void SubscriptionCallback(bool bought);
  void onAdRewardedClosed(bool ok);
  void RewardedAdPopupCallback(bool accepted);

  // On the store screen of the scene; without one the button is never held.
  static void ActiveStore(bool active);
  static bool IsStoreActive();
  static void RefreshStore();

  eStoreId ItemType() const { return _itemType; }
  int index() const { return _index; }
  int coins() const { return _coins; }

  void Update() override;

 private:
  int _index = 0;
  eStoreId _itemType = eStoreId::NoStoreId;
  engine::Ref<UiStore> _uiStore;
  bool _isStarterPack = false;
  bool _isSuscription = false;
  engine::DateTime _finishTime;
  int _coins = 0;
  bool _viewingVideoReward = false;
};
