#pragma once
// The offer popup "UiPushIap": one pack and the way to take it. Coin packs,
// the remove-ads pack, the coin multiplier and the revives pack through the
// buy button; the rewarded pack through the watch button; the starter packs
// with their contents and countdown; the subscription with its three
// duration buttons.
//
// The opener adds the screen and calls SetPack at once; the content is
// built when the popup first runs. `fromBtn` says the player asked for the
// pack (a store or menu button): only a pushed offer is recorded in the
// offer timing. The opener's callback learns once whether the pack was
// taken, when the popup closes (Close, or ConfirmCallback after a result).
//
// Real-money packs are granted at once through MyStore::GrantPack: the
// store's purchase step stands in for a payment. A video answer that comes
// back after the popup is gone still pays its coins, and nothing else.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/store/eStoreId.h"

class UiPushIap : public engine::MonoBehaviour {
 public:
  using Callback = std::function<void(bool bought)>;
  static constexpr const char* kScreenName = "UiPushIap";

  // Adds the popup in front and gives it the pack; none (logged) when it
  // cannot be opened.
  static UiPushIap* Show(eStoreId pack, Callback callback, bool fromBtn);

  // ---- authored ----
  // One object per pack, named after it ("PackCoins2").
  std::vector<engine::Ref<engine::GameObject>> _PackIcons;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _textCoins;
  engine::Ref<engine::GameObject> _bodyPushiap;
  engine::Ref<engine::GameObject> _bodyStarterpack;
  engine::Ref<engine::GameObject> _bodySuscription;
  engine::Ref<engine::GameObject> _bodyRemoveAds;
  engine::Ref<engine::GameObject> _bodyX2Coins;
  engine::Ref<engine::GameObject> _buttonBuy;
  engine::Ref<engine::GameObject> _buttonWatch;
  engine::Ref<engine::GameObject> _buttonsPremiumPack;
  engine::Ref<engine::GameObject> _itemRemoveAds;

  void SetPack(eStoreId pack, Callback callback, bool fromBtn);

  // Bound to the popup's buttons (Close also to the back key while in front).
  void Close();
  void Buy();
  void WatchVideo();
  void BuySubscriptionWeekly();
  void BuySubscriptionMonthly();
  void BuySubscriptionAnnually();

  // Answers of the grant, the ads facade and the result popups.
  void buyCallback(bool ok);
  void buySuscriptionCallback(bool ok);
  void ConfirmCallback(bool accepted);
  void onAdRewardedClosed(bool ok);
  void RewardedAdPopupCallback(bool accepted);

  eStoreId packType() const { return _packType; }
  int coins() const { return _coins; }
  bool bought() const { return _bought; }

  void Start() override;
  void Update() override;

 private:
  void BuildContent();
  void BuySubscription(eStoreId subscription);
  // The answer of a result popup: ConfirmCallback while the popup lives.
  std::function<void(bool)> ConfirmAnswer();
  // Reports `_bought` to the opener, the first time only.
  void Report();
  void Remove();

  eStoreId _packType = eStoreId::PackRewarded;
  int _coins = 0;
  bool _isStarterPack = false;
  bool _isSuscription = false;
  bool _videoReward = false;
  Callback _callback;
  bool _active = true;
  bool _bought = false;
  bool _removed = false;
};
