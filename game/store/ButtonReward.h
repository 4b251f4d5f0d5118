#pragma once
// A rewarded-video button for menu screens: it shows the coins one video
// pays (the remote "reward", default 200, which is also what it grants) and
// plays a video for them. Its watch button shows while a video is available
// and hides for good once pressed, until the button is made again.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class ButtonReward : public engine::MonoBehaviour {
 public:
  static constexpr int kDefaultReward = 200;

  // ---- authored ----
  engine::Ref<engine::Text> _quantity;
  engine::Ref<engine::Text> _textCoins;
  engine::Ref<engine::GameObject> _buttonVideo;

  void SetRewardButton();
  void SetTexts();
  // Bound to its button.
  void WatchVideo();
  void onAdRewardedClosed(bool ok);
  void RefreshTextCoins();
  void RewardedAdPopupCallback(bool) {}

  void Awake() override;

 private:
  int _coins = 0;
  bool _viewingVideoReward = false;
};
