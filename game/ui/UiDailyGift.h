#pragma once
// "UiDailyGift": opened over the menu by the daily gift once it has granted
// a gift, to show it. Today's present is shown large (a coin pile with the
// amount, or on the fifth day the bike or rider given); below it a row of
// the five days: given days dimmed, today highlighted, coming days
// inactive, the fifth slot showing the bike or rider the coming fifth day
// will give when there is one. The screen only shows; it closes through the
// screen manager with its back button or the back key while in front.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/eDailyGift.h"

class UiDailyGift : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  std::vector<engine::SpritePtr> _giftSprites;  // one per day
  engine::Ref<engine::Image> _giftImgCoins;     // its parent is shown or hidden
  engine::Ref<engine::Text> _coinsText;
  engine::Ref<engine::Image> _giftImgBike;  // its parent is shown or hidden
  engine::Ref<engine::GameObject> _giftItemsParent;  // one child per day slot, in day order
  engine::Ref<engine::GameObject> _giftItemPrefab;   // template of a day item (UiDailyGift_Item)

  // Right after the screen is made, before it first runs.
  void Init(eDailyGift day, int coins, engine::GameObject* bike, engine::GameObject* driver);
  void goBack();

  void Start() override;
  void Update() override;

 private:
  engine::SpritePtr GiftSprite(int day) const;

  eDailyGift _gift = eDailyGift::day1;
  engine::Ref<engine::GameObject> _bike;
  engine::Ref<engine::GameObject> _driver;
  int _coins = 0;
  bool _closed = false;  // a second tap in the same frame acts once
};
