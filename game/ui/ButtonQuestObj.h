#pragma once
// One quest on the quest screen: its title and description with the
// quest's numbers, its coin reward, how long it has left and its state, and
// for a completed quest the claim button, which pays the reward in coins.
//
// Time left: "2d 5hs" while a day or an hour remains, else a countdown
// "0:42:07" each second down to "0:00:00".
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/format/DateTime.h"
#include "engine/format/TimeSpan.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Quest;
class StringLanguageSettings;

class ButtonQuestObj : public engine::MonoBehaviour {
 public:
  // ---- authored ----
  engine::Ref<StringLanguageSettings> _title;
  engine::Ref<StringLanguageSettings> _description;
  engine::Ref<engine::Text> _prizeValueText;
  engine::Ref<engine::Text> _prizeText;
  engine::Ref<engine::Text> _remainingTime;
  engine::Ref<engine::Text> _state;
  engine::Ref<engine::Text> _accept;
  engine::Ref<engine::GameObject> _timeContainer;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::GameObject> _button;
  // [0] accept, [1] claim.
  std::vector<engine::SpritePtr> _buttonColor;

  // ---- filled by createButton ----
  int _rewardCount = 0;
  std::shared_ptr<Quest> _quest;
  std::string _rewardType;

  void createButton(int pIndex, std::shared_ptr<Quest> pQuestInfo);
  // The claim button's press.
  void ButtonClick();
  void ClaimReward();

  // "1d 2hs" for a span with a day or an hour in it; "" otherwise.
  static std::string DaysHoursText(engine::TimeSpan span);
  // "0:45:00": whole hours, minutes and seconds.
  static std::string CountdownText(engine::TimeSpan span);
  // The count of a reward text ("coin1:2500" -> 2500); 0 (logged) when it
  // has no whole count.
  static int RewardCount(const std::string& reward, std::string* type = nullptr);

 private:
  void SetStateProperties();
  void SetTimeLeft();
  void SetCaption(const std::string& key, const engine::Color& color);
  engine::Routine iCountdown(engine::DateTime end);

  engine::RoutineHandle _countdown;
  bool _claiming = false;  // a double tap claims once
};
